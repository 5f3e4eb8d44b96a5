#include "RozoRuzavaZed/rules/Blocks.h"

#include <algorithm>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/rules/Arithmetic.h"
#include "RozoRuzavaZed/rules/Clock.h"
#include "RozoRuzavaZed/rules/Colours.h"
#include "RozoRuzavaZed/rules/Modes.h"
#include "RozoRuzavaZed/rules/Rolling.h"

namespace RozoRuzavaZed {

namespace {

// Two more squares that complete a block with the square under the cube and a first neighbour.
struct Variant {
  Offset a;
  Offset b;
};
using ShapeRow = Arr<Variant, 1, 4>;  // four variants per first neighbour
using Shape = Arr<ShapeRow, 1, 4>;    // SOUTH, WEST, NORTH, EAST
using ShapeTable = Arr<Shape, 1, 7>;  // by hue + 1

constexpr Offset O(int32_t row, int32_t column) { return Offset{{row, column}}; }
constexpr Variant V(Offset a, Offset b) { return Variant{a, b}; }
// An empty variant: far off the board, so it never matches.
constexpr Variant kNone = V(O(20, 20), O(20, 20));

constexpr Arr<Offset, 1, 4> kFirstNeighbours{{O(-1, 0), O(0, -1), O(1, 0), O(0, 1)}};

// clang-format off
constexpr ShapeTable kShapes{{
    // 1 yellow: 2 x 2 square
    Shape{{ShapeRow{{V(O(-1, -1), O(0, -1)), V(O(-1, 1), O(0, 1)), kNone, kNone}},
           ShapeRow{{kNone, kNone, kNone, kNone}},
           ShapeRow{{V(O(1, -1), O(0, -1)), V(O(1, 1), O(0, 1)), kNone, kNone}},
           ShapeRow{{kNone, kNone, kNone, kNone}}}},
    // 2 cyan: straight four
    Shape{{ShapeRow{{V(O(-2, 0), O(-3, 0)), V(O(-2, 0), O(1, 0)), kNone, kNone}},
           ShapeRow{{V(O(0, -2), O(0, -3)), V(O(0, -2), O(0, 1)), kNone, kNone}},
           ShapeRow{{V(O(2, 0), O(-1, 0)), V(O(2, 0), O(3, 0)), kNone, kNone}},
           ShapeRow{{V(O(0, 2), O(0, -1)), V(O(0, 2), O(0, 3)), kNone, kNone}}}},
    // 3 blue: J
    Shape{{ShapeRow{{V(O(-2, 0), O(-2, -1)), V(O(-2, 0), O(0, 1)), V(O(-1, 1), O(-1, 2)), V(O(1, 0), O(-1, -1))}},
           ShapeRow{{V(O(-1, -1), O(-2, -1)), V(O(0, -2), O(-1, 0)), V(O(0, -2), O(1, -2)), V(O(1, -1), O(0, 1))}},
           ShapeRow{{V(O(-1, 0), O(1, 1)), V(O(2, 0), O(0, -1)), V(O(1, -1), O(1, -2)), V(O(2, 0), O(2, 1))}},
           ShapeRow{{V(O(0, -1), O(-1, 1)), V(O(0, 2), O(-1, 2)), V(O(1, 0), O(0, 2)), V(O(1, 1), O(2, 1))}}}},
    // 4 orange: L
    Shape{{ShapeRow{{V(O(-2, 0), O(-2, 1)), V(O(-2, 0), O(0, -1)), V(O(-1, -1), O(-1, -2)), V(O(1, 0), O(-1, 1))}},
           ShapeRow{{V(O(0, -2), O(-1, -2)), V(O(-1, -1), O(0, 1)), V(O(0, -2), O(1, 0)), V(O(1, -1), O(2, -1))}},
           ShapeRow{{V(O(-1, 0), O(1, -1)), V(O(2, 0), O(0, 1)), V(O(1, 1), O(1, 2)), V(O(2, 0), O(2, -1))}},
           ShapeRow{{V(O(-1, 1), O(-2, 1)), V(O(-1, 0), O(0, 2)), V(O(0, -1), O(1, 1)), V(O(0, 2), O(1, 2))}}}},
    // 5 purple: T
    Shape{{ShapeRow{{V(O(-1, -1), O(-2, 0)), V(O(-2, 0), O(-1, 1)), V(O(-1, -1), O(-1, 1)), V(O(0, -1), O(0, 1))}},
           ShapeRow{{V(O(-1, -1), O(0, -2)), V(O(-1, -1), O(1, -1)), V(O(0, -2), O(1, -1)), V(O(1, 0), O(-1, 0))}},
           ShapeRow{{V(O(0, 1), O(0, -1)), V(O(1, 1), O(1, -1)), V(O(2, 0), O(1, -1)), V(O(1, 1), O(2, 0))}},
           ShapeRow{{V(O(1, 0), O(-1, 0)), V(O(1, 1), O(-1, 1)), V(O(0, 2), O(-1, 1)), V(O(1, 1), O(0, 2))}}}},
    // 6 red: Z
    Shape{{ShapeRow{{V(O(-1, -1), O(-2, -1)), V(O(0, -1), O(-1, 1)), kNone, kNone}},
           ShapeRow{{V(O(1, -1), O(1, -2)), V(O(1, 0), O(-1, -1)), kNone, kNone}},
           ShapeRow{{V(O(1, -1), O(0, 1)), V(O(1, 1), O(2, 1)), kNone, kNone}},
           ShapeRow{{V(O(-1, 0), O(1, 1)), V(O(-1, 1), O(-1, 2)), kNone, kNone}}}},
    // 7 green: S
    Shape{{ShapeRow{{V(O(-1, 1), O(-2, 1)), V(O(0, 1), O(-1, -1)), kNone, kNone}},
           ShapeRow{{V(O(-1, -1), O(-1, -2)), V(O(-1, 0), O(1, -1)), kNone, kNone}},
           ShapeRow{{V(O(1, 1), O(0, -1)), V(O(1, -1), O(2, -1)), kNone, kNone}},
           ShapeRow{{V(O(1, 0), O(-1, 1)), V(O(1, 1), O(1, 2)), kNone, kNone}}}},
}};
// clang-format on

constexpr float kBlockBase = 45.0f;
constexpr float kBlockPace = 210.0f;  // hundredths that earn the base points
constexpr float kBlockExponent = 1.18f;
constexpr int32_t kBlockMost = 50;
constexpr int32_t kBlockLeast = 10;

bool OnBoard(int32_t row, int32_t column) { return row >= 1 && row <= 8 && column >= 1 && column <= 8; }

// Sets the lock of the square pos + offset; an offset off the board touches nothing.
void SetLockRelPos(PosType pos, const Offset& i, bool lock) {
  const int32_t row = pos.index1 + i[1];
  const int32_t column = pos.index2 + i[2];
  if (OnBoard(row, column)) {
    gGamefld[row][column].lock = lock;
  }
}

// Points for a block by the time since the previous one, from gTime_prev to gTime_now.
void AddScore() {
  const int32_t delta = TimeDeltaHundreds(gTime_prev, gTime_now);
  int32_t points = kBlockMost;
  // No time at all between two blocks (a stalled clock) counts as the quickest possible.
  if (delta > 0) {
    const float pace = static_cast<float>(delta) / kBlockPace;
    const float raw = kBlockBase / RealPower(pace, kBlockExponent) * LevelFactor();
    points = std::clamp(NearestInt(raw), kBlockLeast, kBlockMost);
  }
  gScore += points;
}

}  // namespace

bool CheckRelPos(PosType pos, const Offset& i) {
  const int32_t row = pos.index1 + i[1];
  const int32_t column = pos.index2 + i[2];
  if (!OnBoard(pos.index1, pos.index2) || !OnBoard(row, column)) {
    return false;
  }
  const GameSqrRC& target = gGamefld[row][column];
  return !target.lock && target.clr == gGamefld[pos.index1][pos.index2].clr;
}

void LockRelPos(PosType pos, const Offset& i) { SetLockRelPos(pos, i, true); }

void UnlockRelPos(PosType pos, const Offset& i) { SetLockRelPos(pos, i, false); }

bool FindAndLockBlock(CubeRC cube) {
  const PosType pos = FindCubePos(cube);
  if (!OnBoard(pos.index1, pos.index2)) {
    return false;
  }
  GameSqrRC& under = gGamefld[pos.index1][pos.index2];
  if (under.lock) {
    return false;
  }
  const uint32_t index = CLRtoCARD(under.clr);
  // Only the seven base colours have a shape; anything else never locks.
  if (index > 6 || CARDtoCLR(index) != under.clr) {
    return false;
  }
  const int c = static_cast<int>(index) + 1;
  const Offset self = O(0, 0);
  // Locked first, so that no offset of the search can count it twice.
  LockRelPos(pos, self);
  for (int n = 1; n <= 4; ++n) {
    const Offset& first = kFirstNeighbours[n];
    if (!CheckRelPos(pos, first)) {
      continue;
    }
    LockRelPos(pos, first);
    for (const Variant& v : kShapes[c][n]) {
      if (CheckRelPos(pos, v.a) && CheckRelPos(pos, v.b)) {
        LockRelPos(pos, v.a);
        LockRelPos(pos, v.b);
        ++gTally.blocks[index];
        gTime_now = Dovorud::Now();
        AddScore();
        gTime_prev = gTime_now;
        return true;
      }
    }
    UnlockRelPos(pos, first);
  }
  UnlockRelPos(pos, self);
  return false;
}

}  // namespace RozoRuzavaZed
