// What the browser edge makes of the page's input before the layer sees it: the keys by their
// names, and a finger's gesture. Free of the browser, so the rules can be checked on the
// desktop.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Dovorud/Platform.h"

namespace Dovorud::Web {

// The virtual key of a key event by its `key` (what it types, as the layout says) and, for
// letters of another script, its `code` (where it sits); 0 for a key the game has no use for.
uint32_t KeyOf(std::string_view key, std::string_view code);

// The key of a key event: its place by its `code`, and its virtual key.
KeyboardKey KeyboardKeyOf(std::string_view key, std::string_view code);

// What a key typed, by its `key` when held alone, as a name for it: one character that is no
// blank or control; empty for anything else ("Enter", "Dead", " ").
std::string_view CharacterTyped(std::string_view key);

// The UTF-8 text of one character; empty for a code point that is none.
std::string Utf8Of(uint32_t codePoint);

// What a finger did between touching the screen and letting go, in the screen's directions.
enum class Gesture { TAP, LEFT, UP, RIGHT, DOWN };

// A finger that comes up less than this many CSS pixels from where it went down tapped,
// whatever it did on the way.
constexpr double TAP_SLOP = 16;

// From where the finger went down and where it came up: a tap, or a swipe in the direction it
// moved furthest.
Gesture ReadGesture(double downX, double downY, double upX, double upY);

// The arrow key of a swipe; 0 for a tap.
uint32_t ArrowOf(Gesture gesture);

}  // namespace Dovorud::Web
