// The title screen: its song, its buttons, a game from it and back, and the way out.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "DazoRuza/MainState.h"
#include "DazoRuza/ScreenLoop.h"
#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/Picture.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;

namespace {

// The centre of title button k.
constexpr int32_t kButtonX = 350;
constexpr int32_t ButtonY(int32_t k) { return 290 + 80 * (k - 1); }

class ScreenLoopTest : public ::testing::Test {
 protected:
  void Click(GameWorld& world, uint64_t ms, int32_t button) {
    world.platform.At(ms, [&world, button] {
      world.platform.MoveMouse(kButtonX, ButtonY(button));
      world.platform.Left(true);
    });
    world.platform.At(ms + 50, [&world] { world.platform.Left(false); });
  }
};

TEST_F(ScreenLoopTest, QuitEndsTheLoopWithTheTitleSongPlaying) {
  GameWorld world;
  world.platform.SetTimeLimit(60 * 1000);
  Click(world, 500, 5);
  DazoRuza::RunTitleScreen();

  EXPECT_GE(world.platform.Elapsed(), 500U);
  EXPECT_LT(world.platform.Elapsed(), 700U);
  const auto title = world.audio.SongFrom("sound/korvex_titlescreen.mid");
  EXPECT_EQ(world.audio.CurrentSong(), title);
  EXPECT_EQ(world.audio.SongState(title).plays, 1U);
  EXPECT_TRUE(world.audio.SongState(title).looping);
  EXPECT_EQ(world.audio.SongState(title).volume, 40U);
}

TEST_F(ScreenLoopTest, WithMusicOffNoSongStarts) {
  GameWorld world({.mode = MARATHON, .sound = 3, .music = 1});
  world.platform.SetTimeLimit(60 * 1000);
  Click(world, 300, 5);
  DazoRuza::RunTitleScreen();
  EXPECT_EQ(world.audio.Count(Music::FakeAudio::Op::PlaySong), 0U);
}

TEST_F(ScreenLoopTest, TitleShowsItsPictureAndFiveButtonsWithTheFocusOnPlay) {
  GameWorld world;
  world.platform.SetTimeLimit(60 * 1000);
  std::vector<uint32_t> shown;
  world.platform.At(200,
                    [&shown] { shown = ReadBlock(0, 0, RozoRuzavaZed::PICTURE_WIDTH, RozoRuzavaZed::PICTURE_HEIGHT); });
  Click(world, 300, 5);
  DazoRuza::RunTitleScreen();

  ClearBuffer();
  Dovorud::DrawBitmap(gBMP_titlescreen, 1, 1);
  for (int32_t k = 1; k <= 5; ++k) {
    Dovorud::DrawBitmap(gBMP_button[k][k == 1 ? 1 : 0], 225, 260 + 80 * (k - 1));
  }
  EXPECT_EQ(shown, ReadBlock(0, 0, RozoRuzavaZed::PICTURE_WIDTH, RozoRuzavaZed::PICTURE_HEIGHT));
}

TEST_F(ScreenLoopTest, AGameLeftWithEscapeReturnsToTheTitleAndItsSong) {
  GameWorld world({.mode = SPRINT, .sound = 3, .music = 3});
  world.platform.SetTimeLimit(60 * 1000);
  Click(world, 200, 1);
  world.platform.At(5000, [&world] { world.platform.Hold(Dovorud::VK_ESCAPE); });
  world.platform.At(5100, [&world] { world.platform.Release(Dovorud::VK_ESCAPE); });
  Click(world, 5500, 5);
  const std::string table = world.folder.Read("highscores");
  DazoRuza::RunTitleScreen();

  EXPECT_FALSE(DazoRuza::pressed_escape);
  const auto title = world.audio.SongFrom("sound/korvex_titlescreen.mid");
  const auto game = world.audio.SongFrom("sound/korvex_dance.mid");
  EXPECT_EQ(world.audio.SongState(game).plays, 1U);
  // Play stopped the title song; it starts again from the top back on the title.
  EXPECT_EQ(world.audio.SongState(title).plays, 2U);
  EXPECT_EQ(world.audio.CurrentSong(), title);
  // A sprint left with ESC has no time to enter.
  EXPECT_EQ(world.folder.Read("highscores"), table);
}

// The title screen with the keys: what each button shows, n normal, h hover, p pressed, ? none
// of them, read from the buffer.
class TitleKeysTest : public ScreenLoopTest {
 protected:
  using Looks = std::array<std::vector<uint32_t>, 3>;

  void SetUp() override {
    world.platform.SetTimeLimit(60 * 1000);
    for (int32_t k = 1; k <= 5; ++k) {
      for (int32_t look = 0; look < 3; ++look) {
        looks[static_cast<size_t>(k - 1)][static_cast<size_t>(look)] =
            PictureAlone(gBMP_button[k][look], 225, ButtonTop(k), 250, 60);
      }
    }
  }

  static constexpr int32_t ButtonTop(int32_t k) { return 260 + 80 * (k - 1); }

  std::string Shown() const {
    std::string shown;
    for (int32_t k = 1; k <= 5; ++k) {
      const std::vector<uint32_t> block = ReadBlock(225, ButtonTop(k), 250, 60);
      const Looks& button = looks[static_cast<size_t>(k - 1)];
      shown += block == button[0] ? 'n' : block == button[1] ? 'h' : block == button[2] ? 'p' : '?';
    }
    return shown;
  }

  // Notes what the buttons show at ms.
  void Look(uint64_t ms) {
    world.platform.At(ms, [this] { seen.push_back(Shown()); });
  }

