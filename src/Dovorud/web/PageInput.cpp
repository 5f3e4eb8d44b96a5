/*
 * Turns a browser key event's `key` and `code` strings into the layer's virtual keys, picks out
 * the one character a key types, writes code points as UTF-8, and reads a finger's path as a tap
 * or a swipe. KeyOf tries a lone letter or digit first, then the named keys, then F1 to F12, and
 * last the letter at the key's place. KeyboardKeyOf adds the place from `code`, and ArrowOf turns
 * what ReadGesture finds into an arrow key.
 */
#include "PageInput.h"

#include <array>
#include <cmath>
#include <utility>

#include "Dovorud/Dovorud.h"
#include "Dovorud/Keys.h"

namespace Dovorud::Web {
namespace {

// The keys SDL names on the desktop, by the page's names for them.
// clang-format off
constexpr std::array<std::pair<std::string_view, uint32_t>, 20> NAMED_KEYS{{
    {"Backspace", VK_BACK},  {"Tab", VK_TAB},        {"Enter", VK_RETURN},
    {"Shift", VK_SHIFT},     {"Control", VK_CONTROL}, {"Alt", VK_ALT},
    {"Pause", VK_PAUSE},     {"CapsLock", 20},       {"Escape", VK_ESCAPE},
    {" ", VK_SPACE},         {"PageUp", 33},         {"PageDown", 34},
    {"End", 35},             {"Home", 36},           {"ArrowLeft", VK_LEFT},
    {"ArrowUp", VK_UP},      {"ArrowRight", VK_RIGHT}, {"ArrowDown", VK_DOWN},
    {"Insert", 45},          {"Delete", 46},
}};
// clang-format on

uint32_t LetterOrDigit(char c) {
  // Lower case maps to upper, so 'q' gives 'Q'; 0 means no match, which KeyOf takes as a cue to
  // try the next rule.
  if (c >= 'a' && c <= 'z') return static_cast<uint32_t>(c - 'a') + 'A';
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<uint32_t>(c);
  return 0;
}

}  // namespace

uint32_t KeyOf(std::string_view key, std::string_view code) {
  if (key.size() == 1) {
    // A single character that is no letter or digit, such as " ", falls through to the named keys.
    if (const uint32_t k = LetterOrDigit(key[0]); k != 0) return k;
  }
  for (const auto& [name, k] : NAMED_KEYS) {
    if (name == key) return k;
  }
  // "F1" gives 112 and "F12" gives 123; "F13" parses to 13, fails the range check and falls
  // through.
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F' && key[1] >= '1' && key[1] <= '9') {
    const uint32_t n = key.size() == 2 ? static_cast<uint32_t>(key[1] - '0')
                                       : static_cast<uint32_t>((key[1] - '0') * 10 + (key[2] - '0'));
    if (n >= 1 && n <= 12) return 111 + n;
  }
  // A letter of another script types what the game cannot show: the key's place says which.
  if (code.size() == 4 && code.substr(0, 3) == "Key") return LetterOrDigit(code[3]);
  return 0;
}

KeyboardKey KeyboardKeyOf(std::string_view key, std::string_view code) {
  return {KeyPositionOf(code), KeyOf(key, code)};
}

std::string_view CharacterTyped(std::string_view key) {
  // Blanks, control characters and DEL type nothing.
  if (key.empty() || static_cast<unsigned char>(key[0]) <= ' ' || key[0] == '\x7F') return {};
  // The length of a UTF-8 character by its first byte.
  const auto lead = static_cast<unsigned char>(key[0]);
  // "é" starts with 0xC3, length 2; "Enter" starts with 'E', length 1, but has 5 bytes and so
  // gives empty.
  const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  return key.size() == length ? key : std::string_view();
}

std::string Utf8Of(uint32_t codePoint) {
  std::string text;
  // Zero, values past Unicode and surrogates give empty text.
  if (codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return text;
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    // U+00E9 gives 0xC3 then 0xA9.
    text += static_cast<char>(0xC0 | (codePoint >> 6));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    text += static_cast<char>(0xE0 | (codePoint >> 12));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (codePoint >> 18));
    text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
  return text;
}

Gesture ReadGesture(double downX, double downY, double upX, double upY) {
  const double dx = upX - downX;
  const double dy = upY - downY;
  // dx 10 and dy 10 is about 14.1, under 16, so a tap.
  if (std::hypot(dx, dy) < TAP_SLOP) return Gesture::TAP;
  // Ties go sideways: dx -30 and dy 30 gives LEFT. Page y grows downward, so a negative dy is UP.
  if (std::abs(dx) >= std::abs(dy)) return dx < 0 ? Gesture::LEFT : Gesture::RIGHT;
  return dy < 0 ? Gesture::UP : Gesture::DOWN;
}

uint32_t ArrowOf(Gesture gesture) {
  switch (gesture) {
    case Gesture::LEFT:
      return VK_LEFT;
    case Gesture::UP:
      return VK_UP;
    case Gesture::RIGHT:
      return VK_RIGHT;
    case Gesture::DOWN:
      return VK_DOWN;
    default:
      return 0;
  }
}

}  // namespace Dovorud::Web
