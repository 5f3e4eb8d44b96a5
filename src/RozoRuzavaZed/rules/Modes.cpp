/*
 * Sets up a new game: empties the board, zeroes the tally, score and lines, starts at level 1 with
 * the mode's time, and scales points and time bonuses by the level.
 */
#include "RozoRuzavaZed/rules/Modes.h"

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/rules/Arithmetic.h"
#include "RozoRuzavaZed/rules/Lines.h"
#include "RozoRuzavaZed/view/Geometry.h"

namespace RozoRuzavaZed {

namespace {

constexpr float kBonusPerLine = 1500.0f;  // hundredths, before the level's decay
constexpr float kBonusDecay = 0.94f;
constexpr int32_t kMarathonTime = 12000;
constexpr int32_t kRushTime = 18000;
constexpr float kPointsPerLevel = 1.15f;

}  // namespace

float LevelFactor() { return RealPower(kPointsPerLevel, static_cast<float>(gLevel - 1)); }

void AddToTimer(int32_t lines) {
  if (lines != 0) {
    // Two lines at level 1 add 2 x 1500 x 0.94 = 2820 hundredths, 28.2 seconds.
    gTimer +=
        NearestInt(static_cast<float>(lines) * kBonusPerLine * RealPower(kBonusDecay, static_cast<float>(gLevel)));
  }
}

void ResetGlobals() {
  ClearGameFldAll();
  gTally = {};
  // Rush's 3:00.00 is the default; marathon gets 2:00.00 and sprint starts from 0.
  gTimer = kRushTime;
  gScore = 0;
  gLines = 0;
  gLines_prev = gLines;
  gLevel = 1;
  if (gGameMode == MARATHON) {
    gTimer = kMarathonTime;
  } else if (gGameMode == SPRINT) {
    gTimer = 0;
  }
}

void ResetTimes() {
  gTime_start = Dovorud::Now();
  gTime_now = gTime_start;
  gTime_prev = gTime_start;
}

void ResetCube(CubeRC& cube) {
  Arr<uint32_t, 1, 7> history;
  FillColourHistRandom(history);
  MakeCube(cube, gStart, history);
}

}  // namespace RozoRuzavaZed
