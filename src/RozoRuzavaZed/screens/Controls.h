// The player's controls: the game's actions that take a key of the player's choosing. The game
// asks for each action by its virtual key (the arrows for the rolls, P for pause, Esc for back);
// the window layer answers from the key the player chose for it, by its place on the keyboard.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Dovorud/Dovorud.h"

namespace RozoRuzavaZed {

struct Action {
  std::string_view shown;       // on the controls page
  std::string_view preference;  // its line in "preferences"
  uint32_t virtualKey;          // what the game asks for it
  std::string_view defaultKey;  // the key it has at first, by its code
};

constexpr std::size_t kRollAway = 0;
constexpr std::size_t kRollTowards = 1;
constexpr std::size_t kRollLeft = 2;
constexpr std::size_t kRollRight = 3;
constexpr std::size_t kPause = 4;
constexpr std::size_t kBack = 5;

constexpr std::array<Action, 6> kActions = {{
    {"ROLL AWAY", "key-away", Dovorud::VK_UP, "ArrowUp"},
    {"ROLL TOWARDS YOU", "key-towards", Dovorud::VK_DOWN, "ArrowDown"},
    {"ROLL LEFT", "key-left", Dovorud::VK_LEFT, "ArrowLeft"},
    {"ROLL RIGHT", "key-right", Dovorud::VK_RIGHT, "ArrowRight"},
    {"PAUSE", "key-pause", Dovorud::VK_P, "KeyP"},
    {"BACK TO MENU", "key-back", Dovorud::VK_ESCAPE, "Escape"},
}};

// Every action its default key.
void ChooseDefaultKeys();
// The place of the key the action has now.
uint32_t ActionKey(std::size_t action);
// Gives the action the key at this place; an action that had it takes this one's key in turn.
void ChooseActionKey(std::size_t action, uint32_t position);

// Reading the keys from "preferences": ReadActionKey gives the action the key of this code, as
// ChooseActionKey does, unless the code names no key a player may choose or a key that an action
// read since StartReadingKeys has; then it answers false and changes nothing.
void StartReadingKeys();
bool ReadActionKey(std::size_t action, std::string_view code);
// The code of the action's key, as "preferences" keeps it.
std::string_view ActionKeyCode(std::size_t action);

// The name of the action's key as the game writes it on screen: the player's keyboard's name
// for it where the game's letters can write that, else its name on a US keyboard.
std::string ActionKeyName(std::size_t action);

// Whether the keyboard's Pause key pauses too, beside the key chosen for the pause: it does
// unless it is chosen for an action itself.
bool PauseKeyAlsoPauses();

}  // namespace RozoRuzavaZed
