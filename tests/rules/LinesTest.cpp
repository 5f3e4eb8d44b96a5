/*
 * Checks how locked lines are scored and cleared, the line sound, the colour queue and its
 * permutations, and the cube's step that ties them together. Tests fill rows and columns of the
 * shared gGamefld, call FindAndUnlockLines or CheckClrAndLines, then read gScore, gLines,
 * LockedSquares and the colour of each square. CheckClrAndLines is seen to lock a block, clear the
 * lines it completes, then colour the cube's square from the new bottom face. The queue tests step
 * the virtual clock to a given hundredth, because CheckClrHist and FillColourHistRandom read it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "Music/Music.h"
#include "RozoRuzavaZed/rules/Colours.h"
#include "RozoRuzavaZed/rules/Modes.h"
#include "RulesFixtures.h"
#include "support/FakeAudio.h"
#include "support/VirtualPlatform.h"

namespace RozoRuzavaZed {
namespace {

using Queue = Arr<uint32_t, 1, 7>;

// Rebuilds each square of columns 1 to 8, keeping its pt and polarr and setting the colour and
// lock.
void LockRow(int row, uint32_t colour) {
  for (int j = 1; j <= 8; ++j) {
    gGamefld[row][j] = GameSqrRC{gGamefld[row][j].pt, gGamefld[row][j].polarr, colour, true};
  }
}

void LockColumn(int column, uint32_t colour) {
  for (int i = 1; i <= 8; ++i) {
    gGamefld[i][column].clr = colour;
    gGamefld[i][column].lock = true;
  }
}

class Lines : public FreshGame {};

TEST_F(Lines, PointsForOneToFiveLinesAtEachLevel) {
  // 430 and 1000 at levels 2 and 3 land exactly on halves in single precision; they round up.
  const int32_t points[4][6] = {
      {0, 0, 0, 0, 0, 0},
      {0, 100, 240, 430, 680, 1000},
      {0, 115, 276, 495, 782, 1150},
      {0, 132, 317, 569, 899, 1323},
  };
  // The expected points grow about 1.15 times per level: 430 × 1.15 = 494.5 gives 495. gScore
  // starts at 7 and gLines at 3 so the test shows that the call adds to them; rows 2 and up are
  // filled.
  for (int level = 1; level <= 3; ++level) {
    for (int lines = 1; lines <= 5; ++lines) {
      ClearGameFldAll();
      for (int r = 1; r <= lines; ++r) {
        LockRow(r + 1, CARDtoCLR(2));
      }
      gLevel = level;
      gScore = 7;
      gLines = 3;
      FindAndUnlockLines();
      EXPECT_EQ(gScore - 7, points[level][lines]) << lines << " lines at level " << level;
      EXPECT_EQ(gLines, 3 + lines);
      EXPECT_EQ(LockedSquares().size(), 0u);
    }
  }
}

TEST_F(Lines, RowAndColumnTogetherCountTwice) {
  // Row 3 and column 5 share the square 3,5, yet they count as two lines: 240, the two-line points
  // at level 1.
  LockRow(3, CARDtoCLR(1));
  LockColumn(5, CARDtoCLR(3));
  gGamefld[7][7].clr = CARDtoCLR(6);
  gGamefld[7][7].lock = true;         // a locked square of no line stays
  gGamefld[1][1].clr = CARDtoCLR(5);  // an unlocked trail square is wiped
  FindAndUnlockLines();
  EXPECT_EQ(gScore, 240);
  EXPECT_EQ(gLines, 2);
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) {
      const GameSqrRC& s = gGamefld[i][j];
      const bool kept = i == 7 && j == 7;
      EXPECT_EQ(s.lock, kept) << i << "," << j;
      EXPECT_EQ(s.clr, kept ? CARDtoCLR(6) : kEmptyColour) << i << "," << j;
    }
  }
}

TEST_F(Lines, NoFullLineChangesNothing) {
  for (int j = 1; j <= 7; ++j) {
    gGamefld[2][j].lock = true;
    gGamefld[2][j].clr = CARDtoCLR(0);
  }
  // Row 2 lacks column 8, so nothing is cleared. The unlocked trail square at 5,5 keeps its colour
  // here, whereas a cleared line wipes it.
  gGamefld[5][5].clr = CARDtoCLR(4);
  FindAndUnlockLines();
  EXPECT_EQ(gScore, 0);
  EXPECT_EQ(gLines, 0);
  EXPECT_EQ(LockedSquares().size(), 7u);
  EXPECT_EQ(gGamefld[5][5].clr, CARDtoCLR(4));
}

TEST_F(Lines, MoreThanFiveLinesAreReportedAndScoreNothing) {
  for (int r = 1; r <= 6; ++r) {
    LockRow(r, CARDtoCLR(0));
  }
  testing::internal::CaptureStdout();
  FindAndUnlockLines();
  // The count is padded to five characters. Six lines still add to gLines and are cleared, but
  // they score 0.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Invalid Case in FindAndUnlockLines    6");
  EXPECT_EQ(gScore, 0);
  EXPECT_EQ(gLines, 6);
  EXPECT_EQ(LockedSquares().size(), 0u);
}

TEST_F(Lines, LineSoundFollowsTheSoundLevel) {
  // Static because the backend stays installed after the test ends and must outlive it.
  static Music::FakeAudio audio;  // stays installed after the test
  Music::InstallAudioBackend(audio);
  ASSERT_TRUE(Music::InitMusic());
  const std::string file = std::string(ZANDOPLEX_BUILD_DIR) + "/sound/linemade.wav";
  gWAV[1] = Music::LoadSound(file.c_str());
  ASSERT_NE(gWAV[1], 0u);
  const Music::FakeAudio::SampleId sample = audio.SampleFrom(file);
  const struct {
    int32_t level;
    size_t plays;
    int64_t volume;
  } cases[] = {{1, 0, -1}, {2, 1, 85}, {3, 1, 170}, {4, 1, 255}};
  for (const auto& c : cases) {
    audio.calls.clear();
    gSoundCheck = c.level;
    LockRow(4, CARDtoCLR(0));
    FindAndUnlockLines();
    EXPECT_EQ(audio.Count(Music::FakeAudio::Op::PlaySample, sample), c.plays) << "level " << c.level;
    const auto volume = std::find_if(audio.calls.begin(), audio.calls.end(), [](const auto& call) {
      return call.op == Music::FakeAudio::Op::SetChannelVolume;
    });
    EXPECT_EQ(volume == audio.calls.end() ? -1 : volume->value, c.volume) << "level " << c.level;
  }
  // Reset so that later tests don't play the sound.
  gWAV[1] = 0;
}

TEST_F(Lines, LinesMadeCountsSinceTheLastCall) {
  gLines = 3;
  // Returns gLines − gLines_prev and then sets gLines_prev to gLines, so a second call right after
  // returns 0.
  EXPECT_EQ(LinesMade(), 3);
  EXPECT_EQ(LinesMade(), 0);
  gLines = 5;
  EXPECT_EQ(LinesMade(), 2);
  EXPECT_EQ(gLines_prev, 5);
}

TEST(Permutations, MoveOneEntry) {
  struct Case {
    int32_t i, j;
    const char* after;
  };
  // Moves the entry at i to place j and shifts those between; places run 1 to 7. In 7, 1 the G
  // goes to the front; in 2, 4 the B lands fourth, giving ACDBEFG. An index outside 1 to 7 leaves
  // the queue as it was.
  const Case cases[] = {
      {7, 1, "GABCDEF"}, {2, 4, "ACDBEFG"}, {3, 4, "ABDCEFG"}, {1, 4, "BCDAEFG"}, {4, 4, "ABCDEFG"},
      {5, 2, "AEBCDFG"}, {1, 7, "BCDEFGA"}, {0, 3, "ABCDEFG"}, {3, 8, "ABCDEFG"},  // outside the array: nothing moves
  };
  for (const Case& c : cases) {
    Queue q{{'A', 'B', 'C', 'D', 'E', 'F', 'G'}};
    PermArray(q, c.i, c.j);
    std::string got;
    for (uint32_t v : q) {
      got += static_cast<char>(v);
    }
    EXPECT_EQ(got, c.after) << c.i << " -> " << c.j;
  }
}

TEST(Permutations, HighscoreEntriesMoveWhole) {
  HighScoreTable table;
  for (int k = 1; k <= 11; ++k) {
    table[k].score = static_cast<uint32_t>(100 * k);
    table[k].name[1] = static_cast<char>('A' + k - 1);
  }
  // Entry 11, score 1100, moves to place 3, and its name travels with it.
  PermArray2(table, 11, 3);
  const uint32_t scores[] = {100, 200, 1100, 300, 400, 500, 600, 700, 800, 900, 1000};
  for (int k = 1; k <= 11; ++k) {
    EXPECT_EQ(table[k].score, scores[k - 1]);
    EXPECT_EQ(table[k].name[1], static_cast<char>('A' + scores[k - 1] / 100 - 1));
  }
}

TEST_F(Lines, NextColourDependsOnTheHundredths) {
  struct Case {
    uint32_t hundredths;
    const char* queue;
  };
  // The hundredth picks the move. 0–74 leaves the queue; 75–88 is like PermArray 3, 4; 89–95 like
  // 2, 4; 96–99 like 1, 4. The colour returned is the fourth entry afterwards; the string's index
  // 3 is the fourth character.
  const Case cases[] = {{0, "ABCDEFG"},  {74, "ABCDEFG"}, {75, "ABDCEFG"}, {88, "ABDCEFG"},
                        {89, "ACDBEFG"}, {95, "ACDBEFG"}, {96, "BCDAEFG"}, {99, "BCDAEFG"}};
  for (const Case& c : cases) {
    // Advances the virtual clock ten milliseconds at a time until it shows the wanted hundredth.
    while (Dovorud::Now().fractions != c.hundredths) {
      vp.Wait(10);
    }
    CubeRC cube;
    cube.clrhistory = Queue{{'A', 'B', 'C', 'D', 'E', 'F', 'G'}};
    const uint32_t next = CheckClrHist(cube);
    std::string got;
    for (uint32_t v : cube.clrhistory) {
      got += static_cast<char>(v);
    }
    EXPECT_EQ(got, c.queue) << c.hundredths;
    EXPECT_EQ(next, static_cast<uint32_t>(c.queue[3])) << c.hundredths;
  }
}

TEST_F(Lines, RandomQueueIsTheClockResiduesInTurn) {
  for (uint32_t start : {0u, 5u, 13u, 97u}) {
    while (Dovorud::Now().fractions != start) {
      vp.Wait(10);
    }
    Queue q;
    FillColourHistRandom(q);
    for (int i = 1; i <= 7; ++i) {
      // Entry i has hue (start + i − 1) mod 7. From 13, entry 1 has hue 6 and entry 2 hue 0.
      EXPECT_EQ(q[i], CARDtoCLR((start + static_cast<uint32_t>(i) - 1) % 7)) << "from " << start << " entry " << i;
    }
  }
}

TEST_F(Lines, RandomQueueAlwaysHoldsTheSevenColours) {
  for (int n = 0; n < 50; ++n) {
    // 37 milliseconds between fills, so each fill starts from another hundredth.
    vp.Wait(37);
    Queue q;
    FillColourHistRandom(q);
    Queue sorted = q;
    std::sort(sorted.begin(), sorted.end());
    Queue base;
    for (int h = 0; h < 7; ++h) {
      // The queue's places start at 1.
      base[h + 1] = CARDtoCLR(static_cast<uint32_t>(h));
    }
    std::sort(base.begin(), base.end());
    EXPECT_EQ(sorted, base);
  }
}

TEST_F(Lines, BlockRecoloursTheCubeAndWipesTheTrail) {
  // The entries hold hues 1, 2, 3, 4, 0, 5, 6. With fractions 0 the queue isn't permuted first, so
  // entry 4 (hue 4) is the next colour.
  const Queue history{
      {CARDtoCLR(1), CARDtoCLR(2), CARDtoCLR(3), CARDtoCLR(4), CARDtoCLR(0), CARDtoCLR(5), CARDtoCLR(6)}};
  CubeRC cube = CubeOn(4, 4, history);  // yellow below
  for (const auto& [r, c] : {std::pair{4, 5}, {5, 4}, {5, 5}}) {
    gGamefld[r][c].clr = CARDtoCLR(0);
  }
  gGamefld[1][1].clr = CARDtoCLR(5);
  gGamefld[8][8].clr = CARDtoCLR(0);
  CheckClrAndLines(cube);  // at 10:00:00.00: the queue's entry 4 comes next

  // The cube's square and the three yellow squares form a 2 × 2 yellow block, scored 50. Then the
  // trail at 1,1 and 8,8 is wiped, and the queue comes back with its last entry first.
  EXPECT_EQ(gScore, 50);
  EXPECT_EQ(LockedSquares().size(), 4u);
  for (const auto& [r, c] : {std::pair{4, 4}, {4, 5}, {5, 4}, {5, 5}}) {
    EXPECT_TRUE(gGamefld[r][c].lock);
    EXPECT_EQ(gGamefld[r][c].clr, CARDtoCLR(0));
  }
  EXPECT_EQ(gGamefld[1][1].clr, kEmptyColour);
  EXPECT_EQ(gGamefld[8][8].clr, kEmptyColour);
  EXPECT_EQ(cube.clr[1], CARDtoCLR(4));
  EXPECT_EQ(cube.clr[6], CARDtoCLR(4));
  EXPECT_EQ(cube.clr[2], CARDtoCLR(5));
  EXPECT_EQ(cube.clr[3], CARDtoCLR(6));
  EXPECT_EQ(
      cube.clrhistory,
      (Queue{{CARDtoCLR(6), CARDtoCLR(1), CARDtoCLR(2), CARDtoCLR(3), CARDtoCLR(4), CARDtoCLR(0), CARDtoCLR(5)}}));
}

TEST_F(Lines, RollWithoutBlockOnlyColoursTheSquare) {
  const Queue history{
      {CARDtoCLR(1), CARDtoCLR(2), CARDtoCLR(3), CARDtoCLR(4), CARDtoCLR(0), CARDtoCLR(5), CARDtoCLR(6)}};
  CubeRC cube = CubeOn(4, 4, history);
  // With no block, only the bottom face's hue 0 (entry 5) goes onto 4,4. The trail stays and the
  // cube and its queue are unchanged.
  gGamefld[1][1].clr = CARDtoCLR(5);
  const CubeRC before = cube;
  CheckClrAndLines(cube);
  EXPECT_EQ(gGamefld[4][4].clr, CARDtoCLR(0));
  EXPECT_EQ(gGamefld[1][1].clr, CARDtoCLR(5));
  EXPECT_EQ(cube.clr, before.clr);
  EXPECT_EQ(cube.clrhistory, before.clrhistory);
  EXPECT_EQ(LockedSquares().size(), 0u);
}

TEST_F(Lines, SquareFreedByALineTakesTheNewBottomColour) {
  const Queue history{
      {CARDtoCLR(1), CARDtoCLR(2), CARDtoCLR(3), CARDtoCLR(4), CARDtoCLR(0), CARDtoCLR(5), CARDtoCLR(6)}};
  CubeRC cube = CubeOn(4, 4, history);
  // Row 4 and row 5 lack only the 2 x 2 the cube completes.
  for (int j = 1; j <= 8; ++j) {
    if (j != 4 && j != 5) {
      gGamefld[4][j] = GameSqrRC{gGamefld[4][j].pt, gGamefld[4][j].polarr, CARDtoCLR(2), true};
      gGamefld[5][j] = GameSqrRC{gGamefld[5][j].pt, gGamefld[5][j].polarr, CARDtoCLR(2), true};
    }
  }
  for (const auto& [r, c] : {std::pair{4, 5}, {5, 4}, {5, 5}}) {
    gGamefld[r][c].clr = CARDtoCLR(0);
  }
  // The block completes rows 4 and 5, so 50 + 240 is scored and every lock goes. Only then does
  // 4,4 take the new bottom colour, hue 4; 4,5 stays empty.
  CheckClrAndLines(cube);
  EXPECT_EQ(gLines, 2);
  EXPECT_EQ(gScore, 50 + 240);
  EXPECT_EQ(LockedSquares().size(), 0u);
  EXPECT_EQ(gGamefld[4][4].clr, CARDtoCLR(4));
  EXPECT_EQ(gGamefld[4][5].clr, kEmptyColour);
}

TEST_F(Lines, ClearingTheWholeBoard) {
  gGamefld[2][3] = GameSqrRC{gGamefld[2][3].pt, gGamefld[2][3].polarr, CARDtoCLR(2), true};
  gGamefld[6][1].clr = CARDtoCLR(3);
  // Clears only unlocked squares; ClearGameFldAll also clears the locked ones and their locks.
  ClearGameFldUnlocked();
  EXPECT_EQ(gGamefld[2][3].clr, CARDtoCLR(2));
  EXPECT_EQ(gGamefld[6][1].clr, kEmptyColour);
  ClearGameFldAll();
  EXPECT_EQ(gGamefld[2][3].clr, kEmptyColour);
  EXPECT_FALSE(gGamefld[2][3].lock);
}

}  // namespace
}  // namespace RozoRuzavaZed
