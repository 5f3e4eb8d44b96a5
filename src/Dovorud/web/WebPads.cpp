// Game pads through the page's Gamepad API, in its standard layout, mapped as on the desktop
// (PadKeys). The page tells of no button by an event: every wait reads the pads afresh.
#include <emscripten/html5.h>

#include <array>
#include <utility>

#include "PadKeys.h"
#include "WebEdge.h"

namespace Dovorud::Web {
namespace {

// Buttons of the standard layout by their index.
// clang-format off
constexpr std::array<std::pair<int, PadKeys::Button>, 8> BUTTONS{{
    {14, PadKeys::DPAD_LEFT}, {12, PadKeys::DPAD_UP}, {15, PadKeys::DPAD_RIGHT}, {13, PadKeys::DPAD_DOWN},
    {0, PadKeys::A},          {1, PadKeys::B},        {8, PadKeys::BACK},        {9, PadKeys::START},
}};
// clang-format on

constexpr int MAX_PADS = 4;

// The keys each pad holds, and the arrow its left stick holds, by its index.
std::array<uint32_t, MAX_PADS> held{};
std::array<uint32_t, MAX_PADS> stickHeld{};

uint32_t KeysOf(const EmscriptenGamepadEvent& pad, uint32_t& stick) {
  stick = pad.numAxes >= 2 ? PadKeys::StickKey(pad.axis[0], pad.axis[1], stick) : 0;
  uint32_t keys = stick;
  for (const auto& [button, padButton] : BUTTONS) {
    if (button < pad.numButtons && pad.digitalButton[button]) keys |= PadKeys::BUTTON_KEYS[padButton];
  }
  return keys;
}

}  // namespace

void PollPads() {
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  const int count = emscripten_get_num_gamepads();
  for (int index = 0; index < MAX_PADS; ++index) {
    EmscriptenGamepadEvent pad{};
    const bool there =
        index < count && emscripten_get_gamepad_status(index, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected;
    uint32_t& stick = stickHeld[static_cast<size_t>(index)];
    if (!there) stick = 0;
    PadKeys::Hold(held[static_cast<size_t>(index)], there ? KeysOf(pad, stick) : 0);
  }
}

void ForgetPads() {
  for (uint32_t& pad : held) PadKeys::Hold(pad, 0);
  stickHeld = {};
}

}  // namespace Dovorud::Web
