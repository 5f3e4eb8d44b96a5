// The timed quarter turn of a roll.
#pragma once

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

void AnimateCube(CubeRC& cube, CardinalDirectionType direction);

}  // namespace RozoRuzavaZed
