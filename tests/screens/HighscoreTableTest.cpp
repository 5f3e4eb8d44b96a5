// The three top-ten tables: the "highscores" file and the ranking of a new result.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "HighscoreEntries.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/HighscoreTable.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

using namespace RozoRuzavaZed;

namespace {

// Builds count copies of line, each followed by end; for example, Lines("7 A", 2) gives "7 A\r\n7
// A\r\n", and a count of 0 gives an empty string.
std::string Lines(std::string_view line, int count, std::string_view end = "\r\n") {
  std::string text;
  for (int k = 0; k < count; ++k) (text += line) += end;
  return text;
}

// Clears every table before each test so that entries set by an earlier test cannot leak into the
// next one.
class HighscoreFile : public ::testing::Test {
 protected:
  void SetUp() override { gHighScores = {}; }
  // The code under test uses the relative name "highscores", and these tests expect that file in
  // temp's folder.
  WorkingFolder temp;
};

// The written text is the flag line "1" followed by thirty entries: ten marathon, ten rush, then
// ten sprint. Scores are right-aligned to six columns, and a wider score such as 12345678 simply
// takes more room. An empty name is written as "N/A", and an empty sprint entry is written as
// 359999.
TEST_F(HighscoreFile, WritesFlagLineAndThirtyRightAlignedEntries) {
  SetEntry(gHighScores[MARATHON][1], "ALICE", 123456);
  SetEntry(gHighScores[MARATHON][2], "BO", 1350);
  SetEntry(gHighScores[RUSH][1], "", 7);
  SetEntry(gHighScores[SPRINT][1], "ZED", 6000);
  SetEntry(gHighScores[SPRINT][2], "BIG", 12345678);
  // Marathon has two set entries plus eight empty ones. Rush's first entry keeps score 7 with the
  // name "N/A" and is followed by nine empty entries. Sprint has two set entries plus eight empty
  // times, which makes ten per table.
  const std::string expected =
      "1\r\n"
      "123456 ALICE\r\n"
      "  1350 BO\r\n" +
      Lines("     0 N/A", 8) + "     7 N/A\r\n" + Lines("     0 N/A", 9) +
      "  6000 ZED\r\n"
      "12345678 BIG\r\n" +
      Lines("359999 N/A", 8);
  EXPECT_EQ(ScoreText(), expected);
  // The empty entries are filled in memory as well, as the screens show them.
  EXPECT_EQ(HighscoreName(gHighScores[RUSH][1]), "N/A");
  EXPECT_EQ(gHighScores[SPRINT][10].score, kEmptySprintTime);
}

// With flag 0, nothing after the flag is read. The file is copied to "highscores.damaged" and then
// rewritten with empty tables: twenty zero entries and ten 359999 sprint entries. The stderr
// capture only keeps the warning out of the test output.
TEST_F(HighscoreFile, FlagZeroReadsNothingAndEmptyTablesAreWrittenAsEmptyEntries) {
  temp.Write("highscores", "0\r\n   500 JUNK\r\n");
  ::testing::internal::CaptureStderr();
  LoadHighscores();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(temp.Read("highscores.damaged"), "0\r\n   500 JUNK\r\n") << "the entry after the flag is lost";
  EXPECT_EQ(gHighScores[MARATHON][1].score, 0u);
  EXPECT_EQ(HighscoreName(gHighScores[MARATHON][1]), "N/A");
  EXPECT_EQ(temp.Read("highscores"), "1\r\n" + Lines("     0 N/A", 20) + Lines("359999 N/A", 10));
}

// A text of only "0" counts as read whole and leaves the tables exactly as they were.
TEST_F(HighscoreFile, FlagZeroKeepsWhatTheTablesHeld) {
  SetEntry(gHighScores[RUSH][4], "KEPT", 99);
  EXPECT_TRUE(ReadScoreText("0"));
  EXPECT_EQ(HighscoreName(gHighScores[RUSH][4]), "KEPT");
  EXPECT_EQ(gHighScores[RUSH][4].score, 99u);
}

// Names cycle by i % 4, so index 1 gets "Q" and index 4 gets "ABCDE". Scores are 1000 * mode + 37
// * i, and since 37 * 10 stays below 1000, every index within a mode gets its own score. A stored
// "N/A" reads back as "N/A".
TEST_F(HighscoreFile, EveryEntrySurvivesAWriteAndARead) {
  for (int32_t mode = MARATHON; mode <= SPRINT; ++mode) {
    for (int32_t i = 1; i <= 10; ++i) {
      const std::array<std::string_view, 4> names{"ABCDE", "Q", "ZZZZ", "N/A"};
      SetEntry(gHighScores[mode][i], names[static_cast<std::size_t>(i % 4)],
               static_cast<uint32_t>(1000 * mode + 37 * i));
    }
  }
  SetEntry(gHighScores[MARATHON][11], "SLOT", 5);
  const std::string text = ScoreText();
  // The tables are copied before they are cleared, so the read is compared against what was
  // actually written.
  const auto written = gHighScores;
  gHighScores = {};
  EXPECT_TRUE(ReadScoreText(text));
  for (int32_t mode = MARATHON; mode <= SPRINT; ++mode) {
    for (int32_t i = 1; i <= 10; ++i) {
      EXPECT_EQ(gHighScores[mode][i].name, written[mode][i].name) << mode << "/" << i;
      EXPECT_EQ(gHighScores[mode][i].score, written[mode][i].score) << mode << "/" << i;
    }
  }
  // The working slot is never stored.
  EXPECT_EQ(text.find("SLOT"), std::string::npos);
}

// One damaged text, with the expected first two marathon scores, the first sprint score and the
// first two names after reading it.
struct DamagedScores {
  const char* what;
  std::string text;
  uint32_t marathon1, marathon2, sprint1;
  std::string_view name1, name2;
  bool whole;  // nothing had to be skipped, capped or fallen back on
};

// Inheriting HighscoreFile means each case starts from cleared tables.
class DamagedHighscoreFile : public HighscoreFile, public ::testing::WithParamInterface<DamagedScores> {};

// Reading never fails, whatever the bytes; missing scores and names become empty entries.
// Only thirty whole entries in a layout of its own are read whole.
TEST_P(DamagedHighscoreFile, ReadsWithoutFault) {
  const DamagedScores& c = GetParam();
  EXPECT_EQ(ReadScoreText(c.text), c.whole) << c.what;
  EXPECT_EQ(gHighScores[MARATHON][1].score, c.marathon1) << c.what;
  EXPECT_EQ(gHighScores[MARATHON][2].score, c.marathon2) << c.what;
  EXPECT_EQ(gHighScores[SPRINT][1].score, c.sprint1) << c.what;
  EXPECT_EQ(HighscoreName(gHighScores[MARATHON][1]), c.name1) << c.what;
  EXPECT_EQ(HighscoreName(gHighScores[MARATHON][2]), c.name2) << c.what;
}

// Each case traces one rule. An over-long score is capped at 0x7FFFFFFF. Digits stop at the first
// letter, so "12x4" reads as 12. A zero sprint time becomes the empty sprint time. A thirty-first
// entry, or junk in place of the flag, means the text is not whole. Thirty entries with Unix or
// bare CR line ends and no final line end still read whole.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedHighscoreFile,
    ::testing::Values(
        DamagedScores{"flag only", "1\r\n", 0, 0, kEmptySprintTime, "N/A", "N/A", false},
        DamagedScores{"two entries, no line end", "1\r\n   900 ANN\r\n   800 BEN", 900, 800, kEmptySprintTime, "ANN",
                      "BEN", false},
        DamagedScores{"scores without names", "1\r\n   900\r\n   800\r\n", 900, 800, kEmptySprintTime, "N/A", "N/A",
                      false},
        DamagedScores{"unix line ends", "1\n900 ANN\n800\n", 900, 800, kEmptySprintTime, "ANN", "N/A", false},
        DamagedScores{"over-long score", "1\r\n99999999999999999999 ANN\r\n5 B\r\n", 0x7FFFFFFF, 5, kEmptySprintTime,
                      "ANN", "B", false},
        DamagedScores{"letters in a score", "1\r\n12x4 ANN\r\n5 B\r\n", 12, 5, kEmptySprintTime, "ANN", "B", false},
        DamagedScores{"end-of-text mark ends a name", "1\r\n7 AB\x1A\r\n8 CD\r\n", 7, 8, kEmptySprintTime, "AB", "CD",
                      false},
        DamagedScores{"flag line with trailing words", "1 whatever\r\n3 X\r\n", 3, 0, kEmptySprintTime, "X", "N/A",
                      false},
        DamagedScores{"binary junk", std::string("1\r\n\x05\xff\0\r\n\x80\x81 \xfe\r\n", 14), 0, 0, kEmptySprintTime,
                      "N/A", "\xfe", false},
        DamagedScores{"junk for a flag reads nothing", std::string("\x05\xff\0\r\n1 A\r\n", 10), 0, 0, 0, "", "",
                      false},
        DamagedScores{"sprint entries present", "1\r\n" + Lines("1 A", 20) + "4321 FAST\r\n", 1, 1, 4321, "A", "A",
                      false},
        DamagedScores{"thirty entries by hand", "1\n" + Lines("7 A", 29) + "4321 FAST", 7, 7, 7, "A", "A", true},
        DamagedScores{"thirty entries with bare CR line ends", "1\r" + Lines("4321 A", 29, "\r") + "4321 FAST", 4321,
                      4321, 4321, "A", "A", true},
        DamagedScores{"a name ended by a bare CR before a score", "1\r\n7 A\r8 B\r\n", 7, 8, kEmptySprintTime, "A", "B",
                      false},
        DamagedScores{"a name cut by a NUL", "1\r\n" + std::string("7 A\0B\r\n", 7) + Lines("7 A", 29), 7, 7, 7, "A",
                      "A", false},
        DamagedScores{"no time for a sprint", "1\r\n" + Lines("7 A", 20) + Lines("0 A", 10), 7, 7, kEmptySprintTime,
                      "A", "A", false},
        DamagedScores{"a thirty-first entry", "1\r\n" + Lines("7 A", 31), 7, 7, 7, "A", "A", false}));

