// Helpers of the rule tests: rolls without animation, and an empty board.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/rules/Lines.h"
#include "RozoRuzavaZed/rules/Modes.h"
#include "RozoRuzavaZed/rules/Rolling.h"
#include "RozoRuzavaZed/view/Geometry.h"
#include "RozoRuzavaZed/view/Projection.h"
#include "support/VirtualPlatform.h"

namespace RozoRuzavaZed {

// A whole roll in one turn, as the animation leaves it.
inline void Roll(CubeRC& cube, CardinalDirectionType direction) {
  const RollMotion motion = RollOf(direction);
  RotCube(cube, FindIndexStdpt(cube, motion.stdpt), motion.axe, motion.angle);
  SnapToGrid(cube);
}

// The cube standing on square (row, column) as built, face 1 at the bottom.
inline CubeRC CubeOn(int row, int column, const Arr<uint32_t, 1, 7>& history = {}) {
  CubeRC cube;
  MakeCube(cube, gGamefld[row][column].pt, history);
  return cube;
}

using Cell = std::pair<int, int>;  // (row, column), row growing NORTH, column EAST
using Cells = std::set<Cell>;

inline Cells LockedSquares() {
  Cells out;
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) {
      if (gGamefld[i][j].lock) {
        out.insert({i, j});
      }
    }
  }
  return out;
}

inline void FreshBoard() {
  MakeGameField();
  ClearGameFldAll();
}

// An empty board, the counters of a new game at level 1 with sound off, and the clock
// started, in virtual time.
class FreshGame : public testing::Test {
 protected:
  void SetUp() override {
    FreshBoard();
    gScore = 0;
    gLines = 0;
    gLines_prev = 0;
    gLevel = 1;
    gSoundCheck = 1;
    ResetTimes();
  }
  VirtualPlatform vp;
};

}  // namespace RozoRuzavaZed
