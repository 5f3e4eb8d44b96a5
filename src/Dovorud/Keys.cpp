// The keyboard's keys by position: their codes and names, what the layout types on them, and the
// positions chosen for the game's questions.
#include "Dovorud/Keys.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "Dovorud/Dovorud.h"
#include "Dovorud/Platform.h"
#include "Layer.h"

namespace Dovorud {
namespace {

// One row of KEYS. position indexes characters and chosen, code is what KeyPositionOf matches, and
// name is KeyName's fallback.
struct Key {
  uint32_t position;
  std::string_view code;
  std::string_view name;  // as a US keyboard shows it
};

// clang-format off
constexpr auto KEYS = std::to_array<Key>({
    {4, "KeyA", "A"}, {5, "KeyB", "B"}, {6, "KeyC", "C"}, {7, "KeyD", "D"}, {8, "KeyE", "E"},
    {9, "KeyF", "F"}, {10, "KeyG", "G"}, {11, "KeyH", "H"}, {12, "KeyI", "I"}, {13, "KeyJ", "J"},
    {14, "KeyK", "K"}, {15, "KeyL", "L"}, {16, "KeyM", "M"}, {17, "KeyN", "N"}, {18, "KeyO", "O"},
    {19, "KeyP", "P"}, {20, "KeyQ", "Q"}, {21, "KeyR", "R"}, {22, "KeyS", "S"}, {23, "KeyT", "T"},
    {24, "KeyU", "U"}, {25, "KeyV", "V"}, {26, "KeyW", "W"}, {27, "KeyX", "X"}, {28, "KeyY", "Y"},
    {29, "KeyZ", "Z"},
    {30, "Digit1", "1"}, {31, "Digit2", "2"}, {32, "Digit3", "3"}, {33, "Digit4", "4"}, {34, "Digit5", "5"},
    {35, "Digit6", "6"}, {36, "Digit7", "7"}, {37, "Digit8", "8"}, {38, "Digit9", "9"}, {39, "Digit0", "0"},
    {40, "Enter", "ENTER"}, {41, "Escape", "ESC"}, {42, "Backspace", "BACKSPACE"}, {43, "Tab", "TAB"},
    {44, "Space", "SPACE"}, {45, "Minus", "-"}, {46, "Equal", "="}, {47, "BracketLeft", "["},
    {48, "BracketRight", "]"}, {49, "Backslash", "\\"}, {51, "Semicolon", ";"}, {52, "Quote", "'"},
    {53, "Backquote", "`"}, {54, "Comma", ","}, {55, "Period", "."}, {56, "Slash", "/"},
    {57, "CapsLock", "CAPS LOCK"},
    {58, "F1", "F1"}, {59, "F2", "F2"}, {60, "F3", "F3"}, {61, "F4", "F4"}, {62, "F5", "F5"}, {63, "F6", "F6"},
    {64, "F7", "F7"}, {65, "F8", "F8"}, {66, "F9", "F9"}, {67, "F10", "F10"}, {68, "F11", "F11"},
    {69, "F12", "F12"},
    {70, "PrintScreen", "PRINT SCREEN"}, {71, "ScrollLock", "SCROLL LOCK"}, {72, "Pause", "PAUSE"},
    {73, "Insert", "INSERT"}, {74, "Home", "HOME"}, {75, "PageUp", "PAGE UP"}, {76, "Delete", "DELETE"},
    {77, "End", "END"}, {78, "PageDown", "PAGE DOWN"}, {79, "ArrowRight", "RIGHT ARROW"},
    {80, "ArrowLeft", "LEFT ARROW"}, {81, "ArrowDown", "DOWN ARROW"}, {82, "ArrowUp", "UP ARROW"},
    {83, "NumLock", "NUM LOCK"}, {84, "NumpadDivide", "KEYPAD /"}, {85, "NumpadMultiply", "KEYPAD *"},
    {86, "NumpadSubtract", "KEYPAD -"}, {87, "NumpadAdd", "KEYPAD +"}, {88, "NumpadEnter", "KEYPAD ENTER"},
    {89, "Numpad1", "KEYPAD 1"}, {90, "Numpad2", "KEYPAD 2"}, {91, "Numpad3", "KEYPAD 3"},
    {92, "Numpad4", "KEYPAD 4"}, {93, "Numpad5", "KEYPAD 5"}, {94, "Numpad6", "KEYPAD 6"},
    {95, "Numpad7", "KEYPAD 7"}, {96, "Numpad8", "KEYPAD 8"}, {97, "Numpad9", "KEYPAD 9"},
    {98, "Numpad0", "KEYPAD 0"}, {99, "NumpadDecimal", "KEYPAD ."}, {100, "IntlBackslash", "<"},
    {101, "ContextMenu", "MENU"}, {103, "NumpadEqual", "KEYPAD ="},
    {224, "ControlLeft", "LEFT CTRL"}, {225, "ShiftLeft", "LEFT SHIFT"}, {226, "AltLeft", "LEFT ALT"},
    {227, "MetaLeft", "LEFT SUPER"}, {228, "ControlRight", "RIGHT CTRL"}, {229, "ShiftRight", "RIGHT SHIFT"},
    {230, "AltRight", "RIGHT ALT"}, {231, "MetaRight", "RIGHT SUPER"},
});
// clang-format on

const Key* Find(uint32_t position) {
  // A linear search; it gives nullptr for positions the table lacks, such as 0, 50, 102 or
  // anything past 231.
  const auto* key = std::find_if(KEYS.begin(), KEYS.end(), [position](const Key& k) { return k.position == position; });
  return key == KEYS.end() ? nullptr : key;
}

// What the layout types on each position, as the platform told; written by the window thread.
std::mutex charactersGuard;
// Indexed by position. An empty string means nothing was told, so KeyName uses the table's name.
// InputKeyCharacter writes here from the window thread while KeyName reads, hence the lock.
std::array<std::string, KEY_POSITIONS> characters;

// Game thread only: the position chosen for each virtual key, 0 for none.
std::array<uint32_t, KEY_POSITIONS> chosen{};

// Capitals of the basic Latin letters; other characters stay as they are.
std::string InCapitals(std::string text) {
  // Works byte by byte, so each byte of a multi-byte UTF-8 character, all 0x80 or above, passes
  // unchanged.
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

// An exact, case-sensitive match. It returns 0, which no row holds, for an unknown code.
uint32_t KeyPositionOf(std::string_view code) {
  const auto* key = std::find_if(KEYS.begin(), KEYS.end(), [code](const Key& k) { return k.code == code; });
  return key == KEYS.end() ? 0 : key->position;
}

// This and UsKeyName give an empty view for positions outside the table.
std::string_view KeyCodeOf(uint32_t position) {
  const Key* key = Find(position);
  return key == nullptr ? std::string_view() : key->code;
}

std::string_view UsKeyName(uint32_t position) {
  const Key* key = Find(position);
  return key == nullptr ? std::string_view() : key->name;
}

// The layout's character wins, in capitals: "a" gives "A", while ";" stays as it is. Without one,
// the US name is used. A position outside the table gives an empty string even if a character was
// recorded for it.
std::string KeyName(uint32_t position) {
  if (Find(position) == nullptr) return {};
  {
    const std::lock_guard lock(charactersGuard);
    if (!characters[position].empty()) return InCapitals(characters[position]);
  }
  return std::string(UsKeyName(position));
}

void InputKeyCharacter(uint32_t position, std::string_view character) {
  // Any position below KEY_POSITIONS is stored, whether it has a table row or not. An empty
  // character puts the key back on its US name.
  if (position >= KEY_POSITIONS) return;
  const std::lock_guard lock(charactersGuard);
  characters[position] = character;
}

// Only positions in the table can be chosen, and F11 never.
bool KeyCanBeChosen(uint32_t position) { return Find(position) != nullptr && position != KeyAt::F11; }

void ChooseKey(uint32_t virtualKey, uint32_t position) {
  // chosen is indexed by virtual key but sized KEY_POSITIONS, so larger virtual keys are ignored.
  if (virtualKey >= KEY_POSITIONS || position >= KEY_POSITIONS) return;
  const uint32_t before = chosen[virtualKey];
  // A position already chosen for another virtual key hands that key this one's old position, so
  // the two swap. With key W on 26 and Up on 82, ChooseKey(Up, 26) leaves W on 82 and Up on 26.
  // Choosing 0 skips this, which would otherwise turn every unchosen 0 into `before`.
  if (position != 0) std::replace(chosen.begin(), chosen.end(), position, before);
  chosen[virtualKey] = position;
}

// Virtual keys past the array read as unchosen.
uint32_t ChosenKey(uint32_t virtualKey) { return virtualKey < KEY_POSITIONS ? chosen[virtualKey] : 0; }

bool Layer::PositionChosen(uint32_t position) {
  // Position 0 is excluded because every unchosen entry holds 0.
  return position != 0 && std::find(chosen.begin(), chosen.end(), position) != chosen.end();
}

void Layer::ForgetKeys() {
  // chosen belongs to the game thread and needs no lock; characters does.
  chosen = {};
  const std::lock_guard lock(charactersGuard);
  characters = {};
}

}  // namespace Dovorud
