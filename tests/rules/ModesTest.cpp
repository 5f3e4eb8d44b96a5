/*
 * Checks the time bonus in AddToTimer, the start of a game in ResetGlobals, ResetTimes and
 * ResetCube, and the cube's starting faces. ResetGlobals is seen to empty every square and set
 * score, lines, level and gTimer by gGameMode without moving the board's points. ResetCube puts
 * the cube at gStart and fills its queue from the clock's hundredths.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RozoRuzavaZed/rules/Clock.h"
#include "RozoRuzavaZed/rules/Colours.h"
#include "RozoRuzavaZed/rules/Modes.h"
#include "RulesFixtures.h"
#include "support/VirtualPlatform.h"

namespace RozoRuzavaZed {
namespace {

TEST(Timer, MarathonBonusPerLineAndLevel) {
  struct Case {
    int32_t level;
    int32_t lines;
    int32_t bonus;
  };
  // One line gives 1410 at level 1, 1325 at level 2 and 1101 at level 5. Four lines at level 4
  // give 4684, which is 1171 each. No lines add nothing.
  const Case cases[] = {{1, 1, 1410}, {1, 2, 2820}, {1, 0, 0}, {2, 1, 1325}, {3, 1, 1246}, {5, 1, 1101}, {4, 4, 4684}};
  for (const Case& c : cases) {
    gLevel = c.level;
    gTimer = 5000;
    AddToTimer(c.lines);
    EXPECT_EQ(gTimer - 5000, c.bonus) << c.lines << " lines at level " << c.level;
  }
}

TEST(Reset, EveryModeStartsFromAnEmptyBoardAndItsClock) {
  const struct {
    int32_t mode;
    int32_t timer;
  } cases[] = {{MARATHON, 12000}, {RUSH, 18000}, {SPRINT, 0}, {PRACTICE, 18000}, {TUTORIAL, 18000}};
  FreshBoard();
  for (const auto& c : cases) {
    for (auto& row : gGamefld) {
      for (GameSqrRC& s : row) {
        s.clr = CARDtoCLR(3);
        s.lock = true;
      }
    }
    gScore = 999;
    gLines = 12;
    gLines_prev = 10;
    gLevel = 4;
    gTimer = 77;
    gGameMode = c.mode;
    ResetGlobals();
    EXPECT_EQ(gTimer, c.timer) << "mode " << c.mode;
    EXPECT_EQ(gScore, 0);
    EXPECT_EQ(gLines, 0);
    EXPECT_EQ(gLines_prev, 0);
    EXPECT_EQ(gLevel, 1);
    for (const auto& row : gGamefld) {
      for (const GameSqrRC& s : row) {
        EXPECT_EQ(s.clr, kEmptyColour);
        EXPECT_FALSE(s.lock);
      }
    }
  }
  // Point of square 8,8, which the reset must keep.
  EXPECT_EQ(gGamefld[8][8].pt, MakePoint(920, 520, 0));  // geometry untouched
}

TEST(Reset, TimesAllReadTheClockOnce) {
  VirtualPlatform vp;
  // 123456 milliseconds is 12345 hundredths, the rest truncated. All three times equal it, so one
  // reading of the clock fills them.
  vp.Wait(123456);
  gTime_prev = DateTime{};
  gTime_now = DateTime{};
  ResetTimes();
  int32_t start = 0;
  int32_t now = 0;
  int32_t prev = 0;
  TimeToHundreds(gTime_start, start);
  TimeToHundreds(gTime_now, now);
  TimeToHundreds(gTime_prev, prev);
  EXPECT_EQ(start, 12345);
  EXPECT_EQ(now, start);
  EXPECT_EQ(prev, start);
}

TEST(Reset, NewCubeAtTheStartWithAFreshQueue) {
  VirtualPlatform vp;
  FreshBoard();
  // 680,280,0 is corner 1 of square 4,4, as in the rolling tests.
  gStart = MakePoint(680, 280, 0);
  vp.Wait(30);  // hundredths 3: the queue starts with hue 3
  CubeRC cube;
  ResetCube(cube);
  EXPECT_EQ(FindCubePos(cube), (PosType{4, 4}));
  EXPECT_EQ(FindBottomFace(cube), 1);
  EXPECT_EQ(cube.clrhistory[1], CARDtoCLR(3));
  auto sorted = cube.clrhistory;
  std::sort(sorted.begin(), sorted.end());
  // With the sorted queue having no equal neighbours, all seven entries differ.
  EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
  // Faces 1 to 6 take queue entries 5, 6, 7, 7, 6, 5, so opposite faces share a colour.
  EXPECT_EQ(cube.clr, (ColourARR{{cube.clrhistory[5], cube.clrhistory[6], cube.clrhistory[7], cube.clrhistory[7],
                                  cube.clrhistory[6], cube.clrhistory[5]}}));
}

}  // namespace
}  // namespace RozoRuzavaZed
