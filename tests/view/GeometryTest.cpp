/*
 * Checks the board squares built by MakeGameField and the cubes built by MakeCube against
 * hand-worked world points and window pixels. gGamefld is a global indexed from 1 by row and
 * column. Each square holds its world corner pt and five closed outlines polarr[1..5] of five
 * window points each. The BoardGeometry fixture rebuilds the board before each test. The cube
 * tests use a cube on square [4][4], whose corner is (680, 280, 0), and read its eight corners
 * pt3D[1..8], its face colours and their projections.
 */
#include <gtest/gtest.h>

#include "RozoRuzavaZed/view/Geometry.h"
#include "RozoRuzavaZed/view/Projection.h"

namespace RozoRuzavaZed {
namespace {

using Outline = Arr<Point2DCard, 1, 5>;

// Fills slots 1 to 5 in the list's order, matching Outline's 1-based range. Each call here passes
// five points, the last repeating the first, because the outlines are closed.
Outline Points(std::initializer_list<Point2DCard> pts) {
  Outline o;
  int n = 1;
  for (const Point2DCard& p : pts) {
    o[n++] = p;
  }
  return o;
}

class BoardGeometry : public testing::Test {
 protected:
  void SetUp() override { MakeGameField(); }
};

TEST_F(BoardGeometry, SquareCornersFollowRowsAndColumns) {
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) {
      // Rows step y and columns step x by 60 from (500, 100). For [4][4] that gives 500 + 3 * 60 =
      // 680 and 100 + 3 * 60 = 280, the corner checked below.
      EXPECT_EQ(gGamefld[i][j].pt, MakePoint(500.0f + 60.0f * static_cast<float>(j - 1),
                                             100.0f + 60.0f * static_cast<float>(i - 1), 0.0f));
    }
  }
  EXPECT_EQ(gGamefld[4][4].pt, MakePoint(680, 280, 0));
  EXPECT_EQ(gGamefld[8][8].pt, MakePoint(920, 520, 0));
}

TEST_F(BoardGeometry, ReferenceOutlines) {
  EXPECT_EQ(gGamefld[1][1].polarr[1], Points({{169, 698}, {225, 698}, {206, 637}, {152, 637}, {169, 698}}));
  EXPECT_EQ(gGamefld[1][1].polarr[3], Points({{175, 682}, {212, 682}, {200, 642}, {164, 642}, {175, 682}}));
  EXPECT_EQ(gGamefld[8][8].polarr[1], Points({{383, 347}, {428, 347}, {407, 308}, {363, 308}, {383, 347}}));
}

TEST_F(BoardGeometry, EveryOutlineIsTheProjectionOfItsWorldPoints) {
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) {
      const GameSqrRC& s = gGamefld[i][j];
      const float x = s.pt.x;
      const float y = s.pt.y;
      EXPECT_EQ(s.polarr[2][3], Point3DTo2D(MakePoint(x + 49.5f, y + 10.5f, 5)));
      EXPECT_EQ(s.polarr[4][1], Point3DTo2D(MakePoint(x + 60, y + 60, 0)));
      EXPECT_EQ(s.polarr[4][4], Point3DTo2D(MakePoint(x + 49.5f, y + 49.5f, 5)));
      EXPECT_EQ(s.polarr[5][2], Point3DTo2D(MakePoint(x + 49.5f, y + 10.5f, 0)));
      for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(s.polarr[k][5], s.polarr[k][1]) << "closed outline " << k;
      }
    }
  }
}

TEST_F(BoardGeometry, RaisedTopLiesInsideItsSquare) {
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) {
      const auto& outer = gGamefld[i][j].polarr[1];
      const auto& top = gGamefld[i][j].polarr[3];
      // Outer: front edge at the bottom of the screen, back edge above it.
      for (int n = 1; n <= 4; ++n) {
        EXPECT_LT(top[n].y, outer[1].y);
        EXPECT_GT(top[n].y, outer[3].y);
      }
      EXPECT_GT(top[1].x, outer[1].x);
      EXPECT_LT(top[2].x, outer[2].x);
      EXPECT_GT(top[4].x, outer[4].x);
      EXPECT_LT(top[3].x, outer[3].x);
    }
  }
}

TEST(CubeGeometry, CornersAndColoursAtConstruction) {
  const Arr<uint32_t, 1, 7> history{{11, 12, 13, 14, 15, 16, 17}};
  CubeRC cube;
  MakeCube(cube, MakePoint(680, 280, 0), history);
  for (int l = 1; l <= 8; ++l) {
    // Corner l - 1, read as three bits, gives the offsets: bit 0 for x, bit 1 for y, bit 2 for z.
    // So corner 8 (bits 111) is (740, 340, 60).
    const int a = (l - 1) % 2;
    const int b = (l - 1) / 2 % 2;
    const int c = (l - 1) / 4;
    EXPECT_EQ(cube.pt3D[l], MakePoint(680.0f + 60.0f * static_cast<float>(a), 280.0f + 60.0f * static_cast<float>(b),
                                      60.0f * static_cast<float>(c)))
        << "corner " << l;
  }
  EXPECT_EQ(cube.pt3D[8], MakePoint(740, 340, 60));
  EXPECT_EQ(cube.clr, (ColourARR{{15, 16, 17, 17, 16, 15}}));
  EXPECT_EQ(cube.clrhistory, history);
}

TEST(CubeGeometry, ProjectedCorners) {
  CubeRC cube;
  MakeCube(cube, MakePoint(680, 280, 0), {});
  const Point2DCard expected[] = {{273, 527}, {324, 527}, {254, 477}, {303, 477},
                                  {273, 476}, {324, 476}, {254, 428}, {303, 428}};
  for (int l = 1; l <= 8; ++l) {
    EXPECT_EQ(Point3DTo2D(cube.pt3D[l]), expected[l - 1]) << "corner " << l;
  }
}

}  // namespace
}  // namespace RozoRuzavaZed