// A name of more than five characters: its sixth character on is read as the next number.
TEST_F(HighscoreFile, OverlongNameKeepsFiveCharacters) {
  // The leftover "FGH" is taken as the next score, so the text is no longer whole and the read
  // returns false.
  EXPECT_FALSE(ReadScoreText("1\r\n   10 ABCDEFGH\r\n   20 XY\r\n"));
  EXPECT_EQ(HighscoreName(gHighScores[MARATHON][1]), "ABCDE");
  EXPECT_EQ(gHighScores[MARATHON][1].score, 10u);
}

using HighscoreFileDeath = HighscoreFile;

// With no "highscores" file, the process exits with EXIT_FAILURE, and the message quotes the file
// name.
TEST_F(HighscoreFileDeath, MissingFileStopsReadingAndNamesTheFile) {
  EXPECT_EXIT(LoadHighscores(), ::testing::ExitedWithCode(EXIT_FAILURE), "\"highscores\"");
}

// StoreHighscore needs the existing file and exits before it would create one.
TEST_F(HighscoreFileDeath, MissingFileStopsStoringAndCreatesNothing) {
  gGameMode = MARATHON;
  EXPECT_EXIT(StoreHighscore({}), ::testing::ExitedWithCode(EXIT_FAILURE), "\"highscores\"");
  EXPECT_FALSE(std::filesystem::exists("highscores"));
}

