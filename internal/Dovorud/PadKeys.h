// What a game pad holds, on either edge: the keys its buttons and left stick stand for, so the
// game sees only keys it already knows. D-pad and stick the arrows, A Enter, B and Back Escape,
// Start Pause.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "Dovorud/Platform.h"

namespace Dovorud::PadKeys {

// The keys a pad can hold, as bits of a mask.
constexpr std::array<uint32_t, 7> KEYS{VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN, VK_ESCAPE, VK_PAUSE};

constexpr uint32_t Bit(uint32_t key) {
  for (uint32_t n = 0; n < KEYS.size(); ++n) {
    if (KEYS[n] == key) return 1U << n;
  }
  return 0;
}

// A pad's buttons, named as on the desktop's pads.
enum Button : uint32_t { DPAD_LEFT, DPAD_UP, DPAD_RIGHT, DPAD_DOWN, A, B, BACK, START };

constexpr std::array<uint32_t, 8> BUTTON_KEYS{Bit(VK_LEFT),   Bit(VK_UP),     Bit(VK_RIGHT),  Bit(VK_DOWN),
                                              Bit(VK_RETURN), Bit(VK_ESCAPE), Bit(VK_ESCAPE), Bit(VK_PAUSE)};

// The left stick takes a direction past half its travel and lets go of it only once back within
// a third, so a stick resting near half travel does not press again at every tremor.
constexpr double STICK_PRESS_BEYOND = 0.5;
constexpr double STICK_RELEASE_WITHIN = 1.0 / 3.0;

// The arrow, as a bit, that a left stick at (x, y) holds when it held `held` before: one at a
// time, that of the axis further out. x and y from -1 to 1, y downward.
inline uint32_t StickKey(double x, double y, uint32_t held) {
  struct Direction {
    uint32_t key;
    bool horizontal;
    double sign;  // of the axis's values that point this way
  };
  constexpr std::array<Direction, 4> DIRECTIONS{
      {{VK_LEFT, true, -1.0}, {VK_RIGHT, true, 1.0}, {VK_UP, false, -1.0}, {VK_DOWN, false, 1.0}}};
  for (const Direction& direction : DIRECTIONS) {
    const double travel = (direction.horizontal ? x : y) * direction.sign;
    if (Bit(direction.key) == held && travel > STICK_RELEASE_WITHIN) return held;
  }
  if (std::max(std::abs(x), std::abs(y)) <= STICK_PRESS_BEYOND) return 0;
  if (std::abs(x) >= std::abs(y)) return Bit(x < 0 ? VK_LEFT : VK_RIGHT);
  return Bit(y < 0 ? VK_UP : VK_DOWN);
}

// Hands the changes of what a pad holds on to the input state.
inline void Hold(uint32_t& held, uint32_t keys) {
  const uint32_t changed = held ^ keys;
  for (uint32_t n = 0; n < KEYS.size(); ++n) {
    if ((changed & (1U << n)) != 0) InputPadKey(KEYS[n], (keys & (1U << n)) != 0);
  }
  held = keys;
}

}  // namespace Dovorud::PadKeys
