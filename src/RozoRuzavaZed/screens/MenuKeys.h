// The keys on the menu screens: what a key press asks for, and the focus it moves, which also
// follows the pointer when the player moves it.
#pragma once

#include <cstdint>

namespace RozoRuzavaZed {

enum MenuCommand : uint8_t { MENU_NONE, MENU_NEXT, MENU_PREVIOUS, MENU_LEFT, MENU_RIGHT, MENU_ACTIVATE, MENU_LEAVE };

// How the keys ask to leave a screen that has a BACK button: not at all, by pressing BACK as a
// click does, or at once (Esc).
enum BackRequest : uint8_t { BACK_NONE, BACK_PRESSED, BACK_AT_ONCE };

// Down and Tab ask for the next item, Up and Shift+Tab for the one before; Left and Right for a
// step; Enter and Space activate; Esc leaves.
MenuCommand MenuCommandOf(uint32_t key);

// The focus on a menu of items 1..count.
struct MenuFocus {
  int32_t item = 1;
  int32_t count = 1;
};

// A menu as it appears: the focus on its first item, and the key presses and pointer moves made
// before thrown away, so that only what comes now moves the focus.
void StartMenu(MenuFocus& focus);
// One item on (+1) or back (-1), wrapping at both ends.
void StepFocus(MenuFocus& focus, int32_t step);
// Takes the waiting key presses in order, moving the focus for those that ask for it, up to the
// first that asks for something else; MENU_NONE once no press is waiting.
MenuCommand NextMenuCommand(MenuFocus& focus);
// Reads the pointer into gMouseX and gMouseY; true when the player moved it since the last look.
bool PointerMoved();

}  // namespace RozoRuzavaZed
