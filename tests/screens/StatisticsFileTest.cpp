// The "statistics" file: finished games add up in each mode's totals, the last hundred results
// are kept, games another copy of the game saved meanwhile stay, and a damaged file is kept
// aside with what could be read of it carried on.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "RozoRuzavaZed/screens/Statistics.h"
#include "support/TempFolder.h"

using namespace RozoRuzavaZed;

namespace {

struct Game {
  int32_t mode;
  GameTally tally;
  GameResult result;
};

const std::vector<Game> kGames = {
    {MARATHON, {12000, {2, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}, {1500, "2026-12-12 10:00"}},
    {SPRINT, {9050, {5, 1, 1, 1, 1, 1, 1}, {4, 2, 0, 0, 0}}, {9050, "2026-12-12 10:05"}},
    {MARATHON, {13410, {0, 3, 0, 0, 0, 1, 0}, {0, 1, 1, 0, 0}}, {4200, "2026-12-12 10:10"}},
    {SPRINT, {8000, {4, 2, 0, 1, 1, 1, 1}, {2, 1, 1, 0, 0}}, {8000, "2026-12-13 09:00"}},
    {SPRINT, {8800, {3, 3, 0, 1, 1, 1, 1}, {6, 0, 0, 0, 0}}, {8800, "2026-12-13 09:30"}},
};

// Worked out by hand from kGames: rush had no game, so it has no lines; the best sprint is the
// shortest time, and the average is rounded down (25850 / 3 = 8616.67).
const std::string kTotals =
    "marathon\n"
    "games 2\n"
    "played 25410\n"
    "blocks 2 3 1 0 0 1 0\n"
    "lines 1 1 1 0 0\n"
    "sum 5700\n"
    "best 4200\n"
    "result 2026-12-12 10:00 1500\n"
    "result 2026-12-12 10:10 4200\n"
    "sprint\n"
    "games 3\n"
    "played 25850\n"
    "blocks 12 6 1 3 3 3 3\n"
    "lines 12 3 1 0 0\n"
    "sum 25850\n"
    "best 8000\n"
    "result 2026-12-12 10:05 9050\n"
    "result 2026-12-13 09:00 8000\n"
    "result 2026-12-13 09:30 8800\n";

TEST(StatisticsFile, FinishedGamesAddUpInTheirModesTotals) {
  WorkingFolder folder;
  for (const Game& game : kGames) SaveFinishedGame(game.mode, game.tally, game.result);
  EXPECT_EQ(folder.Read("statistics"), kTotals);

  const Statistics read = LoadStatistics();
  EXPECT_EQ(read[0].games, 2U);
  EXPECT_EQ(AverageResult(read[0]), 2850U);
  EXPECT_EQ(read[1].games, 0U);
  EXPECT_EQ(AverageResult(read[1]), 0U);
  EXPECT_EQ(AverageResult(read[2]), 8616U);
  EXPECT_EQ(StatisticsText(read), kTotals) << "read back as written";
  EXPECT_FALSE(std::filesystem::exists("statistics.damaged"));
}

TEST(StatisticsFile, KeepsTheLastHundredResultsWhileTheTotalsCountEveryGame) {
  Statistics statistics;
  for (uint32_t n = 1; n <= 105; ++n) AddGame(statistics, RUSH, {.hundredthsPlayed = 18000}, {n, "2026-12-12 10:00"});
  const ModeStatistics& rush = statistics[1];
  ASSERT_EQ(rush.last.size(), 100U);
  EXPECT_EQ(rush.last.front().result, 6U) << "the first five fell out";
  EXPECT_EQ(rush.last.back().result, 105U);
  EXPECT_EQ(rush.games, 105U);
  EXPECT_EQ(rush.resultSum, 5565U);  // 105 * 106 / 2
  EXPECT_EQ(rush.hundredthsPlayed, 105U * 18000U);
  EXPECT_EQ(rush.best, 105U);

  Statistics read;
  EXPECT_TRUE(ReadStatisticsText(StatisticsText(statistics), read));
  EXPECT_EQ(read, statistics);
}

// Another copy of the game saved a game after this one started: it stays.
TEST(StatisticsFile, AGameAnotherCopySavedStays) {
  WorkingFolder folder;
  SaveFinishedGame(MARATHON, {}, {1000, "2026-12-12 10:00"});
  folder.Write("statistics", folder.Read("statistics") +
                                 "rush\ngames 1\nplayed 18000\nblocks 0 0 0 0 0 0 0\nlines 0 0 0 0 0\nsum 700\n"
                                 "best 700\nresult 2026-12-12 10:01 700\n");
  SaveFinishedGame(MARATHON, {}, {2000, "2026-12-12 10:02"});
  const Statistics read = LoadStatistics();
  EXPECT_EQ(read[0].games, 2U);
  EXPECT_EQ(read[1].games, 1U);
  EXPECT_EQ(read[1].last, (std::vector<GameResult>{{700, "2026-12-12 10:01"}}));
}

struct Damaged {
  const char* what;
  std::string text;
  uint32_t marathonGames;  // read of it, before the game saved
  friend void PrintTo(const Damaged& c, std::ostream* out) { *out << c.what; }
};

class DamagedStatistics : public ::testing::TestWithParam<Damaged> {};

// What can be read is carried on, the file as it was is kept aside, and the game is added.
TEST_P(DamagedStatistics, IsKeptAsideAndWhatCouldBeReadGoesOn) {
  const Damaged& c = GetParam();
  WorkingFolder folder;
  folder.Write("statistics", c.text);
  ::testing::internal::CaptureStderr();
  SaveFinishedGame(MARATHON, {}, {10, "2026-12-12 10:00"});
  const std::string console = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(folder.Read("statistics.damaged"), c.text);
  EXPECT_NE(console.find("\"statistics.damaged\""), std::string::npos) << console;
  EXPECT_EQ(LoadStatistics()[0].games, c.marathonGames + 1);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStatistics,
                         ::testing::Values(Damaged{"a line before any mode", "games 3\n", 0},
                                           Damaged{"an unknown mode", "zen\ngames 3\n", 0},
                                           Damaged{"letters for a number", "marathon\ngames 3x\nsum 40\n", 0},
                                           Damaged{"a number too large", "marathon\ngames 3\nbest 99999999999\n", 3},
                                           Damaged{"too few colours", "marathon\ngames 2\nblocks 1 2 3\n", 2},
                                           Damaged{"a date of another form",
                                                   "marathon\ngames 1\nresult 12/12/2026 10:00 40\n", 1},
                                           Damaged{"binary", std::string("marathon\ngames 1\n\0\x01\xFF\n", 20), 1}),
                         [](const auto& test) {
                           std::string name = test.param.what;
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
