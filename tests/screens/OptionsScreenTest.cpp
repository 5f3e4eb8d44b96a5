// The options screen in virtual time: arrows step and wrap the settings and the symbols switch,
// the title song follows the music level, and leaving with the back button writes "settings" and
// "preferences"; the keys move a focus over the rows and BACK, step the focused row and leave.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Music/Music.h"
#include "Pixels.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Buttons.h"
#include "RozoRuzavaZed/screens/Options.h"
#include "RozoRuzavaZed/screens/Preferences.h"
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
constexpr int32_t RowY(int32_t row) { return 311 + 80 * (row - 1); }  // mode, music, sound, symbols
constexpr int32_t kBackX = 350, kBackY = 710;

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

// The symbols row opens on the switch as the start-up read it from "preferences", steps both
// ways and wraps, and leaving writes the choice there, where the next start reads it.
TEST(OptionsScreen, SymbolsRowSwitchesAndLeavingWritesPreferences) {
  GameWorld world({.symbols = true});
  constexpr Rect kSwitch{350, 515, 250, 60};
  const std::vector<uint32_t> on = LookOf(gBMP_switch[2], 0, kSwitch);
  const std::vector<uint32_t> off = LookOf(gBMP_switch[1], 0, kSwitch);
  ASSERT_NE(on, off);
  std::vector<std::vector<uint32_t>> shown;
  for (const uint64_t ms : {50u, 400u, 800u, 1200u}) world.platform.At(ms, [&] { shown.push_back(Region(kSwitch)); });
  ClickAt(world.platform, 100, kRightX, RowY(4));  // on -> off, wrapping
  ClickAt(world.platform, 500, kRightX, RowY(4));  // off -> on
  ClickAt(world.platform, 900, kLeftX, RowY(4));   // on -> off
  ClickAt(world.platform, 1300, kBackX, kBackY);
  world.platform.SetTimeLimit(3000);
  LoopOptions();
  EXPECT_EQ(shown, (std::vector<std::vector<uint32_t>>{on, off, on, off}));
  EXPECT_FALSE(gSymbols);
  EXPECT_TRUE(world.folder.Read("preferences").starts_with("symbols = off\n"));
  EXPECT_EQ(world.folder.Read("settings"), " 1 Game Mode\r\n 3 Sound Volume\r\n 3 Music Volume\r\n")
      << "the settings file stays three lines";

  gSymbols = true;
  EXPECT_TRUE(RdPreferences()) << "the next start reads the file whole";
  EXPECT_FALSE(gSymbols);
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

// With the keys: which rows and whether BACK show the focus, as 'h' (hover look) or 'n'.
class OptionsKeys : public ::testing::Test {
 protected:
  static constexpr Rect Arrow(int32_t row, int32_t side) {
    return {310 + 300 * (side - 1), 290 + 80 * (row - 1), 26, 32};
  }
  static constexpr Rect kChange{350, 595, 250, 60};
  static constexpr Rect kBack{225, 680, 250, 60};

  void SetUp() override {
    world.platform.SetTimeLimit(10000);
    for (int32_t look = 0; look < 2; ++look) {
      Dovorud::DrawBitmap(gBMP_titlescreen, 1, 1);
      for (int32_t row = 1; row <= kRows; ++row) {
        for (int32_t side = 1; side <= 2; ++side) {
          const auto& pictures = gBMP_arrow[side];
          const Rect at = Arrow(row, side);
          Dovorud::DrawMaskBitmap(pictures[2 * look], pictures[2 * look + 1], at.x, at.y);
          arrows[Index(look)][Index(row - 1)][Index(side - 1)] = Region(at);
        }
      }
      change[Index(look)] = LookOf(gBMP_button[kChangeButton][look], 0, kChange);
      back[Index(look)] = LookOf(gBMP_button[kBackButton][look], 0, kBack);
    }
  }

  std::string Focus() const {
    std::string focus;
    for (int32_t row = 1; row <= kRows; ++row) {
      char shown = '?';
      for (int32_t look = 0; look < 2; ++look) {
        const auto& expected = arrows[Index(look)][Index(row - 1)];
        if (Region(Arrow(row, 1)) == expected[0] && Region(Arrow(row, 2)) == expected[1]) {
          shown = look == 0 ? 'n' : 'h';
        }
      }
      focus += shown;
    }
    for (const auto& [at, looks] : {std::pair{kChange, &change}, std::pair{kBack, &back}}) {
      const std::vector<uint32_t> button = Region(at);
      focus += button == (*looks)[0] ? 'n' : button == (*looks)[1] ? 'h' : '?';
    }
    return focus;
  }

  void Look(uint64_t ms) {
    world.platform.At(ms, [this] { seen.push_back(Focus()); });
  }

  GameWorld world{{.mode = 1, .sound = 3, .music = 3}};
  static size_t Index(int32_t i) { return static_cast<size_t>(i); }

  static constexpr int32_t kRows = 4;
  std::array<std::array<std::array<std::vector<uint32_t>, 2>, kRows>, 2> arrows;  // [normal, hover][row][left, right]
  std::array<std::vector<uint32_t>, 2> change;
  std::array<std::vector<uint32_t>, 2> back;
  std::vector<std::string> seen;
};

TEST_F(OptionsKeys, UpAndDownMoveOverTheRowsAndBackWhereLeftAndRightStepTheRow) {
  const std::vector<std::pair<uint32_t, std::string>> steps{
      {0, "hnnnnn"},
      {Dovorud::VK_RIGHT, "hnnnnn"},  // mode: marathon to rush
      {Dovorud::VK_DOWN, "nhnnnn"},
      {Dovorud::VK_LEFT, "nhnnnn"},  // music: medium to low
      {Dovorud::VK_TAB, "nnhnnn"},
      {Dovorud::VK_RIGHT, "nnhnnn"},  // sound: medium to high
      {Dovorud::VK_RIGHT, "nnhnnn"},  // high to off
      {Dovorud::VK_DOWN, "nnnhnn"},
      {Dovorud::VK_RIGHT, "nnnhnn"},  // symbols: off to on
      {Dovorud::VK_DOWN, "nnnnhn"},
      {Dovorud::VK_RIGHT, "nnnnhn"},  // nothing on the controls' button
      {Dovorud::VK_DOWN, "nnnnnh"},
      {Dovorud::VK_RIGHT, "nnnnnh"},  // nothing on BACK
      {Dovorud::VK_DOWN, "hnnnnn"},
      {Dovorud::VK_RETURN, "hnnnnn"},  // nothing on a row
      {Dovorud::VK_UP, "nnnnnh"},
  };
  uint64_t t = 100;
  std::vector<std::string> expected;
  for (const auto& [key, focus] : steps) {
    if (key != 0) world.platform.Tap(t, key);
    Look(t + 250);
    expected.push_back(focus);
    t += 300;
  }
  world.platform.Tap(t, Dovorud::VK_SPACE);
  std::vector<uint32_t> pressed;
  world.platform.At(t + 50, [&] { pressed = Region(kBack); });
  LoopOptions();

  EXPECT_EQ(seen, expected);
  EXPECT_EQ(pressed, LookOf(gBMP_button[kBackButton][2], 0, kBack)) << "Space presses BACK as a click does";
  EXPECT_GE(world.platform.Elapsed(), t + 200) << "its 100 ms pressed, then the 100 ms of leaving";
  EXPECT_LT(world.platform.Elapsed(), t + 250);
  EXPECT_EQ(world.folder.Read("settings"), " 2 Game Mode\r\n 1 Sound Volume\r\n 2 Music Volume\r\n");
  EXPECT_TRUE(world.folder.Read("preferences").starts_with("symbols = on\n"));
}

TEST_F(OptionsKeys, EscapeLeavesFromAnyRowAndWritesTheFile) {
  world.platform.Tap(100, Dovorud::VK_DOWN);
  world.platform.Tap(200, Dovorud::VK_RIGHT);  // music: medium to high
  world.platform.Tap(500, Dovorud::VK_ESCAPE);
  LoopOptions();
  EXPECT_LT(world.platform.Elapsed(), 700U);
  EXPECT_EQ(world.folder.Read("settings"), " 1 Game Mode\r\n 3 Sound Volume\r\n 4 Music Volume\r\n");
}

// The keyboard repeats a held key; the row steps about every 200 ms as with a held arrow, and
// stops when the key is let go, however many repeats were still waiting.
TEST_F(OptionsKeys, AHeldKeyStepsWhileItRepeatsAndNotAfter) {
  world.platform.At(100, [this] { world.platform.Hold(Dovorud::VK_RIGHT); });
  for (uint64_t repeat = 140; repeat < 1000; repeat += 40) {
    world.platform.At(repeat, [this] { world.platform.Hold(Dovorud::VK_RIGHT); });
  }
  world.platform.At(1000, [this] { world.platform.Release(Dovorud::VK_RIGHT); });
  world.platform.Tap(1500, Dovorud::VK_ESCAPE);
  LoopOptions();
  EXPECT_EQ(gGameMode, 2) << "five steps, at 100, 305, 510, 715 and 920 ms, from marathon to rush";
}

TEST_F(OptionsKeys, TheFocusFollowsThePointerOntoARowOrBack) {
  world.platform.At(100, [this] { world.platform.MoveMouse(323, 471); });  // sound, left arrow
  Look(150);
  world.platform.Tap(200, Dovorud::VK_RIGHT);                              // sound: medium to high
  world.platform.At(600, [this] { world.platform.MoveMouse(300, 710); });  // BACK
  Look(650);
  world.platform.Tap(700, Dovorud::VK_RETURN);
  LoopOptions();
  EXPECT_EQ(seen, (std::vector<std::string>{"nnhnnn", "nnnnnh"}));
  EXPECT_EQ(gSoundCheck, 4);
  EXPECT_LT(world.platform.Elapsed(), 950U);
}

}  // namespace
