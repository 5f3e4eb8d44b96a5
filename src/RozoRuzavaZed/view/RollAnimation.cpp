#include "RozoRuzavaZed/view/RollAnimation.h"

#include <algorithm>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/rules/Clock.h"
#include "RozoRuzavaZed/rules/Diagnostics.h"
#include "RozoRuzavaZed/rules/Rolling.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "RozoRuzavaZed/view/Projection.h"
#include "RozoRuzavaZed/view/StatusDisplay.h"

namespace RozoRuzavaZed {

namespace {

constexpr int32_t kRollHundredths = 15;
// The clock moves in hundredths; checking it every 2 ms keeps frames on time without
// holding a core for the whole roll.
constexpr uint32_t kClockPollMs = 2;

bool ValidDirection(CardinalDirectionType direction) {
  return direction == WEST || direction == NORTH || direction == EAST || direction == SOUTH;
}

// Redraws the squares around the roll's start square from the board, clipped to the board.
void DrawSequencePart(PosType pos, int32_t indx1a, int32_t indx1b, int32_t indx2a, int32_t indx2b) {
  const int32_t rowFrom = std::max(pos.index1 + indx1a, 1);
  const int32_t rowTo = std::min(pos.index1 + indx1b, 8);
  const int32_t colFrom = std::max(pos.index2 + indx2a, 1);
  const int32_t colTo = std::min(pos.index2 + indx2b, 8);
  for (int32_t row = rowFrom; row <= rowTo; ++row) {
    for (int32_t col = colFrom; col <= colTo; ++col) {
      DrawGameSqr(gGamefld[row][col]);
    }
  }
}

// One frame: show the cube in its current pose, then leave the buffer holding the board
// without it, ready for the next pose.
void DrawSequence(const CubeRC& cube, CardinalDirectionType direction, PosType pos) {
  DrawCubeFaces(cube, kEdgeColour);
  Dovorud::UpdateWindow();
  DrawTimer();
  DrawCubeBlack(cube);
  // Seen from the left, a cube rising in a roll east reaches over the column beyond its new
  // square, so that column is repainted too.
  DrawSequencePart(pos, -1, 2, -1, direction == EAST ? 2 : 1);
  DrawGrid();
}

bool TimeBasedMovement(CubeRC& cube, CardinalDirectionType direction, PosType pos, uint32_t stdpt, char axe,
                       float sense) {
  DrawCubeBlack(cube);
  const int32_t pt = FindIndexStdpt(cube, stdpt);
  int32_t tottime = 0;
  int32_t dtime = 0;
  float totangle = 0;
  gTime_now = Dovorud::Now();
  while (tottime < kRollHundredths) {
    if (dtime > 0) {
      const float step = sense * 90 * static_cast<float>(dtime) / kRollHundredths;
      RotCube(cube, pt, axe, step);
      DrawSequence(cube, direction, pos);
      if (ClockRanOut()) {
        // The game is over: the cube stays tilted where the time caught it.
        DrawCubeFaces(cube, kEdgeColour);
        Dovorud::UpdateWindow();
        return false;
      }
      totangle += step;
    } else {
      Dovorud::Wait(kClockPollMs);
    }
    const DateTime previous = gTime_now;
    gTime_now = Dovorud::Now();
    dtime = TimeDeltaHundreds(previous, gTime_now);
    tottime += dtime;
  }
  RotCube(cube, pt, axe, sense * 90 - totangle);
  SnapToGrid(cube);
  DrawCubeFaces(cube, kEdgeColour);
  Dovorud::UpdateWindow();
  return true;
}

}  // namespace

bool AnimateCube(CubeRC& cube, CardinalDirectionType direction) {
  const PosType pos = FindCubePos(cube);
  if (!ValidDirection(direction)) {
    ReportInvalidCase("AnimateCube");
    return true;
  }
  const RollMotion motion = RollOf(direction);
  return TimeBasedMovement(cube, direction, pos, motion.stdpt, motion.axe, motion.angle / 90);
}

}  // namespace RozoRuzavaZed
