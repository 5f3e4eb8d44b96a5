/*
 * Checks that Roll moves the cube one square and turns the face below it, that RotCube, RotPt and
 * SnapToGrid keep the corners on the 60-unit grid, and that TransferColour paints the bottom
 * face's colour onto the square below. Each test starts from FreshBoard and a cube from CubeOn.
 * FindCubePos reads a square from the corners and gives -1 for a coordinate off the board.
 * FindBottomFace reports which face is down and ends the program when the corners form no cube.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "RozoRuzavaZed/rules/Colours.h"
#include "RulesFixtures.h"

namespace RozoRuzavaZed {
namespace {

class Rolling : public testing::Test {
 protected:
  void SetUp() override { FreshBoard(); }
};

// Every corner on the grid, the eight forming a 60-unit cube that rests on the board.
void ExpectRestingCube(const CubeRC& cube) {
  // Corner 1's standard point is the base: every corner must be on it or 60 above it on each axis,
  // and exactly four must lie at z 0.
  const Point3D base = FindStdpt(cube, 1);
  int bottom = 0;
  for (const Point3D& p : cube.pt3D) {
    EXPECT_TRUE(p.x == base.x || p.x == base.x + 60) << p.x;
    EXPECT_TRUE(p.y == base.y || p.y == base.y + 60) << p.y;
    EXPECT_TRUE(p.z == 0 || p.z == 60) << p.z;
    bottom += p.z == 0 ? 1 : 0;
  }
  EXPECT_EQ(bottom, 4);
}

TEST_F(Rolling, EachDirectionEndsOnItsSquareWithTheLeadingFaceBelow) {
  struct Case {
    CardinalDirectionType direction;
    PosType pos;
    int32_t bottom;
  };
  // Starting on 4,4 with face 1 down: north goes to row 5 with face 5 down, east to column 5 with
  // face 4, west to column 3 with face 3, south to row 3 with face 2.
  const Case cases[] = {{NORTH, {5, 4}, 5}, {EAST, {4, 5}, 4}, {WEST, {4, 3}, 3}, {SOUTH, {3, 4}, 2}};
  for (const Case& c : cases) {
    CubeRC cube = CubeOn(4, 4);
    ASSERT_EQ(FindCubePos(cube), (PosType{4, 4}));
    ASSERT_EQ(FindBottomFace(cube), 1);
    Roll(cube, c.direction);
    EXPECT_EQ(FindCubePos(cube), c.pos) << int(c.direction);
    EXPECT_EQ(FindBottomFace(cube), c.bottom) << int(c.direction);
    ExpectRestingCube(cube);
  }
}

TEST_F(Rolling, FourRollsOneWayBringTheFirstFaceBack) {
  struct Case {
    CardinalDirectionType direction;
    PosType from;
    PosType to;
  };
  const Case cases[] = {
      {NORTH, {4, 4}, {8, 4}}, {EAST, {4, 4}, {4, 8}}, {WEST, {5, 5}, {5, 1}}, {SOUTH, {5, 5}, {1, 5}}};
  for (const Case& c : cases) {
    CubeRC cube = CubeOn(c.from.index1, c.from.index2);
    for (int step = 1; step <= 4; ++step) {
      Roll(cube, c.direction);
      // Face 1 must be below only after the fourth roll, never before.
      EXPECT_EQ(FindBottomFace(cube) == 1, step == 4) << int(c.direction) << " step " << step;
    }
    EXPECT_EQ(FindCubePos(cube), c.to);
    ExpectRestingCube(cube);
  }
}

TEST_F(Rolling, RollingBackRestoresEveryCorner) {
  const std::pair<CardinalDirectionType, CardinalDirectionType> pairs[] = {
      {NORTH, SOUTH}, {SOUTH, NORTH}, {EAST, WEST}, {WEST, EAST}};
  for (const auto& [there, back] : pairs) {
    const CubeRC start = CubeOn(4, 4);
    CubeRC cube = start;
    Roll(cube, there);
    Roll(cube, back);
    // Exact equality of every corner, not a near match.
    EXPECT_EQ(cube.pt3D, start.pt3D) << int(there);
  }
}

TEST_F(Rolling, TurnsKeepThePivotAndTheSense) {
  CubeRC cube = CubeOn(4, 4);
  // A quarter turn about corner 1 on the y axis: corner 1 stays and the corner to its east rises
  // to z 60.
  RotCube(cube, 1, 'y', 90.0f);
  EXPECT_EQ(cube.pt3D[1], MakePoint(680, 280, 0));  // the pivot stays put
  EXPECT_NEAR(cube.pt3D[2].x, 680.0f, 1e-3f);       // +x towards +z: the corner east of it rises
  EXPECT_NEAR(cube.pt3D[2].z, 60.0f, 1e-3f);
  EXPECT_NEAR(cube.pt3D[5].x, 620.0f, 1e-3f);

  Point3D p = MakePoint(0, 10, 0);
  // Turning about the origin on x moves 0,10,0 to 0,0,10.
  RotPt(p, 'x', 90.0f);
  EXPECT_NEAR(p.y, 0.0f, 1e-4f);
  EXPECT_NEAR(p.z, 10.0f, 1e-4f);
}

TEST_F(Rolling, SnapRoundsEachCornerToTheGridHalvesToEven) {
  struct Case {
    Point3D in;
    Point3D out;
  };
  // 530 is halfway between 500 and 560 and goes to 500; 590 is halfway between 560 and 620 and
  // goes to 620. Small errors such as 59.99 or -0.2 snap to 60 and 0. Every corner gets the same
  // input, so corner 5 shows the result.
  const Case cases[] = {
      {{680.004f, 279.996f, 59.99f}, {680, 280, 60}},
      {{530, 130, 30}, {500, 100, 0}},  // exactly half a square: to the even multiple
      {{590, 190, 90}, {620, 220, 120}},
      {{709, 311, -0.2f}, {680, 340, 0}},
  };
  for (const Case& c : cases) {
    CubeRC cube;
    for (Point3D& p : cube.pt3D) {
      p = c.in;
    }
    SnapToGrid(cube);
    EXPECT_EQ(cube.pt3D[5], c.out) << c.in.x << ", " << c.in.y << ", " << c.in.z;
  }
}

TEST_F(Rolling, PositionOffTheBoardIsMinusOne) {
  // A roll east from column 8 or north from row 8 leaves the board, and that coordinate becomes
  // -1.
  CubeRC east = CubeOn(3, 8);
  Roll(east, EAST);
  EXPECT_EQ(FindCubePos(east), (PosType{3, -1}));
  CubeRC north = CubeOn(8, 6);
  Roll(north, NORTH);
  EXPECT_EQ(FindCubePos(north), (PosType{-1, 6}));
}

TEST_F(Rolling, BottomColourGoesToTheSquareUnlessLocked) {
  const Arr<uint32_t, 1, 7> history{
      {CARDtoCLR(0), CARDtoCLR(1), CARDtoCLR(2), CARDtoCLR(3), CARDtoCLR(4), CARDtoCLR(5), CARDtoCLR(6)}};
  CubeRC cube = CubeOn(4, 4, history);
  TransferColour(cube);
  // Faces 1 and 6 hold entry 5, hue 4. After the roll north, face 5 holds entry 7, hue 6, and the
  // square left behind keeps hue 4.
  EXPECT_EQ(gGamefld[4][4].clr, CARDtoCLR(4));  // faces 1 and 6
  Roll(cube, NORTH);
  TransferColour(cube);
  EXPECT_EQ(gGamefld[5][4].clr, CARDtoCLR(5));  // face 5
  EXPECT_EQ(gGamefld[4][4].clr, CARDtoCLR(4));

  // A locked square keeps its colour when the cube rolls onto it.
  gGamefld[5][5].lock = true;
  gGamefld[5][5].clr = CARDtoCLR(0);
  Roll(cube, EAST);
  TransferColour(cube);
  EXPECT_EQ(gGamefld[5][5].clr, CARDtoCLR(0));
}

TEST_F(Rolling, ColourOffTheBoardTouchesNoSquare) {
  CubeRC cube = CubeOn(1, 8, Arr<uint32_t, 1, 7>{{1, 2, 3, 4, 5, 6, 7}});
  // After the roll the cube's column is off the board, so no square may change.
  Roll(cube, EAST);
  TransferColour(cube);
  for (const auto& row : gGamefld) {
    for (const GameSqrRC& s : row) {
      EXPECT_EQ(s.clr, kEmptyColour);
    }
  }
}

// All eight corners sit on one point, so FindBottomFace finds no single bottom face. It prints the
// first message and then exits with code 1 after the second.
TEST(RollingDeathTest, BottomFaceOfAShapelessCubeSaysSoAndEndsTheProgram) {
  CubeRC heap;
  for (Point3D& p : heap.pt3D) {
    p = MakePoint(680, 280, 0);
  }
  // Every standard point picks corner 1: a sum of 4. The console line is sent to stderr here
  // so that the death test sees both messages.
  EXPECT_EXIT(
      {
        dup2(2, 1);
        FindBottomFace(heap);
      },
      testing::ExitedWithCode(1), "Invalid Case in FindBottomFace    4.*internal error in FindBottomFace");
}

}  // namespace
}  // namespace RozoRuzavaZed
