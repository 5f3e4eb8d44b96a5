// Resetting a game, and marathon's time bonus.
#pragma once

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

void AddToTimer(int32_t lines);
void ResetGlobals();
void ResetTimes();
void ResetCube(CubeRC& cube);

}  // namespace RozoRuzavaZed
