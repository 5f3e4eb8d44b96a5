// The timed quarter turn: where a roll ends, how many frames it shows, how long it takes,
// and how a timed game that runs out stops it part-way.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/rules/Rolling.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "RozoRuzavaZed/view/Geometry.h"
#include "RozoRuzavaZed/view/Projection.h"
#include "RozoRuzavaZed/view/RollAnimation.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;

namespace {

bool OnGrid(const CubeRC& cube) {
  for (const Point3D& p : cube.pt3D) {
    const auto on = [](float v, float origin) { return std::fmod(v - origin, 60.0f) == 0.0f; };
    if (!on(p.x, 500) || !on(p.y, 100) || !on(p.z, 0)) {
      return false;
    }
  }
  return true;
}

class RollAnimationTest : public ::testing::Test {
 protected:
  GameWorld world;
  CubeRC cube;

  void SetUp() override {
    gGameMode = MARATHON;
    gTimer = 12000;
    gTime_start = Dovorud::Now();
    gTime_now = gTime_start;
    MakeCube(cube, gStart, BaseColourQueue());
    DrawGameArea(cube);
  }

  // The cube's base corner on square (row, col).
  void PlaceCube(int32_t row, int32_t col) { MakeCube(cube, gGamefld[row][col].pt, BaseColourQueue()); }
};

TEST_F(RollAnimationTest, EachDirectionEndsSnappedOnItsNeighbour) {
  struct Case {
    CardinalDirectionType direction;
    PosType end;
    int32_t bottom;
  };
  const Case cases[] = {{NORTH, {5, 4}, 5}, {EAST, {4, 5}, 4}, {WEST, {4, 3}, 3}, {SOUTH, {3, 4}, 2}};
  for (const Case& c : cases) {
    PlaceCube(4, 4);
    const int32_t pivot = FindIndexStdpt(cube, RollOf(c.direction).stdpt);
    const Point3D pivotAt = cube.pt3D[pivot];
    AnimateCube(cube, c.direction);
    EXPECT_EQ(FindCubePos(cube), c.end) << "direction " << int{c.direction};
    EXPECT_EQ(FindBottomFace(cube), c.bottom) << "direction " << int{c.direction};
    EXPECT_TRUE(OnGrid(cube)) << "direction " << int{c.direction};
    EXPECT_EQ(cube.pt3D[pivot], pivotAt) << "the pivot corner moved, direction " << int{c.direction};
  }
}

TEST_F(RollAnimationTest, RollingEastTipsTheRightFaceUnder) {
  AnimateCube(cube, EAST);
  EXPECT_EQ(FindStdpt(cube, 1), MakePoint(740, 280, 0));
  EXPECT_EQ(FindBottomFace(cube), 4);
  // Face 3 was on the left and is now on top: every corner of it at the top.
  for (const int corner : {1, 3, 7, 5}) {
    EXPECT_EQ(cube.pt3D[corner].z, 60.0f) << "corner " << corner;
  }
}

TEST_F(RollAnimationTest, WestThenEastComesBackToTheStart) {
  const auto start = cube.pt3D;
  AnimateCube(cube, WEST);
  AnimateCube(cube, EAST);
  EXPECT_EQ(cube.pt3D, start);
}

TEST_F(RollAnimationTest, ARollShowsAFrameEachHundredthForFifteenHundredths) {
  const uint64_t frames = world.platform.Frames();
  const uint64_t start = world.platform.Elapsed();
  AnimateCube(cube, NORTH);
  // Fourteen turning frames and the end pose; the turn follows the clock, 150 ms of it.
  EXPECT_EQ(world.platform.Frames() - frames, 15U);
  const uint64_t took = world.platform.Elapsed() - start;
  EXPECT_GE(took, 141U);
  EXPECT_LE(took, 150U);
}

TEST_F(RollAnimationTest, TheEndPoseIsDrawnWithItsTopColour) {
  AnimateCube(cube, EAST);
  float x = 0;
  float y = 0;
  int top = 0;
  for (const Point3D& p : cube.pt3D) {
    if (p.z == 60.0f) {
      const Point2DCard s = Point3DTo2D(p);
      x += static_cast<float>(s.x);
      y += static_cast<float>(s.y);
      ++top;
    }
  }
  ASSERT_EQ(top, 4);
  const uint32_t topColour = cube.clr[7 - FindBottomFace(cube)];
  EXPECT_EQ(Dovorud::ReadPixel(static_cast<int32_t>(x / 4), static_cast<int32_t>(y / 4)), topColour);
}

// Each frame repaints the squares around the start square, one row in front and two behind,
// one column to each side and two to the east for a roll east, clipped to the board. The
// board is given a colour the screen does not show yet, so after the first frame exactly the
// repainted squares show it at their centres.
TEST_F(RollAnimationTest, EachFrameRedrawsTheSquaresAroundTheStartClippedToTheBoard) {
  constexpr uint32_t kRepainted = 0x00C0FFEE;
  struct Case {
    int32_t row, col;
    CardinalDirectionType direction;
    PosType end;
    int32_t rowFrom, rowTo, colFrom, colTo;
  };
  const Case cases[] = {
      {1, 1, NORTH, {2, 1}, 1, 3, 1, 2}, {1, 2, WEST, {1, 1}, 1, 3, 1, 3}, {8, 8, SOUTH, {7, 8}, 7, 8, 7, 8},
      {7, 8, NORTH, {8, 8}, 6, 8, 7, 8}, {4, 7, EAST, {4, 8}, 3, 6, 6, 8}, {2, 1, SOUTH, {1, 1}, 1, 4, 1, 2},
      {3, 3, EAST, {3, 4}, 2, 5, 2, 5},  {6, 6, WEST, {6, 5}, 5, 8, 5, 7},
  };
  // Squares as (row, column), those showing the board's colour after the roll's first frame.
  using Squares = std::vector<std::pair<int32_t, int32_t>>;
  Squares repainted;
  uint64_t framesBefore = 0;
  bool watching = false;
  world.platform.OnEveryWait([&] {
    if (!watching || world.platform.Frames() == framesBefore) {
      return;
    }
    watching = false;
    for (int32_t i = 1; i <= 8; ++i) {
      for (int32_t j = 1; j <= 8; ++j) {
        const Point3D corner = gGamefld[i][j].pt;
        const Point2DCard centre = Point3DTo2D(MakePoint(corner.x + 30, corner.y + 30, 0));
        if (Dovorud::ReadPixel(static_cast<int32_t>(centre.x), static_cast<int32_t>(centre.y)) == kRepainted) {
          repainted.emplace_back(i, j);
        }
      }
    }
  });
  for (const Case& c : cases) {
    PlaceCube(c.row, c.col);
    ClearBuffer();
    for (auto& row : gGamefld) {
      for (GameSqrRC& square : row) {
        square.clr = kRepainted;
      }
    }
    repainted.clear();
    framesBefore = world.platform.Frames();
    watching = true;
    AnimateCube(cube, c.direction);

    Squares expected;
    for (int32_t i = c.rowFrom; i <= c.rowTo; ++i) {
      for (int32_t j = c.colFrom; j <= c.colTo; ++j) {
        expected.emplace_back(i, j);
      }
    }
    EXPECT_EQ(repainted, expected) << "from " << c.row << ", " << c.col;
    EXPECT_EQ(FindCubePos(cube), c.end) << "from " << c.row << ", " << c.col;
  }
}

TEST_F(RollAnimationTest, RunningOutOfTimeStopsARollOnlyInTheTimedModes) {
  struct Case {
    int32_t mode;
    bool completes;
  };
  const Case cases[] = {{MARATHON, false}, {RUSH, false}, {SPRINT, true}, {PRACTICE, true}, {TUTORIAL, true}};
  for (const Case& c : cases) {
    PlaceCube(4, 4);
    gGameMode = c.mode;
    gTimer = 5;  // five hundredths left
    gTime_start = Dovorud::Now();
    const uint64_t start = world.platform.Elapsed();
    EXPECT_EQ(AnimateCube(cube, NORTH), c.completes) << "mode " << c.mode;
    EXPECT_EQ(OnGrid(cube), c.completes) << "mode " << c.mode;
    EXPECT_EQ(world.platform.Elapsed() - start < 100, !c.completes) << "mode " << c.mode;
  }
}

TEST_F(RollAnimationTest, AStalledClockFinishesTheRollInOneStep) {
  const uint64_t frames = world.platform.Frames();
  bool stalled = false;
  // The first wait of the roll lasts 200 ms, as when the machine is busy elsewhere.
  world.platform.OnEveryWait([&] {
    if (!stalled) {
      stalled = true;
      Dovorud::Wait(200);
    }
  });
  AnimateCube(cube, SOUTH);
  EXPECT_EQ(FindCubePos(cube), (PosType{3, 4}));
  EXPECT_TRUE(OnGrid(cube));
  EXPECT_EQ(world.platform.Frames() - frames, 1U);
}

TEST_F(RollAnimationTest, AnUnknownDirectionIsReportedAndMovesNothing) {
  const auto start = cube.pt3D;
  const uint64_t frames = world.platform.Frames();
  ::testing::internal::CaptureStdout();
  AnimateCube(cube, static_cast<CardinalDirectionType>(4));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Invalid Case in AnimateCube");
  EXPECT_EQ(cube.pt3D, start);
  EXPECT_EQ(world.platform.Frames(), frames);
}

}  // namespace