// The old file holds thirty entries of 500, so storing 900 would change it if the write got
// through.
TEST_F(HighscoreFileDeath, FailedWriteLeavesTheOldFileWhole) {
  const std::string old = "1\r\n" + Lines("   500 OLD", 30);
  temp.Write("highscores", old);
  gGameMode = MARATHON;
  HighScoreType entry;
  SetEntry(entry, "NEW", 900);
  // The child shares the folder, which is the test's to look at afterwards.
  GTEST_FLAG_SET(death_test_style, "fast");
  // The folder is made read-only only inside the child, so the write is refused with "Permission
  // denied" and the child exits.
  EXPECT_EXIT(
      {
        MakeWorkingFolderReadOnly();
        StoreHighscore(entry);
      },
      ::testing::ExitedWithCode(EXIT_FAILURE), "cannot write the file \"highscores\": Permission denied");
  // Owner permissions are restored so that the old file can be read back, and the test checks that
  // it was left unchanged.
  std::filesystem::permissions(temp.Path(), std::filesystem::perms::owner_all);
  EXPECT_EQ(temp.Read("highscores"), old);
}

// Ranking: a stored table of scores, a candidate, and where it lands.
struct RankCase {
  const char* what;
  int32_t mode;
  // Scores for places 1 to 10, in order.
  std::array<uint32_t, 10> table;
  uint32_t candidate;
  int32_t rank;  // 11: not placed
};

class Ranking : public ::testing::TestWithParam<RankCase> {
 protected:
  void SetUp() override { gHighScores = {}; }
};

