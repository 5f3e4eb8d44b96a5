/*
 * Builds world-space shapes and projects them once. Every board square gets its five outlines
 * projected into polarr, and MakeCube sets the cube's eight corners and its face colours from a
 * colour history. DrawGameSqr only reads polarr, so MakeGameField has to run before any square is
 * drawn.
 */
#include "RozoRuzavaZed/view/Geometry.h"

#include "RozoRuzavaZed/view/Projection.h"

namespace RozoRuzavaZed {

void MakeGameSqrArray(GameSqrRC& location) {
  const float x = location.pt.x;
  const float y = location.pt.y;
  const float xi = x + kTopInset;
  const float xo = x + kSquareSize - kTopInset;
  const float yi = y + kTopInset;
  const float yo = y + kSquareSize - kTopInset;
  // Outer square, front bevel, raised top, back bevel, inner square on the board.
  const Point3D world[5][4] = {
      {{x, y, 0}, {x + kSquareSize, y, 0}, {x + kSquareSize, y + kSquareSize, 0}, {x, y + kSquareSize, 0}},
      {{x, y, 0}, {x + kSquareSize, y, 0}, {xo, yi, kTopHeight}, {xi, yi, kTopHeight}},
      {{xi, yi, kTopHeight}, {xo, yi, kTopHeight}, {xo, yo, kTopHeight}, {xi, yo, kTopHeight}},
      {{x + kSquareSize, y + kSquareSize, 0}, {x, y + kSquareSize, 0}, {xi, yo, kTopHeight}, {xo, yo, kTopHeight}},
      {{xi, yi, 0}, {xo, yi, 0}, {xo, yo, 0}, {xi, yo, 0}},
  };
  for (int k = 1; k <= 5; ++k) {
    for (int n = 1; n <= 4; ++n) {
      location.polarr[k][n] = Point3DTo2D(world[k - 1][n - 1]);
    }
    // Index 5 repeats the first point to close each ring for Polygon2.
    location.polarr[k][5] = location.polarr[k][1];
  }
}

void MakeGameField() {
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) {
      GameSqrRC& square = gGamefld[i][j];
      // Row i runs along y (front to back) and column j along x, so square (1, 1) sits at the
      // board's front-left corner.
      square.pt.x = kBoardLeft + kSquareSize * static_cast<float>(j - 1);
      square.pt.y = kBoardFront + kSquareSize * static_cast<float>(i - 1);
      MakeGameSqrArray(square);
    }
  }
}

void MakeCube(CubeRC& cube, Point3D pt, const Arr<uint32_t, 1, 7>& colourhist) {
  // Corner l = 1 + xi + 2*yi + 4*zi: corner 1 is at pt and corner 8 is diagonally opposite it.
  int l = 1;
  for (int zi = 0; zi <= 1; ++zi) {
    for (int yi = 0; yi <= 1; ++yi) {
      for (int xi = 0; xi <= 1; ++xi) {
        cube.pt3D[l] =
            MakePoint(pt.x + kSquareSize * static_cast<float>(xi), pt.y + kSquareSize * static_cast<float>(yi),
                      pt.z + kSquareSize * static_cast<float>(zi));
        ++l;
      }
    }
  }
  // Faces f and 7 - f are opposite and share a colour from history slots 5, 6 and 7; for example,
  // faces 1 (bottom) and 6 (top) take slot 5.
  for (int f = 1; f <= 3; ++f) {
    cube.clr[f] = colourhist[f + 4];
    cube.clr[7 - f] = colourhist[f + 4];
  }
  cube.clrhistory = colourhist;
}

}  // namespace RozoRuzavaZed
