// Buttons and the left stick of every game pad as held keys: D-pad and stick the arrows,
// A Enter, B and Back Escape, Start Pause.
#include "SdlPads.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <utility>

#include "Dovorud/Platform.h"

namespace Dovorud::Pads {
namespace {

// The keys a pad can hold, as bits of a mask.
constexpr std::array<uint32_t, 7> PAD_KEYS{VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN, VK_ESCAPE, VK_PAUSE};

constexpr uint32_t Bit(uint32_t key) {
  for (uint32_t n = 0; n < PAD_KEYS.size(); ++n) {
    if (PAD_KEYS[n] == key) return 1U << n;
  }
  return 0;
}

// clang-format off
constexpr std::array<std::pair<SDL_GameControllerButton, uint32_t>, 8> BUTTON_KEYS{{
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Bit(VK_LEFT)},   {SDL_CONTROLLER_BUTTON_DPAD_UP, Bit(VK_UP)},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Bit(VK_RIGHT)}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Bit(VK_DOWN)},
    {SDL_CONTROLLER_BUTTON_A, Bit(VK_RETURN)},         {SDL_CONTROLLER_BUTTON_B, Bit(VK_ESCAPE)},
    {SDL_CONTROLLER_BUTTON_BACK, Bit(VK_ESCAPE)},      {SDL_CONTROLLER_BUTTON_START, Bit(VK_PAUSE)},
}};
// clang-format on

struct Pad {
  SDL_GameController* controller = nullptr;
  uint32_t buttons = 0;   // bit b: SDL button b is down
  uint32_t stickKey = 0;  // the arrow the left stick holds, as a PAD_KEYS bit
  uint32_t keys = 0;      // the keys it holds, as PAD_KEYS bits
};

// Window thread only.
std::map<int32_t, Pad> pads;

struct Direction {
  uint32_t key;
  bool horizontal;
  int32_t sign;  // of the axis's values that point this way
};

constexpr std::array<Direction, 4> STICK_DIRECTIONS{
    {{VK_LEFT, true, -1}, {VK_RIGHT, true, 1}, {VK_UP, false, -1}, {VK_DOWN, false, 1}}};

// The arrow, as a PAD_KEYS bit, that a left stick at (x, y) holds when it held `held` before:
// one at a time, that of the axis further out.
uint32_t StickKey(int32_t x, int32_t y, uint32_t held) {
  for (const Direction& direction : STICK_DIRECTIONS) {
    const int32_t travel = (direction.horizontal ? x : y) * direction.sign;
    if (Bit(direction.key) == held && travel > STICK_RELEASE_WITHIN) return held;
  }
  if (std::max(std::abs(x), std::abs(y)) <= STICK_PRESS_BEYOND) return 0;
  if (std::abs(x) >= std::abs(y)) return Bit(x < 0 ? VK_LEFT : VK_RIGHT);
  return Bit(y < 0 ? VK_UP : VK_DOWN);
}

uint32_t KeysOf(const Pad& pad) {
  uint32_t keys = pad.stickKey;
  for (const auto& [button, key] : BUTTON_KEYS) {
    if ((pad.buttons & (1U << button)) != 0) keys |= key;
  }
  return keys;
}

// Hands the changes of what the pad holds on to the input state.
void Hold(Pad& pad, uint32_t keys) {
  const uint32_t changed = pad.keys ^ keys;
  for (uint32_t n = 0; n < PAD_KEYS.size(); ++n) {
    if ((changed & (1U << n)) != 0) InputPadKey(PAD_KEYS[n], (keys & (1U << n)) != 0);
  }
  pad.keys = keys;
}

void Close(Pad& pad) {
  Hold(pad, 0);
  SDL_GameControllerClose(pad.controller);
}

}  // namespace

void Attach(int32_t deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (pads.contains(id)) {
    // SDL counts opens; this one only adds to the count.
    SDL_GameControllerClose(controller);
    return;
  }
  pads[id].controller = controller;
}

void Detach(int32_t instanceId) {
  const auto pad = pads.find(instanceId);
  if (pad == pads.end()) return;
  Close(pad->second);
  pads.erase(pad);
}

void Button(int32_t instanceId, uint8_t button, bool down) {
  const auto pad = pads.find(instanceId);
  if (pad == pads.end() || button >= 32) return;
  if (down) {
    pad->second.buttons |= 1U << button;
  } else {
    pad->second.buttons &= ~(1U << button);
  }
  Hold(pad->second, KeysOf(pad->second));
}

void Axis(int32_t instanceId, uint8_t axis) {
  const auto pad = pads.find(instanceId);
  if (pad == pads.end() || (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY)) return;
  // Both axes as they are now: a move on a diagonal comes as one event per axis, and the first
  // must not decide before the second is seen.
  SDL_GameController* controller = pad->second.controller;
  pad->second.stickKey =
      StickKey(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX),
               SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY), pad->second.stickKey);
  Hold(pad->second, KeysOf(pad->second));
}

void DetachAll() {
  for (auto& [id, pad] : pads) Close(pad);
  pads.clear();
}

}  // namespace Dovorud::Pads