// Places 1 to 10 are named "A" to "J", and the candidate "NEW" sits in working slot 11. If it is
// not placed, all eleven entries must stay unchanged. If it is placed, the entries above its rank
// stay, it takes its rank, and the rest move down one.
TEST_P(Ranking, PlacesTheCandidateAndMovesTheRestDown) {
  const RankCase& c = GetParam();
  gGameMode = c.mode;
  auto& table = gHighScores[c.mode];
  for (int32_t i = 1; i <= 10; ++i) {
    SetEntry(table[i], std::string(1, static_cast<char>('A' + i - 1)), c.table[static_cast<std::size_t>(i - 1)]);
  }
  SetEntry(table[11], "NEW", c.candidate);
  const auto before = table;
  int32_t rank = 0;
  const bool placed = ProcessScore(rank);
  EXPECT_EQ(rank, c.rank) << c.what;
  EXPECT_EQ(placed, c.rank <= 10) << c.what;
  if (!placed) {
    for (int32_t i = 1; i <= 11; ++i) {
      EXPECT_EQ(table[i].name, before[i].name) << c.what;
      EXPECT_EQ(table[i].score, before[i].score) << c.what;
    }
    return;
  }
  for (int32_t i = 1; i < c.rank; ++i) EXPECT_EQ(table[i].name, before[i].name) << c.what;
  EXPECT_EQ(HighscoreName(table[c.rank]), "NEW") << c.what;
  EXPECT_EQ(table[c.rank].score, c.candidate) << c.what;
  // The former tenth ends in the working slot.
  for (int32_t i = c.rank + 1; i <= 11; ++i) EXPECT_EQ(table[i].name, before[i - 1].name) << c.what;
}

// The tie at third and fourth place checks how an equal score ranks.
constexpr std::array<uint32_t, 10> kPoints{900, 800, 700, 700, 500, 400, 300, 200, 100, 50};
constexpr std::array<uint32_t, 10> kTimes{1000, 2000, 3000, 3000, 5000, 6000, 7000, 8000, 9000, 9500};
constexpr std::array<uint32_t, 10> kNoPoints{};
// Every entry here holds the empty sprint time, as it is written to the file.
constexpr std::array<uint32_t, 10> kNoTimes{359999, 359999, 359999, 359999, 359999,
                                            359999, 359999, 359999, 359999, 359999};

// Marathon and rush rank higher scores first, and an equal score goes above the existing one, so
// 700 lands at 3. Sprint ranks lower times first, and an equal time goes below: 3000 passes 1000,
// 2000, 3000 and 3000 and lands at 5. That is also why 359999 on an empty table reaches only 11,
// while 359998 takes first place.
INSTANTIATE_TEST_SUITE_P(
    Tables, Ranking,
    ::testing::Values(RankCase{"marathon best", MARATHON, kPoints, 1000, 1},
                      RankCase{"marathon equal to 1st ranks above it", MARATHON, kPoints, 900, 1},
                      RankCase{"marathon equal to 3rd and 4th ranks above both", MARATHON, kPoints, 700, 3},
                      RankCase{"marathon between", MARATHON, kPoints, 450, 6},
                      RankCase{"marathon equal to 10th", MARATHON, kPoints, 50, 10},
                      RankCase{"marathon below 10th", MARATHON, kPoints, 49, 11},
                      RankCase{"marathon zero on an empty table", MARATHON, kNoPoints, 0, 1},
                      RankCase{"rush above 2nd", RUSH, kPoints, 850, 2},
                      RankCase{"rush beyond the signed range still compares unsigned", RUSH, kPoints, 0x80000000u, 1},
                      RankCase{"sprint best", SPRINT, kTimes, 999, 1},
                      RankCase{"sprint equal to 1st ranks below it", SPRINT, kTimes, 1000, 2},
                      RankCase{"sprint equal to 3rd and 4th ranks below both", SPRINT, kTimes, 3000, 5},
                      RankCase{"sprint equal to 10th", SPRINT, kTimes, 9500, 11},
                      RankCase{"sprint an hour on an empty table", SPRINT, kNoTimes, 359999, 11},
                      RankCase{"sprint on an empty table", SPRINT, kNoTimes, 359998, 1}));

// In these two modes ProcessScore returns false and sets rank to 11 without looking at a table.
TEST(RankingOutsideTheTables, PracticeAndTutorialNeverPlace) {
  for (const int32_t mode : {PRACTICE, TUTORIAL}) {
    gGameMode = mode;
    int32_t rank = 0;
    EXPECT_FALSE(ProcessScore(rank)) << mode;
    EXPECT_EQ(rank, 11) << mode;
  }
}

}  // namespace
