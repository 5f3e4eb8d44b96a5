// The statistics pages behind the highscore tables: Left and Right step on from the three tables
// to one page per mode and round again; a mode with games shows its chart, one without a word
// of welcome and no chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/HighscoreScreens.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;

namespace {

constexpr uint32_t kPoint = 0x00FFFF;  // the chart's yellow
constexpr uint32_t kPanel = 0x2D2D2D;

uint32_t PixelAt(int32_t x, int32_t y) { return ReadBlock(x, y, 1, 1)[0]; }

// Two marathons, 1000 and 2000: the chart's first point stands 1000 * 175 / 2000 = 87 above its
// bottom line at y 600, the second at the top, 425.
const char* const kTwoMarathons =
    "marathon\ngames 2\nplayed 24000\nblocks 1 0 0 0 0 0 0\nlines 1 0 0 0 0\nsum 3000\nbest 2000\n"
    "result 2026-12-12 10:00 1000\nresult 2026-12-12 10:05 2000\n";

// What a page shows where the chart would be: its first two points and its left edge (x 74).
struct Look {
  uint32_t first, second, edge;
  friend bool operator==(const Look&, const Look&) = default;
};

Look LookNow() { return {PixelAt(80, 513), PixelAt(91, 425), PixelAt(74, 500)}; }

TEST(StatisticsPages, FollowTheTablesOneWayAndComeBeforeThemTheOther) {
  GameWorld world;
  world.folder.Write("statistics", kTwoMarathons);
  gGameMode = MARATHON;
  std::vector<Look> seen;
  uint64_t t = 100;
  // Right: rush, sprint, the marathon's page, the rush's page; Left back to the marathon's page;
  // from the marathon table, Left comes round to the sprint's page.
  for (const uint32_t key :
       {Dovorud::VK_RIGHT, Dovorud::VK_RIGHT, Dovorud::VK_RIGHT, Dovorud::VK_RIGHT, Dovorud::VK_LEFT, Dovorud::VK_LEFT,
        Dovorud::VK_LEFT, Dovorud::VK_LEFT, Dovorud::VK_LEFT}) {
    world.platform.Tap(t, key);
    t += 300;
  }
  world.platform.At(950, [&] { seen.push_back(LookNow()); });   // the marathon's page
  world.platform.At(1250, [&] { seen.push_back(LookNow()); });  // the rush's, no games yet
  world.platform.At(1550, [&] { seen.push_back(LookNow()); });  // the marathon's again
  world.platform.At(2750, [&] { seen.push_back(LookNow()); });  // the sprint's, no games yet
  world.platform.Tap(t, Dovorud::VK_ESCAPE);
  world.platform.SetTimeLimit(5000);
  LoopHighscores();

  const Look chart{kPoint, kPoint, 0x444444};
  const Look none{kPanel, kPanel, kPanel};
  EXPECT_EQ(seen, (std::vector<Look>{chart, none, chart, none}));
}

// Without a file, and with one of other modes only, the page welcomes instead of charting: text
// where the chart's top would be, no chart, and nothing where a table has its scores.
TEST(StatisticsPages, AModeWithoutGamesShowsAWelcome) {
  for (const char* file : {"", kTwoMarathons}) {
    GameWorld world;
    if (file[0] != '\0') world.folder.Write("statistics", file);
    gGameMode = RUSH;
    std::vector<uint32_t> welcome;
    std::vector<uint32_t> scores;
    Look chart{};
    world.platform.Tap(100, Dovorud::VK_LEFT);
    world.platform.Tap(400, Dovorud::VK_LEFT);
    world.platform.Tap(700, Dovorud::VK_LEFT);  // from rush round to the rush's page
    world.platform.At(950, [&] {
      welcome = ReadBlock(140, 400, 420, 90);
      scores = ReadBlock(580, 330, 50, 270);
      chart = LookNow();
    });
    world.platform.Tap(1000, Dovorud::VK_ESCAPE);
    world.platform.SetTimeLimit(3000);
    LoopHighscores();

    EXPECT_EQ(chart, (Look{kPanel, kPanel, kPanel})) << file;
    EXPECT_EQ(scores, std::vector<uint32_t>(scores.size(), kPanel)) << file;
    EXPECT_GT(std::count_if(welcome.begin(), welcome.end(), [](uint32_t p) { return p != kPanel; }), 500) << file;
  }
}

}  // namespace
