// After a game: the announcement and the name entry, typed or chosen with the arrows; the
// highscore screen and its tables, with the mouse and the keys; scores and times in small digits.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "HighscoreEntries.h"
#include "Pixels.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Buttons.h"
#include "RozoRuzavaZed/screens/HighscoreScreens.h"
#include "RozoRuzavaZed/screens/HighscoreTable.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;

namespace {

constexpr Rect kNamePanel{220, 430, 270, 60};
constexpr uint64_t kNameEntryStarts = 2000;

// Holds the keys together for 50 ms from ms on.
void Press(VirtualPlatform& platform, uint64_t ms, std::vector<uint32_t> keys) {
  platform.At(ms, [&platform, keys] {
    for (const uint32_t k : keys) platform.Hold(k);
  });
  platform.At(ms + 50, [&platform, keys] {
    for (const uint32_t k : keys) platform.Release(k);
  });
}

std::string FileLine(const std::string& text, int line) {
  std::size_t start = 0;
  for (int k = 1; k < line; ++k) start = text.find("\r\n", start) + 2;
  return text.substr(start, text.find("\r\n", start) - start);
}

struct Announcement {
  uint32_t best;  // entry 1 of the marathon table
  std::string_view title, marks;
  int32_t titleX, marksX;
  int32_t rank;
};

class HighscoreAnnouncement : public ::testing::TestWithParam<Announcement> {};

TEST_P(HighscoreAnnouncement, ShowsRankThenTakesAnEmptyNameAsNA) {
  const Announcement& a = GetParam();
  World world;
  gGameMode = MARATHON;
  SetEntry(gHighScores[MARATHON][1], "TOP", a.best);
  // As the game read it at its start.
  world.folder.Write("highscores", TablesWithFirst("   " + std::to_string(a.best) + " TOP"));
  gScore = 500;
  std::vector<uint32_t> shown;
  world.platform.At(1000, [&] { shown = Region(kNamePanel); });
  Press(world.platform, kNameEntryStarts + 50, {Dovorud::VK_RETURN});
  world.platform.SetTimeLimit(5000);
  CheckHighscore();
  EXPECT_EQ(shown, PanelText(kNamePanel, {{a.title, a.titleX, 438}, {a.marks, a.marksX, 462}}));
  EXPECT_EQ(HighscoreName(gHighScores[MARATHON][a.rank]), "N/A");
  EXPECT_EQ(gHighScores[MARATHON][a.rank].score, 500u);
  EXPECT_EQ(FileLine(world.folder.Read("highscores"), 1 + a.rank), "   500 N/A");
}

INSTANTIATE_TEST_SUITE_P(Ranks, HighscoreAnnouncement,
                         ::testing::Values(Announcement{400, "NEW RECORD", "!!!!!!!", 260, 310, 1},
                                           Announcement{500, "NEW RECORD", "!!!!!!!", 260, 310, 1},
                                           Announcement{900, "HIGHSCORE", "!!!!!", 270, 320, 2}));

TEST(NameEntry, LettersBackspaceAndEnter) {
  World world;
  gGameMode = MARATHON;
  gScore = 500;
  const uint64_t t = kNameEntryStarts + 50;
  Press(world.platform, t, {'B'});
  Press(world.platform, t + 250, {'O'});
  Press(world.platform, t + 500, {Dovorud::VK_BACK});
  Press(world.platform, t + 750, {'X'});
  std::vector<uint32_t> shown;
  world.platform.At(t + 900, [&] { shown = Region(kNamePanel); });
  Press(world.platform, t + 1000, {Dovorud::VK_RETURN});
  world.platform.SetTimeLimit(5000);
  CheckHighscore();
  EXPECT_EQ(shown, PanelText(kNamePanel, {{"ENTER NAME:", 265, 438}, {"BX", 310, 462}}));
  EXPECT_EQ(HighscoreName(gHighScores[MARATHON][1]), "BX");
  EXPECT_EQ(FileLine(world.folder.Read("highscores"), 2), "   500 BX");
}

// The entry takes the key presses as the keyboard gives them: a tap however short is a letter,
// a key held without the keyboard repeating it is one letter, and each repeat is one more.
TEST(NameEntry, EachPressIsOneLetterHoweverShortOrLong) {
  World world;
  gGameMode = SPRINT;
  gTimer = 4321;
  VirtualPlatform& p = world.platform;
  const uint64_t t = kNameEntryStarts + 50;
  // B goes down and up between two looks of the game.
  p.At(t, [&p] {
    p.Hold('B');
    p.Release('B');
  });
  p.At(t + 100, [&p] { p.Hold('O'); });
  p.At(t + 550, [&p] { p.Release('O'); });
  // Q, and two repeats of the keyboard (a key going down again while down): the fifth letter
  // ends the entry, and a third repeat is not taken.
  for (const uint64_t at : {t + 600, t + 700, t + 800, t + 900}) p.At(at, [&p] { p.Hold('Q'); });
  p.SetTimeLimit(5000);
  CheckHighscore();
  EXPECT_EQ(HighscoreName(gHighScores[SPRINT][1]), "BOQQQ");
  EXPECT_GE(p.Elapsed(), t + 800);
  EXPECT_LT(p.Elapsed(), t + 900);
  EXPECT_EQ(FileLine(world.folder.Read("highscores"), 22), "  4321 BOQQQ");
}

struct PressedTogether {
  std::vector<uint32_t> keys;  // pressed in this order at one moment, after a first letter Z
  std::string_view name;
};

class NameEntryOrder : public ::testing::TestWithParam<PressedTogether> {};

// Keys pressed at one moment are taken one after the other, in the order they went down.
TEST_P(NameEntryOrder, TakesKeysPressedTogetherInTheirOrder) {
  const PressedTogether& c = GetParam();
  World world;
  gGameMode = RUSH;
  gScore = 10;
  const uint64_t t = kNameEntryStarts + 50;
  Press(world.platform, t, {'Z'});
  Press(world.platform, t + 250, c.keys);
  Press(world.platform, t + 500, {Dovorud::VK_RETURN});
  world.platform.SetTimeLimit(5000);
  CheckHighscore();
  EXPECT_EQ(HighscoreName(gHighScores[RUSH][1]), c.name);
}

INSTANTIATE_TEST_SUITE_P(Keys, NameEntryOrder,
                         ::testing::Values(PressedTogether{{Dovorud::VK_BACK, 'C'}, "C"},
                                           PressedTogether{{'C', Dovorud::VK_BACK}, "Z"},
                                           PressedTogether{{Dovorud::VK_RETURN, 'A'}, "Z"},
                                           PressedTogether{{'M', 'D'}, "ZMD"}));

// Arcade style, for the arrows as for a pad's D-pad: Up and Down offer a letter at the cursor,
// Right takes it, Left deletes as Backspace does, Enter takes the letter on offer and ends.
TEST(NameEntry, UpAndDownOfferALetterThatRightOrEnterTakes) {
  World world;
  gGameMode = MARATHON;
  gScore = 500;
  const std::vector<std::vector<uint32_t>> keys{
      {Dovorud::VK_RIGHT},  // nothing on offer: nothing taken
      {Dovorud::VK_DOWN},   // Z
      {Dovorud::VK_RIGHT},  // "Z"
      {Dovorud::VK_UP},     // A
      {Dovorud::VK_RIGHT},  // "ZA"
      {Dovorud::VK_UP},     // A
      {Dovorud::VK_UP},     // B
      {Dovorud::VK_UP},     // C, shown below
      {Dovorud::VK_LEFT},   // "Z", and no letter on offer
      {'Q'},                // "ZQ"
      {Dovorud::VK_UP},     // A
      {Dovorud::VK_DOWN},   // Z
      {Dovorud::VK_DOWN},   // Y
      {Dovorud::VK_RETURN},
  };
  uint64_t t = kNameEntryStarts + 50;
  constexpr Rect kNameLine{300, 461, 180, 29};
  std::vector<uint32_t> offered;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    Press(world.platform, t, keys[k]);
    if (k == 7) world.platform.At(t + 150, [&] { offered = Region(kNameLine); });
    t += 250;
  }
  world.platform.SetTimeLimit(8000);
  CheckHighscore();

