// The keys of the keyboard by where they sit, whatever the player's layout makes of them, and the
// keys the player chose for the game's own questions. A position is the key's USB HID usage: the
// number SDL's scancodes use, and the key a page's KeyboardEvent.code names.
//
// The game keeps asking KeyDown for its virtual keys (the arrows to roll, P to pause, Esc to
// leave). Once a position is chosen for one of them, KeyDown answers that question from the key
// at that position, and that key answers no other question of KeyDown. Key presses in the queue
// (ReadKey) stay as the layout makes them: the menus and the name entry keep their keys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Dovorud {

// Positions are 1 .. KEY_POSITIONS - 1; 0 is no position.
constexpr uint32_t KEY_POSITIONS = 256;

// The positions the game names.
namespace KeyAt {
constexpr uint32_t A = 4;
constexpr uint32_t D = 7;
constexpr uint32_t P = 19;
constexpr uint32_t S = 22;
constexpr uint32_t W = 26;
constexpr uint32_t ESCAPE = 41;
constexpr uint32_t F11 = 68;
constexpr uint32_t PAUSE = 72;
constexpr uint32_t RIGHT = 79;
constexpr uint32_t LEFT = 80;
constexpr uint32_t DOWN = 81;
constexpr uint32_t UP = 82;
}  // namespace KeyAt

// The position a KeyboardEvent.code names ("KeyW", "ArrowUp"); 0 for a code the game does not
// know.
uint32_t KeyPositionOf(std::string_view code);
// The code of a position the game knows; empty for any other.
std::string_view KeyCodeOf(uint32_t position);

// What the key is called, in capitals: for a key that types a character, that character as the
// player's layout types it when the platform has told (else as a US keyboard types it); for
// any other key its name, the same in every layout ("UP ARROW", "LEFT SHIFT", "KEYPAD 8").
// Empty for a position the game does not know.
std::string KeyName(uint32_t position);
// The key's name as on a US keyboard, whatever the layout.
std::string_view UsKeyName(uint32_t position);

// Whether the player may choose the key for one of the game's questions: a key the game knows,
// and not F11, which is fullscreen everywhere.
bool KeyCanBeChosen(uint32_t position);

// From now on KeyDown(virtualKey) answers from the key at this position. When another virtual
// key was answered from that position, the two swap: it takes the position this one had (or none,
// and is answered from the layout again). Position 0 lets the layout answer again. Game thread.
void ChooseKey(uint32_t virtualKey, uint32_t position);
// The position chosen for the virtual key; 0 for none.
uint32_t ChosenKey(uint32_t virtualKey);

}  // namespace Dovorud
