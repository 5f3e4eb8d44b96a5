// Game pads through SDL's game controller API, on the window thread: every open pad holds the
// keys its buttons and left stick stand for, so the game sees only keys it already knows.
// Free of SDL's headers.
#pragma once

#include <cstdint>

namespace Dovorud::Pads {

// A pad came, by its device index; one already open is not opened twice.
void Attach(int32_t deviceIndex);
// A pad went, by its instance id: it lets go of every key it held.
void Detach(int32_t instanceId);
void Button(int32_t instanceId, uint8_t button, bool down);
// The left stick moved: it holds the arrow of the axis further out.
void Axis(int32_t instanceId, uint8_t axis);
// Closes every pad, letting go of their keys; before the game controller API goes down.
void DetachAll();

}  // namespace Dovorud::Pads
