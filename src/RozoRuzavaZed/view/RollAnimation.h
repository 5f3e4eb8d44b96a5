// The timed quarter turn of a roll.
#pragma once

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

// False when a timed game ran out in the middle of the roll: the cube is left tilted where the
// time caught it, and the game is over. True for every other roll, the cube snapped onto its
// new square, and for an unknown direction, which moves nothing.
bool AnimateCube(CubeRC& cube, CardinalDirectionType direction);

}  // namespace RozoRuzavaZed
