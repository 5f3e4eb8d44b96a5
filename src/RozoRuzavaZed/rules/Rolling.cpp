/*
 * Turns the cube's eight corners about a bottom edge for each roll, snaps them back onto the
 * board's grid, and reads from where the corners lie which face is down and which square the cube
 * covers. TransferColour ties these together, colouring that square with the bottom face's colour
 * unless the square is locked.
 */
#include "RozoRuzavaZed/rules/Rolling.h"

#include "RozoRuzavaZed/rules/Arithmetic.h"
#include "RozoRuzavaZed/rules/Diagnostics.h"
#include "RozoRuzavaZed/view/Projection.h"

namespace RozoRuzavaZed {

namespace {

// Rounds to the nearest multiple of kSquareSize counted from origin, clearing the drift that float
// rotations leave.
float SnapCoordinate(float v, float origin) {
  return static_cast<float>(NearestInt((static_cast<double>(v) - origin) / kSquareSize)) * kSquareSize + origin;
}

}  // namespace

RollMotion RollOf(CardinalDirectionType direction) {
  // The pivot is always on the bottom edge the cube tips over, so it stays above the board.
  switch (direction) {
    case WEST:
      return RollMotion{1, 'y', 90.0f};
    case NORTH:
      return RollMotion{4, 'x', -90.0f};
    case EAST:
      return RollMotion{4, 'y', -90.0f};
    case SOUTH:
      return RollMotion{1, 'x', 90.0f};
  }
  ReportInvalidCase("RollOf", static_cast<int64_t>(direction));
  return RollMotion{1, 'x', 0.0f};
}

void RotPt(Point3D& pt, char axe, float angledeg) {
  const Matrix3X1 column{{pt.x, pt.y, pt.z}};
  const Matrix3X1 turned = MatrixProd(RotMatrix(axe, angledeg), column);
  pt = MakePoint(turned[1], turned[2], turned[3]);
}

void RotCube(CubeRC& cube, int32_t baseindex, char axe, float angledeg) {
  auto AddPt = [](Point3D a, Point3D b) { return MakePoint(a.x + b.x, a.y + b.y, a.z + b.z); };
  auto DistractPt = [](Point3D a, Point3D b) { return MakePoint(a.x - b.x, a.y - b.y, a.z - b.z); };
  // The pivot is copied first: the loop overwrites pt3D[baseindex] as well, and every corner must
  // turn about the same point.
  const Point3D pivot = cube.pt3D[baseindex];
  for (int l = 1; l <= 8; ++l) {
    Point3D p = DistractPt(cube.pt3D[l], pivot);
    RotPt(p, axe, angledeg);
    cube.pt3D[l] = AddPt(p, pivot);
  }
}

void SnapToGrid(CubeRC& cube) {
  for (Point3D& p : cube.pt3D) {
    p.x = SnapCoordinate(p.x, kBoardLeft);
    p.y = SnapCoordinate(p.y, kBoardFront);
    p.z = SnapCoordinate(p.z, 0.0f);
  }
}

int32_t FindBottomFace(CubeRC cube) {
  // Each sum of what FindIndexStdpt answers for standard positions 1..4 names one face, 10 face 1
  // up to 26 face 6; any other sum stops the game.
  int32_t sum = 0;
  for (uint32_t k = 1; k <= 4; ++k) {
    sum += FindIndexStdpt(cube, k);
  }
  switch (sum) {
    case 10:
      return 1;
    case 14:
      return 2;
    case 16:
      return 3;
    case 20:
      return 4;
    case 22:
      return 5;
    case 26:
      return 6;
    default:
      break;
  }
  ReportInvalidCase("FindBottomFace", sum);
  StopOnInternalError("FindBottomFace");
}

PosType FindCubePos(CubeRC cube) {
  const Point3D corner = FindStdpt(cube, 1);
  PosType pos{-1, -1};
  // Matches the corner's rounded y against the row squares and its x against the column squares,
  // stopping once both are found; a coordinate no square matches stays -1.
  for (int i = 1; (pos.index1 == -1 || pos.index2 == -1) && i <= 8; ++i) {
    if (NearestInt(gGamefld[i][1].pt.y) == NearestInt(corner.y)) {
      pos.index1 = i;
    }
    if (NearestInt(gGamefld[1][i].pt.x) == NearestInt(corner.x)) {
      pos.index2 = i;
    }
  }
  return pos;
}

void TransferColour(CubeRC cube) {
  const PosType pos = FindCubePos(cube);
  // Off the board there is no square to colour.
  if (pos.index1 == -1 || pos.index2 == -1) {
    return;
  }
  GameSqrRC& square = gGamefld[pos.index1][pos.index2];
  if (!square.lock) {
    square.clr = cube.clr[FindBottomFace(cube)];
  }
}

}  // namespace RozoRuzavaZed