  EXPECT_EQ(HighscoreName(gHighScores[MARATHON][1]), "ZQY");
  EXPECT_EQ(FileLine(world.folder.Read("highscores"), 2), "   500 ZQY");
  // The letter on offer stands after the name, underlined. Letters step 18 pixels from x 310:
  // Z (17 wide) at 310, A (16) at 328, C (16) at 346; the line under C, in the cube's edge grey,
  // runs on row 486 from 346 to 3 short of the next letter's place, 361. The rest is the
  // panel's grey.
  const auto shown = [&](int32_t x, int32_t y) {
    return offered[static_cast<std::size_t>((y - kNameLine.y) * kNameLine.w + x - kNameLine.x)];
  };
  struct Letter {
    char c;
    int32_t x, width;
  };
  std::vector<bool> letterColumn(kNameLine.w, false);
  for (const Letter letter : {Letter{'Z', 310, 17}, Letter{'A', 328, 16}, Letter{'C', 346, 16}}) {
    const Rect place{letter.x, 462, letter.width, 23};
    const std::vector<uint32_t> look = LookOf(gBMP_letter[letter.c], 0, place);
    for (int32_t y = 0; y < place.h; ++y) {
      for (int32_t x = 0; x < place.w; ++x) {
        EXPECT_EQ(shown(place.x + x, place.y + y), look[static_cast<std::size_t>(y * place.w + x)])
            << letter.c << " at (" << x << ", " << y << ")";
      }
    }
    for (int32_t x = 0; x < place.w; ++x) letterColumn[static_cast<std::size_t>(place.x + x - kNameLine.x)] = true;
  }
  for (int32_t y = kNameLine.y; y < kNameLine.y + kNameLine.h; ++y) {
    for (int32_t x = kNameLine.x; x < kNameLine.x + kNameLine.w; ++x) {
      const bool letterRow = y >= 462 && y < 462 + 23;
      if (letterRow && letterColumn[static_cast<std::size_t>(x - kNameLine.x)]) continue;
      const uint32_t expected = y == 486 && x >= 346 && x <= 361 ? 0xBBBBBB : 0x2D2D2D;
      EXPECT_EQ(shown(x, y), expected) << "(" << x << ", " << y << ")";
    }
  }
}

