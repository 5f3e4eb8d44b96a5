// Buttons and the left stick of every game pad as held keys: D-pad and stick the arrows,
// A Enter, B and Back Escape, Start Pause.
#include "SdlPads.h"

#include <SDL.h>

#include <array>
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
  uint32_t buttons = 0;  // bit b: SDL button b is down
  int32_t stickX = 0;
  int32_t stickY = 0;
  uint32_t keys = 0;  // the keys it holds, as PAD_KEYS bits
};

// Window thread only.
std::map<int32_t, Pad> pads;

uint32_t StickKeys(const Pad& pad) {
  uint32_t keys = 0;
  if (pad.stickX < -STICK_DEAD_ZONE) keys |= Bit(VK_LEFT);
  if (pad.stickX > STICK_DEAD_ZONE) keys |= Bit(VK_RIGHT);
  if (pad.stickY < -STICK_DEAD_ZONE) keys |= Bit(VK_UP);
  if (pad.stickY > STICK_DEAD_ZONE) keys |= Bit(VK_DOWN);
  return keys;
}

uint32_t KeysOf(const Pad& pad) {
  uint32_t keys = StickKeys(pad);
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

void Axis(int32_t instanceId, uint8_t axis, int16_t value) {
  const auto pad = pads.find(instanceId);
  if (pad == pads.end()) return;
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) pad->second.stickX = value;
  if (axis == SDL_CONTROLLER_AXIS_LEFTY) pad->second.stickY = value;
  Hold(pad->second, KeysOf(pad->second));
}

void DetachAll() {
  for (auto& [id, pad] : pads) Close(pad);
  pads.clear();
}

}  // namespace Dovorud::Pads
