// Buttons and the left stick of every game pad as held keys, as PadKeys maps them.
#include "SdlPads.h"

#include <SDL.h>

#include <array>
#include <map>
#include <utility>

#include "PadKeys.h"

namespace Dovorud::Pads {
namespace {

// clang-format off
constexpr std::array<std::pair<SDL_GameControllerButton, PadKeys::Button>, 8> BUTTONS{{
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadKeys::DPAD_LEFT},   {SDL_CONTROLLER_BUTTON_DPAD_UP, PadKeys::DPAD_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadKeys::DPAD_RIGHT}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadKeys::DPAD_DOWN},
    {SDL_CONTROLLER_BUTTON_A, PadKeys::A},                   {SDL_CONTROLLER_BUTTON_B, PadKeys::B},
    {SDL_CONTROLLER_BUTTON_BACK, PadKeys::BACK},             {SDL_CONTROLLER_BUTTON_START, PadKeys::START},
}};
// clang-format on

// SDL's axes run from -32768 to 32767.
constexpr double AXIS_TRAVEL = 32768.0;

struct Pad {
  SDL_GameController* controller = nullptr;
  uint32_t buttons = 0;   // bit b: SDL button b is down
  uint32_t stickKey = 0;  // the arrow the left stick holds, as a PadKeys bit
  uint32_t keys = 0;      // the keys it holds, as PadKeys bits
};

// Window thread only.
std::map<int32_t, Pad> pads;

uint32_t KeysOf(const Pad& pad) {
  uint32_t keys = pad.stickKey;
  for (const auto& [button, padButton] : BUTTONS) {
    if ((pad.buttons & (1U << button)) != 0) keys |= PadKeys::BUTTON_KEYS[padButton];
  }
  return keys;
}

void Close(Pad& pad) {
  PadKeys::Hold(pad.keys, 0);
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
  PadKeys::Hold(pad->second.keys, KeysOf(pad->second));
}

void Axis(int32_t instanceId, uint8_t axis) {
  const auto pad = pads.find(instanceId);
  if (pad == pads.end() || (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY)) return;
  // Both axes as they are now: a move on a diagonal comes as one event per axis, and the first
  // must not decide before the second is seen.
  SDL_GameController* controller = pad->second.controller;
  pad->second.stickKey = PadKeys::StickKey(
      SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX) / AXIS_TRAVEL,
      SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY) / AXIS_TRAVEL, pad->second.stickKey);
  PadKeys::Hold(pad->second.keys, KeysOf(pad->second));
}

void DetachAll() {
  for (auto& [id, pad] : pads) Close(pad);
  pads.clear();
}

}  // namespace Dovorud::Pads
