// World geometry of the board squares and the cube.
#pragma once

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

// A square's coloured top: its inner square, inset this far from every edge (so 39 units wide),
// lies on the board, and a locked square raises it to this height.
constexpr float kTopInset = 10.5f;
constexpr float kTopHeight = 5.0f;

void MakeGameSqrArray(GameSqrRC& location);
void MakeGameField();
void MakeCube(CubeRC& cube, Point3D pt, const Arr<uint32_t, 1, 7>& colourhist);

}  // namespace RozoRuzavaZed