TEST(NameEntry, TheKeyboardsRepeatsOfUpOfferLetterAfterLetterAndAPadsStartEndsTheEntry) {
  World world;
  gGameMode = SPRINT;
  gTimer = 999;
  VirtualPlatform& p = world.platform;
  const uint64_t t = kNameEntryStarts + 50;
  // Up, and three repeats: A, B, C and D on offer.
  for (const uint64_t at : {t, t + 100, t + 200, t + 300}) p.At(at, [&p] { p.Hold(Dovorud::VK_UP); });
  p.At(t + 350, [&p] { p.Release(Dovorud::VK_UP); });
  p.At(t + 500, [] { Dovorud::InputPadKey(Dovorud::VK_PAUSE, true); });
  p.At(t + 550, [] { Dovorud::InputPadKey(Dovorud::VK_PAUSE, false); });
  p.SetTimeLimit(5000);
  CheckHighscore();
  EXPECT_EQ(HighscoreName(gHighScores[SPRINT][1]), "D");
}

TEST(NameEntry, BackspaceAtTheFirstPlaceIsIgnored) {
  World world;
  gGameMode = MARATHON;
  gScore = 10;
  Press(world.platform, kNameEntryStarts + 50, {Dovorud::VK_BACK});
  Press(world.platform, kNameEntryStarts + 300, {'K'});
  Press(world.platform, kNameEntryStarts + 550, {Dovorud::VK_RETURN});
  world.platform.SetTimeLimit(5000);
  CheckHighscore();
  EXPECT_EQ(HighscoreName(gHighScores[MARATHON][1]), "K");
}

// Another copy of the game stored a result after this one read the tables at its start: that
// result stays, and this one goes where it ranks among the tables as the file holds them now.
TEST(HighscoreCheck, AResultThatAnotherCopyStoredMeanwhileStays) {
  World world;
  world.folder.Write("highscores", TablesWithFirst("   900 ANN"));
  gGameMode = MARATHON;
  gScore = 500;
  Press(world.platform, kNameEntryStarts + 50, {'B'});
  Press(world.platform, kNameEntryStarts + 300, {Dovorud::VK_RETURN});
  world.platform.SetTimeLimit(5000);
  CheckHighscore();
  const std::string stored = world.folder.Read("highscores");
  EXPECT_EQ(FileLine(stored, 2), "   900 ANN");
  EXPECT_EQ(FileLine(stored, 3), "   500 B");
  EXPECT_EQ(FileLine(stored, 4), "     0 N/A");
  EXPECT_EQ(HighscoreName(gHighScores[MARATHON][1]), "ANN") << "the tables on screen are the file's";
}

