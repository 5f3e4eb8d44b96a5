// The tutorial: six demonstrated lessons and the game modes page.
#pragma once

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

void LoopTutorial(CubeRC cube);

}  // namespace RozoRuzavaZed
