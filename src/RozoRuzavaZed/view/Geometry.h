// World geometry of the board squares and the cube.
#pragma once

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

void MakeGameSqrArray(GameSqrRC& location);
void MakeGameField();
void MakeCube(CubeRC& cube, Point3D pt, const Arr<uint32_t, 1, 7>& colourhist);

}  // namespace RozoRuzavaZed
