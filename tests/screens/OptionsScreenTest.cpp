// The options screen in virtual time: arrows step and wrap the settings, the title song
// follows the music level, and leaving with the back button writes "settings".
#include <gtest/gtest.h>

#include <cstdint>

#include "Music/Music.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Options.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;

namespace {

// A click of 50 ms at (x, y) starting at ms: long enough for one pass, short of a repeat.
void ClickAt(VirtualPlatform& platform, uint64_t ms, int32_t x, int32_t y) {
  platform.At(ms, [&platform, x, y] {
    platform.MoveMouse(x, y);
    platform.Left(true);
  });
  platform.At(ms + 50, [&platform] { platform.Left(false); });
}

constexpr int32_t kLeftX = 323, kRightX = 623;
constexpr int32_t RowY(int32_t row) { return 351 + 80 * (row - 1); }  // mode, music, sound
constexpr int32_t kBackX = 350, kBackY = 630;

TEST(OptionsScreen, ArrowsWrapBothWaysAndLeavingWritesTheFile) {
  GameWorld world({.mode = 4, .sound = 2, .music = 1});
  ClickAt(world.platform, 100, kRightX, RowY(1));  // practice -> marathon
  ClickAt(world.platform, 500, kLeftX, RowY(2));   // music off -> high
  ClickAt(world.platform, 900, kLeftX, RowY(3));   // sound low -> off
  ClickAt(world.platform, 1300, kLeftX, RowY(3));  // sound off -> high
  bool writtenTooSoon = false;
  world.platform.At(1700, [&] { writtenTooSoon = world.folder.Read("settings").starts_with(" 1"); });
  ClickAt(world.platform, 1800, kBackX, kBackY);
  world.platform.SetTimeLimit(5000);
  LoopOptions();
  EXPECT_EQ(gGameMode, MARATHON);
  EXPECT_EQ(gMusicCheck, 4);
  EXPECT_EQ(gSoundCheck, 4);
  EXPECT_FALSE(writtenTooSoon) << "the file is written only when the screen is left";
  EXPECT_EQ(world.folder.Read("settings"), " 1 Game Mode\r\n 4 Sound Volume\r\n 4 Music Volume\r\n");
}

TEST(OptionsScreen, LeavingWithoutChangesStillRewritesTheFile) {
  GameWorld world({.mode = 3, .sound = 1, .music = 2});
  world.folder.Write("settings", "3 Game Mode\r\n1 Sound Volume\r\n2 Music Volume\r\n");
  ClickAt(world.platform, 100, kBackX, kBackY);
  world.platform.SetTimeLimit(2000);
  LoopOptions();
  EXPECT_EQ(world.folder.Read("settings"), " 3 Game Mode\r\n 1 Sound Volume\r\n 2 Music Volume\r\n");
}

TEST(OptionsScreen, HeldArrowRepeatsAboutEveryTwoHundredMs) {
  GameWorld world({.mode = 1, .sound = 3, .music = 3});
  world.platform.At(100, [&] {
    world.platform.MoveMouse(kRightX, RowY(1));
    world.platform.Left(true);
  });
  world.platform.At(1050, [&] { world.platform.Left(false); });  // steps at 100, 305, ... 920
  ClickAt(world.platform, 1500, kBackX, kBackY);
  world.platform.SetTimeLimit(3000);
  LoopOptions();
  EXPECT_EQ(gGameMode, 2) << "five steps from marathon come round to three-minute rush";
}

TEST(OptionsScreen, TitleSongVolumeFollowsTheMusicLevelWhileOpen) {
  GameWorld world({.mode = 1, .sound = 3, .music = 3});
  const auto title = world.audio.SongFrom("sound/korvex_titlescreen.mid");
  ASSERT_NE(title, 0);
  Music::PlaySong(gMID[1], true);
  std::vector<int64_t> volumes;
  world.platform.OnEveryWait([&] {
    for (auto it = world.audio.calls.rbegin(); it != world.audio.calls.rend(); ++it) {
      if (it->op == Music::FakeAudio::Op::SetSongVolume && it->target == title) {
        if (volumes.empty() || volumes.back() != it->value) volumes.push_back(it->value);
        break;
      }
    }
  });
  ClickAt(world.platform, 100, kRightX, RowY(2));  // medium -> high
  ClickAt(world.platform, 500, kRightX, RowY(2));  // high -> off
  ClickAt(world.platform, 900, kBackX, kBackY);
  world.platform.SetTimeLimit(3000);
  LoopOptions();
  EXPECT_EQ(volumes, (std::vector<int64_t>{40, 60, 0}));
  EXPECT_TRUE(world.audio.SongAudible(title)) << "music off keeps the song playing, silent";
}

}  // namespace
