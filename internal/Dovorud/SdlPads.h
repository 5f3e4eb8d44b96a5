// Game pads through SDL's game controller API, on the window thread: every open pad holds the
// keys its buttons and left stick stand for, so the game sees only keys it already knows.
// Free of SDL's headers.
#pragma once

#include <cstdint>

namespace Dovorud::Pads {

// The left stick counts as a direction past half its travel.
constexpr int32_t STICK_DEAD_ZONE = 16384;

// A pad came, by its device index; one already open is not opened twice.
void Attach(int32_t deviceIndex);
// A pad went, by its instance id: it lets go of every key it held.
void Detach(int32_t instanceId);
void Button(int32_t instanceId, uint8_t button, bool down);
void Axis(int32_t instanceId, uint8_t axis, int16_t value);
// Closes every pad, letting go of their keys; before the game controller API goes down.
void DetachAll();

}  // namespace Dovorud::Pads
