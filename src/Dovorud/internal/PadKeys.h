// What a game pad holds, on either edge: the keys its buttons and left stick stand for, so the
// game sees only keys it already knows. D-pad and stick the arrows, A Enter, B and Back Escape,
// Start Pause.
#pragma once

#include <array>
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

// The left stick counts as a direction past half its travel; x and y from -1 to 1, y downward.
inline uint32_t StickKeys(double x, double y) {
  constexpr double DEAD_ZONE = 0.5;
  uint32_t keys = 0;
  if (x < -DEAD_ZONE) keys |= Bit(VK_LEFT);
  if (x > DEAD_ZONE) keys |= Bit(VK_RIGHT);
  if (y < -DEAD_ZONE) keys |= Bit(VK_UP);
  if (y > DEAD_ZONE) keys |= Bit(VK_DOWN);
  return keys;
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
