#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "RozoRuzavaZed/rules/Colours.h"
#include "RozoRuzavaZed/rules/Modes.h"
#include "RulesFixtures.h"
#include "support/VirtualPlatform.h"

namespace RozoRuzavaZed {
namespace {

bool IsBaseColour(uint32_t c) {
  for (uint32_t h = 0; h < 7; ++h) {
    if (CARDtoCLR(h) == c) {
      return true;
    }
  }
  return false;
}

bool StaysOnBoard(const PosType& pos, CardinalDirectionType d) {
  switch (d) {
    case WEST:
      return pos.index2 > 1;
    case EAST:
      return pos.index2 < 8;
    case SOUTH:
      return pos.index1 > 1;
    case NORTH:
      return pos.index1 < 8;
  }
  return false;
}

void ExpectCubeInvariants(const CubeRC& cube) {
  auto queue = cube.clrhistory;
  std::sort(queue.begin(), queue.end());
  ASSERT_TRUE(std::adjacent_find(queue.begin(), queue.end()) == queue.end());
  ASSERT_TRUE(std::all_of(queue.begin(), queue.end(), IsBaseColour));
  for (int f = 1; f <= 3; ++f) {
    ASSERT_EQ(cube.clr[f], cube.clr[7 - f]);
    ASSERT_TRUE(IsBaseColour(cube.clr[f]));
  }
  const Point3D base = FindStdpt(cube, 1);
  for (const Point3D& p : cube.pt3D) {
    ASSERT_TRUE(p.x == base.x || p.x == base.x + 60);
    ASSERT_TRUE(p.y == base.y || p.y == base.y + 60);
    ASSERT_TRUE(p.z == 0 || p.z == 60);
    ASSERT_GE(p.x, 500);
    ASSERT_LE(p.x, 980);
    ASSERT_GE(p.y, 100);
    ASSERT_LE(p.y, 580);
    ASSERT_EQ(std::fmod(p.x - 500, 60.0f), 0.0f);
    ASSERT_EQ(std::fmod(p.y - 100, 60.0f), 0.0f);
  }
}

// Thousands of random legal rolls in virtual time, each followed by the after-roll rules.
TEST(Soak, RandomRollsKeepEveryInvariant) {
  VirtualPlatform vp;
  int blocks = 0;
  int lines = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    FreshBoard();
    gGameMode = MARATHON;
    gSoundCheck = 1;
    gStart = MakePoint(680, 280, 0);
    ResetGlobals();
    ResetTimes();
    CubeRC cube;
    ResetCube(cube);
    for (int roll = 0; roll < 500; ++roll) {
      CardinalDirectionType d;
      do {
        d = static_cast<CardinalDirectionType>(random() % 4);
      } while (!StaysOnBoard(FindCubePos(cube), d));
      Roll(cube, d);
      vp.Wait(150 + static_cast<uint32_t>(random() % 400));

      const GameField before = gGamefld;
      const int32_t score = gScore;
      const int32_t linesBefore = gLines;
      CheckClrAndLines(cube);

      ExpectCubeInvariants(cube);
      ASSERT_GE(gScore, score);
      ASSERT_GE(gLines, linesBefore);
      const PosType under = FindCubePos(cube);
      const bool cleared = gLines > linesBefore;
      for (int i = 1; i <= 8; ++i) {
        for (int j = 1; j <= 8; ++j) {
          const GameSqrRC& was = before[i][j];
          const GameSqrRC& is = gGamefld[i][j];
          if (was.lock && is.lock) {
            ASSERT_EQ(is.clr, was.clr) << "seed " << seed << " roll " << roll;
          }
          if (was.lock && !is.lock) {
            ASSERT_TRUE(cleared);
          }
          if (!is.lock && !(PosType{i, j} == under)) {
            // Unlocked squares are empty or part of the current trail.
            ASSERT_TRUE(is.clr == kEmptyColour || is.clr == was.clr) << "seed " << seed << " roll " << roll;
          }
        }
      }
      ASSERT_FALSE(gGamefld[under.index1][under.index2].clr == kEmptyColour);
      blocks += gScore - score > 0 ? 1 : 0;
      lines += gLines - linesBefore;
    }
  }
  // The run must have exercised blocks and lines, or it proves little.
  EXPECT_GT(blocks, 50);
  EXPECT_GT(lines, 0);
}

}  // namespace
}  // namespace RozoRuzavaZed