TEST(HighscoreCheck, NoPlaceOrNoTableMeansNoBoxNoWaitNoWrite) {
  struct Case {
    int32_t mode;
    uint32_t result;
  };
  for (const Case c : {Case{PRACTICE, 999}, Case{MARATHON, 0}, Case{SPRINT, kEmptySprintTime}}) {
    World world;
    for (int32_t i = 1; i <= 10; ++i) SetEntry(gHighScores[MARATHON][i], "A", 100);
    world.folder.Write("highscores", "untouched");
    gGameMode = c.mode;
    gScore = static_cast<int32_t>(c.result);
    gTimer = static_cast<int32_t>(c.result);
    const uint64_t frames = world.platform.Frames();
    CheckHighscore();
    EXPECT_EQ(world.platform.Elapsed(), 0u) << c.mode;
    EXPECT_EQ(world.platform.Frames(), frames) << c.mode;
    EXPECT_EQ(world.folder.Read("highscores"), "untouched") << c.mode;
  }
}

// The highscore screen: the mode picture it shows as the arrows are clicked.
struct Browse {
  int32_t gameMode;
  std::vector<int32_t> shownAfterClicks;  // the first: before any click
};

class HighscoreScreen : public ::testing::TestWithParam<Browse> {};

TEST_P(HighscoreScreen, ArrowsCycleTheThreeTables) {
  const Browse& b = GetParam();
  World world;
  gGameMode = b.gameMode;
  constexpr Rect kModePicture{235, 223, 250, 60};
  constexpr int32_t kLeftX = 208, kRightX = 508, kArrowY = 259;
  const std::vector<int32_t> clicks{kRightX, kRightX, kRightX, kLeftX, kLeftX};
  std::vector<std::vector<uint32_t>> seen;
  world.platform.At(50, [&] { seen.push_back(Region(kModePicture)); });
  for (std::size_t k = 0; k < clicks.size(); ++k) {
    const uint64_t at = 100 + 400 * k;
    world.platform.At(at, [&, k] {
      world.platform.MoveMouse(clicks[k], kArrowY);
      world.platform.Left(true);
    });
    world.platform.At(at + 50, [&] { world.platform.Left(false); });
    world.platform.At(at + 350, [&] { seen.push_back(Region(kModePicture)); });
  }
  world.platform.At(2500, [&] {
    world.platform.MoveMouse(350, 680);
    world.platform.Left(true);
  });
  world.platform.SetTimeLimit(4000);
  LoopHighscores();
  EXPECT_EQ(gGameMode, b.gameMode) << "the screen keeps its choice to itself";
  ASSERT_EQ(seen.size(), b.shownAfterClicks.size());
  for (std::size_t k = 0; k < seen.size(); ++k) {
    EXPECT_EQ(seen[k], LookOf(gBMP_game_mode[b.shownAfterClicks[k]], 0, kModePicture)) << "view " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(StartModes, HighscoreScreen,
                         ::testing::Values(Browse{MARATHON, {1, 2, 3, 1, 3, 2}}, Browse{SPRINT, {3, 1, 2, 3, 2, 1}},
                                           Browse{PRACTICE, {1, 2, 3, 1, 3, 2}}));

TEST(HighscoreScreenKeys, LeftAndRightCycleTheTablesAsTheArrowsDo) {
  World world;
  gGameMode = RUSH;
  constexpr Rect kModePicture{235, 223, 250, 60};
  std::vector<std::vector<uint32_t>> seen;
  uint64_t t = 100;
  for (const uint32_t key : {Dovorud::VK_RIGHT, Dovorud::VK_RIGHT, Dovorud::VK_LEFT, Dovorud::VK_LEFT}) {
    world.platform.Tap(t, key);
    world.platform.At(t + 250, [&] { seen.push_back(Region(kModePicture)); });
    t += 300;
  }
  world.platform.Tap(t, Dovorud::VK_ESCAPE);
  world.platform.SetTimeLimit(4000);
  LoopHighscores();
  const std::vector<int32_t> tables{SPRINT, MARATHON, SPRINT, RUSH};
  ASSERT_EQ(seen.size(), tables.size());
  for (std::size_t k = 0; k < seen.size(); ++k) {
    EXPECT_EQ(seen[k], LookOf(gBMP_game_mode[tables[k]], 0, kModePicture)) << "view " << k;
  }
  EXPECT_EQ(gGameMode, RUSH);
}

// Esc leaves at once; Enter and Space press BACK as a click does, its pressed look for 100 ms.
TEST(HighscoreScreenKeys, EscapeEnterAndSpaceLeaveAsBackDoes) {
  constexpr Rect kBack{225, 650, 250, 60};
  const struct {
    uint32_t key;
    bool pressed;
  } cases[] = {{Dovorud::VK_ESCAPE, false}, {Dovorud::VK_RETURN, true}, {Dovorud::VK_SPACE, true}};
  for (const auto& c : cases) {
    World world;
    std::vector<uint32_t> shown;
    world.platform.Tap(100, c.key);
    world.platform.At(150, [&] { shown = Region(kBack); });
    world.platform.SetTimeLimit(2000);
    LoopHighscores();
    const uint64_t left = world.platform.Elapsed();
    EXPECT_EQ(shown == LookOf(gBMP_button[kBackButton][2], 0, kBack), c.pressed) << c.key;
    EXPECT_GE(left, c.pressed ? 200U : 100U) << c.key;
    EXPECT_LT(left, c.pressed ? 240U : 140U) << c.key;
  }
}

TEST(HighscoreScreenRows, ShowNameAndRightAlignedScore) {
  World world;
  gGameMode = SPRINT;
  SetEntry(gHighScores[SPRINT][1], "ALICE", 6000);
  SetEntry(gHighScores[SPRINT][2], "BO", 12345);
  constexpr Rect kRows{60, 310, 580, 55};
  std::vector<uint32_t> shown;
  world.platform.At(50, [&] { shown = Region(kRows); });
  world.platform.At(100, [&] {
    world.platform.MoveMouse(350, 680);
    world.platform.Left(true);
  });
  world.platform.SetTimeLimit(2000);
  LoopHighscores();
  DrawShadowRect(50, 300, 650, 620);
  DrawString("ALICE", 75, 315);
  DrawTimescore(6000, 610, 315);
  DrawString("BO", 75, 345);
  DrawTimescore(12345, 610, 345);
  EXPECT_EQ(shown, Region(kRows));
}

// Digits: what each routine draws, against the digit pictures placed by hand.
struct Digits {
  uint32_t value;
  bool time;
  std::string_view text;  // right-aligned on x; ':' for the small colon
};

class SmallDigits : public ::testing::TestWithParam<Digits> {};

TEST_P(SmallDigits, DrawRightAlignedOnX) {
  const Digits& d = GetParam();
  World world;
  constexpr int32_t kX = 400, kY = 100;
  constexpr Rect kArea{kX - 160, kY, 170, 23};
  Blank(kArea);
  if (d.time) {
    DrawTimescore(d.value, kX, kY);
  } else {
    DrawScore(d.value, kX, kY);
  }
  const std::vector<uint32_t> drawn = Region(kArea);
  Blank(kArea);
  // A score: 14-pixel digits ending at x. A time, MM:SS:hh: its characters at fixed places.
  constexpr std::array<int32_t, 8> kTimeOffsets{100, 86, 70, 64, 50, 35, 28, 14};
  for (std::size_t k = 0; k < d.text.size(); ++k) {
    const int32_t left = kX - (d.time ? kTimeOffsets[k] : 14 * static_cast<int32_t>(d.text.size() - k));
    const char c = d.text[k];
    Dovorud::DrawBitmap(c == ':' ? gBMP_doubledot_small : gBMP_nr[0][c - '0'], left, kY);
  }
  EXPECT_EQ(drawn, Region(kArea)) << d.text;
}

INSTANTIATE_TEST_SUITE_P(Values, SmallDigits,
                         ::testing::Values(Digits{0, false, "0"}, Digits{1350, false, "1350"},
                                           Digits{908070, false, "908070"}, Digits{359999, true, "59:59:99"},
                                           Digits{6000, true, "01:00:00"}, Digits{0, true, "00:00:00"},
                                           Digits{12345, true, "02:03:45"}, Digits{600000 + 6101, true, "01:01:01"}));

}  // namespace
