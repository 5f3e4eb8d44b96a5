// Closing the window ends the game, but keeps what the player did on the screen it was closed
// on: the options as they stand, as BACK keeps them, and a placed result, announced or being
// named, with the letters typed so far.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "Dovorud/Platform.h"
#include "HighscoreEntries.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/HighscoreScreens.h"
#include "RozoRuzavaZed/screens/Options.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;

namespace {

constexpr uint64_t kNameEntryStarts = 2000;

struct CloseOn {
  const char* what;
  // Scripts the player up to the close at closeMs, then runs the screen.
  std::function<void(VirtualPlatform&)> play;
  uint64_t closeMs;
  const char* file;
  std::string expected;
  friend void PrintTo(const CloseOn& c, std::ostream* out) { *out << c.what; }
};

class WindowCloseDeathTest : public ::testing::TestWithParam<CloseOn> {};

TEST_P(WindowCloseDeathTest, EndsTheGameAndTheFileHoldsWhatThePlayerDid) {
  // The game ends in a child of the test, which shares the test's folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  const CloseOn& c = GetParam();
  World world;
  gGameMode = MARATHON;
  gScore = 500;
  const std::string before = world.folder.Read(c.file);
  EXPECT_EXIT(
      {
        world.platform.At(c.closeMs, [] { Dovorud::InputWindowClosed(); });
        world.platform.SetTimeLimit(c.closeMs + 1000);
        c.play(world.platform);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(world.folder.Read(c.file), c.expected) << "before: " << before;
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowCloseDeathTest,
                         ::testing::Values(CloseOn{"Options",
                                                   [](VirtualPlatform& p) {
                                                     // Marathon one step on to the rush; the music row, one step down.
                                                     p.Tap(100, Dovorud::VK_RIGHT);
                                                     p.Tap(200, Dovorud::VK_DOWN);
                                                     p.Tap(300, Dovorud::VK_LEFT);
                                                     LoopOptions();
                                                   },
                                                   500, "settings",
                                                   " 2 Game Mode\r\n 3 Sound Volume\r\n 2 Music Volume\r\n"},
                                           CloseOn{"Announcement", [](VirtualPlatform&) { CheckHighscore(); }, 1000,
                                                   "highscores", TablesWithFirst("   500 N/A")},
                                           CloseOn{"NameEntry",
                                                   [](VirtualPlatform& p) {
                                                     p.Tap(kNameEntryStarts + 50, 'B');
                                                     p.Tap(kNameEntryStarts + 150, 'O');
                                                     // Offered, not taken.
                                                     p.Tap(kNameEntryStarts + 250, Dovorud::VK_UP);
                                                     CheckHighscore();
                                                   },
                                                   kNameEntryStarts + 400, "highscores", TablesWithFirst("   500 BO")}),
                         [](const ::testing::TestParamInfo<CloseOn>& test) { return test.param.what; });

}  // namespace
