/*
 * Handles the board after each roll: the square under the cube takes the cube's bottom colour, a
 * locked block gives the cube a new colour from its seven-entry queue, and full rows and columns
 * of locked squares are unlocked, counted, scored and emptied. Squares of gGamefld are indexed
 * 1..8; locked squares keep their colour, unlocked ones are emptied on each check.
 */
#include "RozoRuzavaZed/rules/Lines.h"

#include <cmath>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/rules/Blocks.h"
#include "RozoRuzavaZed/rules/Colours.h"
#include "RozoRuzavaZed/rules/Diagnostics.h"
#include "RozoRuzavaZed/rules/Modes.h"
#include "RozoRuzavaZed/rules/Rolling.h"
#include "RozoRuzavaZed/view/BoardDraw.h"

namespace RozoRuzavaZed {

namespace {

// Points for one to five lines cleared at once, before the level factor.
constexpr Arr<float, 1, 5> kLinePoints{{100.0f, 240.0f, 430.0f, 680.0f, 1000.0f}};

uint32_t Hundredths() { return Dovorud::Now().fractions; }

void SetLock(bool rowNotColumn, int k, bool lock) {
  for (int m = 1; m <= 8; ++m) {
    (rowNotColumn ? gGamefld[k][m] : gGamefld[m][k]).lock = lock;
  }
}

// Moves entry i to place j and shifts the entries between by one: (2, 4) on a b c d gives a c d b.
// An index outside 1..Last leaves the array as it was.
template <typename T, int Last>
void MoveEntry(Arr<T, 1, Last>& arr, int32_t i, int32_t j) {
  if (i < 1 || i > Last || j < 1 || j > Last) {
    return;
  }
  const T kept = arr[i];
  for (int32_t p = i; p < j; ++p) {
    arr[p] = arr[p + 1];
  }
  for (int32_t p = i; p > j; --p) {
    arr[p] = arr[p - 1];
  }
  arr[j] = kept;
}

}  // namespace

void CheckClrAndLines(CubeRC& cube) {
  TransferColour(cube);
  if (!FindAndLockBlock(cube)) {
    return;
  }
  const int32_t f = FindBottomFace(cube);
  // The bottom face and its opposite, face 7 - f, take the colour picked from the queue; the
  // queue's last entry then moves to the front.
  cube.clr[f] = CheckClrHist(cube);
  PermArray(cube.clrhistory, 7, 1);
  cube.clr[7 - f] = cube.clr[f];
  CheckLines(cube);
}

// The clock's hundredths pick which entry becomes entry 4, the one answered: of the readings
// 0..99, 4 move entry 1 there, 7 entry 2, 14 entry 3, and the other 75 keep entry 4.
uint32_t CheckClrHist(CubeRC& cube_l) {
  const uint32_t f = Hundredths();
  if (f >= 96) {
    PermArray(cube_l.clrhistory, 1, 4);
  } else if (f >= 89) {
    PermArray(cube_l.clrhistory, 2, 4);
  } else if (f >= 75) {
    PermArray(cube_l.clrhistory, 3, 4);
  }
  return cube_l.clrhistory[4];
}

void CheckLines(CubeRC cube) {
  FindAndUnlockLines();
  ClearGameFldUnlocked();
  DrawGameFld();
  DrawCubeFaces(cube, kEdgeColour);
  // Painted again because the clearing may have emptied the square the cube stands on.
  TransferColour(cube);
}

void FindAndUnlockLines() {
  Arr<int32_t, 1, 8> rowCount;
  Arr<int32_t, 1, 8> columnCount;
  for (int k = 1; k <= 8; ++k) {
    for (int m = 1; m <= 8; ++m) {
      rowCount[k] += gGamefld[k][m].lock ? 1 : 0;
      columnCount[k] += gGamefld[m][k].lock ? 1 : 0;
    }
  }
  int32_t lines = 0;
  // All counts are taken before any unlocking, so a square in both a full row and a full column
  // counts toward both lines.
  for (int k = 1; k <= 8; ++k) {
    if (rowCount[k] == 8) {
      SetLock(true, k, false);
      ++lines;
    }
    if (columnCount[k] == 8) {
      SetLock(false, k, false);
      ++lines;
    }
  }
  if (lines == 0) {
    return;
  }
  if (lines <= 5) {
    // Two lines at once at level 1: linesAtOnce[1] goes up and 240 points are added.
    ++gTally.linesAtOnce[static_cast<std::size_t>(lines - 1)];
    // The product lands exactly on a half for 430 and 1000 points at levels 2 and 3; the line
    // points the game shows its players round those up (495, 1323).
    const float points = kLinePoints[lines] * LevelFactor();
    gScore += static_cast<int32_t>(std::lround(points));
  } else {
    ReportInvalidCase("FindAndUnlockLines", lines);
  }
  if (SoundOn()) {
    PlaySoundAtLevel(gWAV[1]);
  }
  gLines += lines;
  ClearGameFldUnlocked();
}

void ClearGameFldUnlocked() {
  for (auto& row : gGamefld) {
    for (GameSqrRC& square : row) {
      if (!square.lock) {
        square.clr = kEmptyColour;
      }
    }
  }
}

void ClearGameFldAll() {
  for (auto& row : gGamefld) {
    for (GameSqrRC& square : row) {
      square.clr = kEmptyColour;
      square.lock = false;
    }
  }
}

int32_t LinesMade() {
  const int32_t made = gLines - gLines_prev;
  gLines_prev = gLines;
  return made;
}

void FillColourHistRandom(Arr<uint32_t, 1, 7>& clrhist) {
  Arr<bool, 0, 6> taken;
  for (int i = 1; i <= 7; ++i) {
    uint32_t r = Hundredths() % 7;
    // The clock is the only chance: wait for its hundredths to show a residue not yet used.
    while (taken[static_cast<int>(r)]) {
      Dovorud::Wait(1);
      r = Hundredths() % 7;
    }
    taken[static_cast<int>(r)] = true;
    clrhist[i] = CARDtoCLR(r);
  }
}

void PermArray(Arr<uint32_t, 1, 7>& arr, int32_t i, int32_t j) { MoveEntry(arr, i, j); }

void PermArray2(HighScoreTable& arr, int32_t i, int32_t j) { MoveEntry(arr, i, j); }

}  // namespace RozoRuzavaZed