  GameWorld world;
  std::array<Looks, 5> looks;
  std::vector<std::string> seen;
};

TEST_F(TitleKeysTest, DownTabUpAndShiftTabMoveTheFocusInScreenOrderAndWrap) {
  const std::pair<std::vector<uint32_t>, std::string> steps[] = {
      {{}, "hnnnn"},
      {{Dovorud::VK_DOWN}, "nhnnn"},
      {{Dovorud::VK_TAB}, "nnhnn"},
      {{Dovorud::VK_DOWN, Dovorud::VK_DOWN}, "nnnnh"},
      {{Dovorud::VK_DOWN}, "hnnnn"},
      {{Dovorud::VK_UP}, "nnnnh"},
      {{Dovorud::VK_UP}, "nnnhn"},
      {{Dovorud::VK_TAB}, "nnnnh"},
      {{Dovorud::VK_TAB}, "hnnnn"},
  };
  uint64_t t = 100;
  std::vector<std::string> expected;
  for (const auto& [keys, shown] : steps) {
    for (const uint32_t key : keys) {
      world.platform.Tap(t, key);
      t += 100;
    }
    Look(t);
    expected.push_back(shown);
    t += 100;
  }
  // Shift+Tab goes back, round to QUIT, and Enter quits.
  world.platform.At(t, [this] { world.platform.Hold(Dovorud::VK_SHIFT); });
  world.platform.Tap(t + 20, Dovorud::VK_TAB);
  world.platform.At(t + 100, [this] { world.platform.Release(Dovorud::VK_SHIFT); });
  Look(t + 150);
  expected.emplace_back("nnnnh");
  world.platform.Tap(t + 200, Dovorud::VK_RETURN);
  Look(t + 260);
  expected.emplace_back("nnnnp");
  DazoRuza::RunTitleScreen();

  EXPECT_EQ(seen, expected);
  // The press shows for its 100 ms, then the loop ends as the quit button's click ends it.
  EXPECT_GE(world.platform.Elapsed(), t + 300);
  EXPECT_LT(world.platform.Elapsed(), t + 330);
}

TEST_F(TitleKeysTest, SpaceActivatesAsAClickDoesAndTheFocusIsBackOnPlayAfterwards) {
  world.platform.Tap(100, Dovorud::VK_DOWN);
  world.platform.Tap(200, Dovorud::VK_DOWN);
  world.platform.Tap(300, Dovorud::VK_SPACE);
  Look(350);  // pressed, for 100 ms
  std::vector<uint32_t> options;
  world.platform.At(600, [&] { options = ReadBlock(70, 280, 100, 40); });
  world.platform.Tap(700, Dovorud::VK_ESCAPE);  // leaves the options screen
  Look(1000);
  world.platform.Tap(1100, Dovorud::VK_UP);
  world.platform.Tap(1200, Dovorud::VK_RETURN);
  DazoRuza::RunTitleScreen();

  EXPECT_EQ(seen, (std::vector<std::string>{"nnpnn", "hnnnn"}));
  Dovorud::DrawBitmap(gBMP_titlescreen, 1, 1);
  Dovorud::DrawMaskBitmap(gBMP_mode, gBMP_modemask, 70, 280);
  EXPECT_EQ(options, ReadBlock(70, 280, 100, 40)) << "the options screen's caption";
}

TEST_F(TitleKeysTest, TheFocusFollowsTheMovingPointerAndKeysMoveItOnFromThere) {
  world.platform.At(100, [this] { world.platform.MoveMouse(350, 450); });  // over OPTIONS
  Look(150);
  world.platform.Tap(200, Dovorud::VK_DOWN);
  Look(300);
  Look(600);  // the pointer rests on OPTIONS: the focus stays
  world.platform.At(700, [this] { world.platform.MoveMouse(300, 460); });  // moves, still on OPTIONS
  Look(750);
  world.platform.At(800, [this] { world.platform.MoveMouse(100, 100); });  // off every button
  Look(850);
  world.platform.Tap(900, Dovorud::VK_UP);
  Look(1000);
  Click(world, 1100, 5);  // a click counts where the pointer is, wherever the focus
  DazoRuza::RunTitleScreen();

  EXPECT_EQ(seen, (std::vector<std::string>{"nnhnn", "nnnhn", "nnnhn", "nnhnn", "nnhnn", "nhnnn"}));
  EXPECT_LT(world.platform.Elapsed(), 1300U);
}

// Keys pressed during a game, and the one that ended it, are no presses for the title.
TEST_F(TitleKeysTest, PressesMadeElsewhereDoNotMoveTheFocus) {
  gGameMode = PRACTICE;
  world.platform.Tap(100, Dovorud::VK_RETURN);
  world.platform.Tap(1000, Dovorud::VK_DOWN);
  world.platform.Tap(1100, Dovorud::VK_TAB);
  world.platform.At(1500, [this] { world.platform.Hold(Dovorud::VK_ESCAPE); });
  Look(1600);
  world.platform.At(1700, [this] { world.platform.Release(Dovorud::VK_ESCAPE); });
  world.platform.Tap(1800, Dovorud::VK_UP);
  world.platform.Tap(1900, Dovorud::VK_RETURN);
  DazoRuza::RunTitleScreen();

  EXPECT_EQ(seen, std::vector<std::string>{"hnnnn"});
  EXPECT_LT(world.platform.Elapsed(), 2100U) << "quit from the focus on PLAY, one step up";
}

}  // namespace
