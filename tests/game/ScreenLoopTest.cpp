// The title screen: its song, its buttons, a game from it and back, and the way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DazoRuza/MainState.h"
#include "DazoRuza/ScreenLoop.h"
#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"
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

TEST_F(ScreenLoopTest, TitleShowsItsPictureAndFiveButtons) {
  GameWorld world;
  world.platform.SetTimeLimit(60 * 1000);
  std::vector<uint32_t> shown;
  world.platform.At(200, [&shown] { shown = ReadBlock(0, 0, 700, 750); });
  Click(world, 300, 5);
  DazoRuza::RunTitleScreen();

  ClearBuffer();
  Dovorud::DrawBitmap(gBMP_titlescreen, 1, 1);
  for (int32_t k = 1; k <= 5; ++k) {
    Dovorud::DrawBitmap(gBMP_button[k][0], 225, 260 + 80 * (k - 1));
  }
  EXPECT_EQ(shown, ReadBlock(0, 0, 700, 750));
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

}  // namespace
