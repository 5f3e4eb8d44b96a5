// Resetting a game, marathon's time bonus, and what a level adds to the points.
#pragma once

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

// Points grow by 15 % a level: what the base points of blocks and lines are multiplied by.
float LevelFactor();
void AddToTimer(int32_t lines);
void ResetGlobals();
void ResetTimes();
void ResetCube(CubeRC& cube);

}  // namespace RozoRuzavaZed
