// Rolling the cube over a bottom edge, and what it leaves on the board.
#pragma once

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

// How a roll in one direction turns the cube: about the corner at a standard position,
// about an axis, by a total angle in degrees.
struct RollMotion {
  uint32_t stdpt;
  char axe;
  float angle;
};
RollMotion RollOf(CardinalDirectionType direction);

void RotPt(Point3D& pt, char axe, float angledeg);
void RotCube(CubeRC& cube, int32_t baseindex, char axe, float angledeg);
void SnapToGrid(CubeRC& cube);
int32_t FindBottomFace(CubeRC cube);
PosType FindCubePos(CubeRC cube);
void TransferColour(CubeRC cube);

}  // namespace RozoRuzavaZed
