/*
 * Checks that FindAndLockBlock finds and locks a same-coloured four-square shape around the cube's
 * square, that the relative-square helpers ignore squares off the board, and that a block's points
 * depend on pace and level. The helpers build every quarter turn of the seven base shapes, shifted
 * so their top-left corner is at 0,0, and paint them into the shared gGamefld. Most tests paint
 * squares, call FindAndLockBlock on a cube from CubeOn, then read LockedSquares and gScore. The
 * time tests move the virtual clock with vp.Wait in milliseconds, ten per hundredth.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "RozoRuzavaZed/rules/Blocks.h"
#include "RozoRuzavaZed/rules/Clock.h"
#include "RozoRuzavaZed/rules/Colours.h"
#include "RozoRuzavaZed/rules/Modes.h"
#include "RulesFixtures.h"
#include "support/VirtualPlatform.h"

namespace RozoRuzavaZed {
namespace {

// The seven shapes by hue, as a player sees them with NORTH up.
const std::vector<Cells> kBaseShapes = {
    {{0, 0}, {0, 1}, {1, 0}, {1, 1}},   // yellow: square
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}},   // cyan: straight
    {{0, 0}, {1, 0}, {2, 0}, {0, -1}},  // blue: J
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}},   // orange: L
    {{0, -1}, {0, 0}, {0, 1}, {1, 0}},  // purple: T
    {{1, -1}, {1, 0}, {0, 0}, {0, 1}},  // red: Z
    {{1, 0}, {1, 1}, {0, -1}, {0, 0}},  // green: S
};

// Shifts a shape so its smallest row and smallest column become 0, so one shape at different
// places compares equal. The purple T {0,-1},{0,0},{0,1},{1,0} has smallest column -1 and becomes
// {0,0},{0,1},{0,2},{1,1}. The start value 99 is above every row and column used here; an empty
// shape comes back empty.
Cells Normalised(const Cells& cells) {
  int minRow = 99;
  int minColumn = 99;
  for (const auto& [r, c] : cells) {
    minRow = std::min(minRow, r);
    minColumn = std::min(minColumn, c);
  }
  Cells out;
  for (const auto& [r, c] : cells) {
    out.insert({r - minRow, c - minColumn});
  }
  return out;
}

// The distinct quarter turns of a shape; mirror images are other colours' shapes.
std::vector<Cells> Orientations(const Cells& shape) {
  std::vector<Cells> out;
  // Each pass normalises the current turn, keeps it only if it is new, then turns it a quarter
  // with (r,c) to (c,-r). The square therefore yields one orientation, the straight two and the T
  // four.
  Cells turned = shape;
  for (int q = 0; q < 4; ++q) {
    const Cells n = Normalised(turned);
    if (std::find(out.begin(), out.end(), n) == out.end()) {
      out.push_back(n);
    }
    Cells next;
    for (const auto& [r, c] : turned) {
      next.insert({c, -r});
    }
    turned = next;
  }
  return out;
}

// Sets only the colour, so every painted square stays unlocked.
void Paint(const Cells& squares, uint32_t colour) {
  for (const auto& [r, c] : squares) {
    gGamefld[r][c].clr = colour;
  }
}

class Blocks : public FreshGame {};

TEST(ShapeOrientations, SevenShapesNineteenOrientations) {
  // Expected distinct turns per hue, in kBaseShapes order; they add up to 19.
  const size_t counts[] = {1, 2, 4, 4, 4, 2, 2};
  size_t total = 0;
  for (size_t h = 0; h < kBaseShapes.size(); ++h) {
    EXPECT_EQ(Orientations(kBaseShapes[h]).size(), counts[h]) << "hue " << h;
    total += counts[h];
  }
  EXPECT_EQ(total, 19u);
}

// Every shape in every orientation, with the cube on each of its four squares, near two
// opposite corners of the board; it locks exactly when the colour is the shape's own.
TEST_F(Blocks, EachShapeLocksInEveryOrientationAndOnlyInItsOwnColour) {
  // Counts successful locks over 7 colours, every shape, every orientation, 2 origins and 4
  // squares under the cube. Only the 19 own-colour orientations lock, which gives 19 × 4 × 2 =
  // 152.
  int locked = 0;
  for (uint32_t colourHue = 0; colourHue < 7; ++colourHue) {
    for (size_t shapeHue = 0; shapeHue < kBaseShapes.size(); ++shapeHue) {
      for (const Cells& orientation : Orientations(kBaseShapes[shapeHue])) {
        int rows = 0;
        int columns = 0;
        for (const auto& [r, c] : orientation) {
          rows = std::max(rows, r + 1);
          columns = std::max(columns, c + 1);
        }
        // The second origin puts the shape's far edge on row 8 and column 8. A flat straight has 1
        // row and 4 columns, so its origin is 8,5 and it covers 8,5 to 8,8.
        for (const Cell& origin : {Cell{1, 1}, Cell{9 - rows, 9 - columns}}) {
          Cells squares;
          for (const auto& [r, c] : orientation) {
            squares.insert({origin.first + r, origin.second + c});
          }
          for (const Cell& under : squares) {
            // Wiped before each try, so the locks from the last success can't stop this one.
            ClearGameFldAll();
            Paint(squares, CARDtoCLR(colourHue));
            const bool own = colourHue == shapeHue;
            const bool result = FindAndLockBlock(CubeOn(under.first, under.second));
            const auto where = testing::Message() << "colour " << colourHue << " shape " << shapeHue << " cube on "
                                                  << under.first << "," << under.second;
            EXPECT_EQ(result, own) << where;
            EXPECT_EQ(LockedSquares(), own ? squares : Cells{}) << where;
            locked += result ? 1 : 0;
          }
        }
      }
    }
  }
  EXPECT_EQ(locked, 19 * 4 * 2);
}

TEST_F(Blocks, FourInALineLockOnlyInCyan) {
  const Cells line = {{2, 2}, {2, 3}, {2, 4}, {2, 5}};
  // Hue 0 is the yellow square, so a straight line in yellow matches no yellow shape. Hue 1, cyan,
  // is the straight's own colour.
  Paint(line, CARDtoCLR(0));
  EXPECT_FALSE(FindAndLockBlock(CubeOn(2, 5)));
  Paint(line, CARDtoCLR(1));
  EXPECT_TRUE(FindAndLockBlock(CubeOn(2, 5)));
  EXPECT_EQ(LockedSquares(), line);
}

TEST_F(Blocks, LockedSquaresAreNeverPartOfANewBlock) {
  Paint({{3, 3}, {3, 4}, {4, 3}, {4, 4}}, CARDtoCLR(0));
  // With 4,4 locked, no other four yellow squares remain, so nothing new locks and only the old
  // lock is left.
  gGamefld[4][4].lock = true;
  EXPECT_FALSE(FindAndLockBlock(CubeOn(3, 3)));
  EXPECT_EQ(LockedSquares(), (Cells{{4, 4}}));
  // Standing on a locked square finds nothing either.
  EXPECT_FALSE(FindAndLockBlock(CubeOn(4, 4)));
}

TEST_F(Blocks, FirstBlockInSearchOrderWins) {
  // A 3 x 3 yellow patch around the cube: SOUTH first, then its first variant (south-west).
  Cells patch;
  for (int r = 3; r <= 5; ++r) {
    for (int c = 3; c <= 5; ++c) {
      patch.insert({r, c});
    }
  }
  // The patch holds four 2 × 2 squares around 4,4. The one chosen covers rows 3–4 and columns 3–4.
  Paint(patch, CARDtoCLR(0));
  EXPECT_TRUE(FindAndLockBlock(CubeOn(4, 4)));
  EXPECT_EQ(LockedSquares(), (Cells{{4, 4}, {3, 4}, {3, 3}, {4, 3}}));
  // At most one block per call.
  EXPECT_EQ(gScore, 50);
}

TEST_F(Blocks, EmptySquareUnderTheCubeNeverLocks) {
  // The output is captured and dropped; only the result and the empty lock set are checked.
  testing::internal::CaptureStdout();
  EXPECT_FALSE(FindAndLockBlock(CubeOn(4, 4)));
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(LockedSquares().empty());
}

TEST_F(Blocks, RelativeSquaresOffTheBoardAreNeverTouched) {
  const PosType corner{8, 1};
  gGamefld[8][1].clr = CARDtoCLR(2);
  gGamefld[8][2].clr = CARDtoCLR(2);
  // Only 8,2 is painted next to the corner. The offsets 1,0 and 0,-1 reach row 9 and column 0,
  // which are off the board.
  EXPECT_TRUE(CheckRelPos(corner, Offset{{0, 1}}));
  EXPECT_FALSE(CheckRelPos(corner, Offset{{1, 0}}));
  EXPECT_FALSE(CheckRelPos(corner, Offset{{0, -1}}));
  EXPECT_FALSE(CheckRelPos(PosType{-1, 3}, Offset{{2, 0}}));
  // Locking or unlocking off the board must change nothing, so the lock set stays empty until the
  // offset on the board is used.
  LockRelPos(corner, Offset{{1, 0}});
  LockRelPos(corner, Offset{{20, 20}});
  UnlockRelPos(corner, Offset{{0, -1}});
  EXPECT_TRUE(LockedSquares().empty());
  LockRelPos(corner, Offset{{0, 1}});
  EXPECT_EQ(LockedSquares(), (Cells{{8, 2}}));
  UnlockRelPos(corner, Offset{{0, 1}});
  EXPECT_TRUE(LockedSquares().empty());
}

TEST_F(Blocks, PointsDependOnPaceAndLevel) {
  struct Case {
    int32_t level;
    uint32_t hundredths;
    int32_t points;
  };
  // At level 1, 210 hundredths give 45, 420 give 20 and 1000 give 10. Up to 150 hundredths give
  // the most, 50. A higher level pays more for the same pace: 210 hundredths give 50 at level 2.
  const Case cases[] = {
      {1, 210, 45}, {1, 420, 20}, {1, 630, 12}, {1, 150, 50}, {1, 1000, 10},
      {2, 210, 50}, {3, 300, 39}, {1, 300, 30}, {2, 420, 23}, {1, 0, 50},  // no time at all: the quickest
      {1, 17, 50},  {5, 900, 14},
  };
  for (const Case& c : cases) {
    ClearGameFldAll();
    gLevel = c.level;
    gScore = 1000;
    gTime_prev = Dovorud::Now();
    // Milliseconds: ten per hundredth.
    vp.Wait(c.hundredths * 10);
    Paint({{6, 6}, {6, 7}, {7, 6}, {7, 7}}, CARDtoCLR(0));
    ASSERT_TRUE(FindAndLockBlock(CubeOn(6, 6)));
    EXPECT_EQ(gScore - 1000, c.points) << "level " << c.level << " after " << c.hundredths;
    // After a lock, gTime_prev and gTime_now must both hold the moment of the lock, so the next
    // block's pace is measured from it.
    int32_t now = 0;
    int32_t prev = 0;
    TimeToHundreds(Dovorud::Now(), now);
    TimeToHundreds(gTime_prev, prev);
    EXPECT_EQ(prev, now);
    EXPECT_EQ(gTime_now.fractions, gTime_prev.fractions);
  }
}

TEST_F(Blocks, PaceIsTakenAcrossTheHour) {
  // From 10:59:59.00 to 11:00:01.10 is 210 hundredths, and 45 matches the 1, 210, 45 case, so the
  // pace is counted across the change of hour.
  vp.Wait(59 * 60 * 1000 + 59 * 1000);  // 10:59:59.00
  gTime_prev = Dovorud::Now();
  vp.Wait(2100);  // 11:00:01.10
  Paint({{6, 6}, {6, 7}, {7, 6}, {7, 7}}, CARDtoCLR(0));
  ASSERT_TRUE(FindAndLockBlock(CubeOn(7, 7)));
  EXPECT_EQ(gScore, 45);
}

}  // namespace
}  // namespace RozoRuzavaZed
