// The status boxes, the timer's blinking and ticks, the menu buttons and text, read back from
// the buffer and the recorded audio.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "RozoRuzavaZed/view/StatusDisplay.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;

namespace {

// Big digits are 21 by 36 pixels. The timer's digits have their tops at y 189, 9 below the box's
// top edge at 180.
constexpr int32_t kBigW = 21;
constexpr int32_t kBigH = 36;
constexpr int32_t kTimerTop = 189;

TEST(DigitArithmetic, FindNrOnPosCountsFromTheRight) {
  struct Case {
    int32_t input, pos, digit;
  };
  // Position 1 is the units, and a position past the number's length gives 0. Negative input is
  // floored: -7 is -1 * 10 + 3, so its units digit reads 3.
  const Case cases[] = {
      {1234, 1, 4}, {1234, 4, 1},        {1234, 5, 0},        {0, 1, 0},
      {7, 3, 0},    {2147483647, 10, 2}, {2147483647, 12, 0}, {-7, 1, 3},  // floored: always 0..9
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindNrOnPos(c.input, c.pos), c.digit) << c.input << " at " << c.pos;
  }
}

TEST(DigitArithmetic, FindMagnCountsDigits) {
  struct Case {
    int32_t input, magn;
  };
  const Case cases[] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {1000, 4}, {2147483647, 10}};
  for (const Case& c : cases) {
    EXPECT_EQ(FindMagn(c.input), c.magn) << c.input;
  }
}

class StatusDisplayTest : public ::testing::Test {
 protected:
  GameWorld world;

  // The timer shows `remaining` (or, in sprint, `elapsed`) right now.
  void SetClock(int32_t mode, int32_t value) {
    // Setting start and now to the same instant means no time has passed, so the timer shows
    // gTimer unchanged.
    gGameMode = mode;
    gTimer = value;
    gTime_start = Dovorud::Now();
    gTime_now = gTime_start;
  }

  // The picture drawn alone; a missing picture would make every comparison pass.
  static std::vector<uint32_t> Picture(uint32_t picture, int32_t x, int32_t y, int32_t w, int32_t h) {
    auto block = PictureAlone(picture, x, y, w, h);
    // A picture that draws nothing reads back all zero, the colour of the cleared buffer, and
    // would then equal any empty area. This check fails such a picture.
    EXPECT_NE(std::count(block.begin(), block.end(), 0U), static_cast<std::ptrdiff_t>(block.size()))
        << "picture " << picture << " is missing";
    return block;
  }

  static std::vector<uint32_t> BigDigit(int32_t digit, int32_t x, int32_t y) {
    return Picture(gBMP_nr[1][digit], x, y, kBigW, kBigH);
  }

  // Draws with `draw` on a black buffer and answers whether `digits` (left edge, digit) show
  // at height y.
  template <typename Draw>
  void ExpectDigits(Draw draw, const std::vector<std::pair<int32_t, int32_t>>& digits, int32_t y,
                    const std::string& what) {
    // All expected blocks are made before the buffer is cleared, so what is read back comes from
    // draw alone on black.
    std::vector<std::vector<uint32_t>> expected;
    for (const auto& [x, digit] : digits) {
      expected.push_back(BigDigit(digit, x, y));
    }
    ClearBuffer();
    draw();
    for (size_t i = 0; i < digits.size(); ++i) {
      EXPECT_EQ(ReadBlock(digits[i].first, y, kBigW, kBigH), expected[i])
          << what << ": digit " << digits[i].second << " at x " << digits[i].first;
    }
  }

  // The timer's box covers x 20 to 210 and y 162 to 232: its tab row from 162 and the shadowed box
  // from 180.
  std::vector<uint32_t> TimerBox() { return ReadBlock(20, 162, 191, 71); }

  size_t Ticks() {
    return world.audio.Count(Music::FakeAudio::Op::PlaySample, world.audio.SampleFrom("sound/timeup.mp3"));
  }
};

TEST_F(StatusDisplayTest, DigitPicturesDiffer) {
  // Every other check here tells digits apart by their pictures.
  for (int32_t a = 0; a <= 9; ++a) {
    for (int32_t b = a + 1; b <= 9; ++b) {
      EXPECT_NE(BigDigit(a, 0, 0), BigDigit(b, 0, 0)) << a << " and " << b;
    }
  }
}

TEST_F(StatusDisplayTest, BoxedNumbersAreRightAlignedInBigDigits) {
  // The units digit's left edge is the box's right edge less 28: 400 gives 372 and 650 gives 622.
  // Each digit further left sits 23 pixels before the last, 21 wide plus a gap of 2.
  ExpectDigits([] { DrawBoxedNr(0, 225, 180, 400, 232); }, {{372, 0}}, 189, "score 0");
  ExpectDigits([] { DrawBoxedNr(1234, 225, 180, 400, 232); }, {{372, 4}, {349, 3}, {326, 2}, {303, 1}}, 189,
               "score 1234");
  // Digits that do not fit run out past the box's left edge.
  ExpectDigits([] { DrawBoxedNr(987, 600, 180, 650, 232); }, {{622, 7}, {599, 8}, {576, 9}}, 189, "narrow box");
}

TEST_F(StatusDisplayTest, StatusBoxesShowScoreLinesAndLevelWithTheirTabs) {
  gScore = 57;
  gLines = 12;
  gLevel = 3;
  SetClock(MARATHON, 12000);
  ExpectDigits([] { DrawStatusBoxes(); }, {{372, 7}, {349, 5}, {557, 2}, {534, 1}, {652, 3}}, 189, "boxes");

  struct Tab {
    uint32_t picture;
    int32_t x;
  };
  const Tab tabs[] = {{gBMP_tabtimer, 148}, {gBMP_tabscore, 338}, {gBMP_tablines, 523}, {gBMP_tablevel, 618}};
  for (const Tab& tab : tabs) {
    const auto expected = Picture(tab.picture, tab.x, 162, 63, 18);
    ClearBuffer();
    DrawStatusBoxes();
    EXPECT_EQ(ReadBlock(tab.x, 162, 63, 18), expected) << "tab at " << tab.x;
  }
}

TEST_F(StatusDisplayTest, TimerShowsMinutesSecondsAndHundredths) {
  struct Case {
    int32_t mode, value;
    int32_t digits[6];  // MM SS hh
  };
  // Values are hundredths: 18000 is 03:00:00 and 12345 is 02:03:45, and a negative value shows
  // zeros. Sprint counts up, so with nothing elapsed it shows gTimer itself. 738000 hundredths are
  // 123 minutes, shown as 23.
  const Case cases[] = {
      {RUSH, 18000, {0, 3, 0, 0, 0, 0}},        {MARATHON, 12345, {0, 2, 0, 3, 4, 5}},
      {MARATHON, -7, {0, 0, 0, 0, 0, 0}},        // just ran out
      {SPRINT, 6123, {0, 1, 0, 1, 2, 3}},        // counts up from gTimer
      {SPRINT, 6000 * 123, {2, 3, 0, 0, 0, 0}},  // minutes past 99 keep their last two digits
  };
  // Digits within a field are 23 apart, and the fields are 41 apart, leaving room for the 6-wide
  // colons at 82 and 146.
  const int32_t lefts[6] = {31, 54, 95, 118, 159, 182};
  for (const Case& c : cases) {
    SetClock(c.mode, c.value);
    std::vector<std::pair<int32_t, int32_t>> digits;
    for (int i = 0; i < 6; ++i) {
      digits.emplace_back(lefts[i], c.digits[i]);
    }
    ExpectDigits([] { DrawTimer(); }, digits, kTimerTop, "timer " + std::to_string(c.value));
  }
  // The colons between the fields.
  SetClock(MARATHON, 12345);
  for (const int32_t x : {82, 146}) {
    const auto colon = Picture(gBMP_doubledot, x, kTimerTop, 6, kBigH);
    ClearBuffer();
    DrawTimer();
    EXPECT_EQ(ReadBlock(x, kTimerTop, 6, kBigH), colon) << "colon at " << x;
  }
}

TEST_F(StatusDisplayTest, TimerBlinksInItsLastTenSeconds) {
  // The empty box, as the timer looks while hidden.
  ClearBuffer();
  DrawShadowRect(20, 180, 210, 232);
  Dovorud::DrawBitmap(gBMP_tabtimer, 148, 162);
  const auto empty = TimerBox();

  struct Case {
    int32_t mode, value;
    bool shown;
  };
  // The cases sit on both sides of each switch: 776 hides but 775 shows, 500 shows but 499 hides,
  // and 495 hides but 494 shows. Sprint, counting up, shows at 776 and 499, and a rush timer below
  // zero shows.
  const Case cases[] = {
      {MARATHON, 1001, true}, {MARATHON, 1000, true}, {MARATHON, 776, false}, {MARATHON, 775, true},
      {MARATHON, 500, true},  {MARATHON, 499, false}, {MARATHON, 495, false}, {MARATHON, 494, true},
      {MARATHON, 0, true},    {RUSH, -5, true},       {SPRINT, 776, true},    {SPRINT, 499, true},
  };
  for (const Case& c : cases) {
    SetClock(c.mode, c.value);
    ClearBuffer();
    DrawTimer();
    EXPECT_EQ(TimerBox() != empty, c.shown) << "mode " << c.mode << ", timer " << c.value;
  }
}

TEST_F(StatusDisplayTest, TimeUpTicksOnWholeSecondsThenQuarters) {
  // The channel volume follows gSoundCheck: (3 - 1) * 15 = 30, checked as the last recorded audio
  // call.
  gSoundCheck = 3;
  struct Case {
    int32_t mode, value;
    bool ticks;
  };
  // From 10 s down, a tick plays on each whole second, so 1000, 900 and 100 tick but 1100 and 950
  // do not. Under 5 s it plays on each quarter: 475 and 25 tick, while 480 does not, nor does 525,
  // which is still above 5 s. Sprint never ticks.
  const Case cases[] = {
      {MARATHON, 1100, false}, {MARATHON, 1000, true}, {MARATHON, 950, false}, {RUSH, 900, true},
      {MARATHON, 100, true},   {MARATHON, 525, false}, {MARATHON, 475, true},  {MARATHON, 480, false},
      {MARATHON, 25, true},    {MARATHON, 0, true},    {SPRINT, 1000, false},  {SPRINT, 475, false},
  };
  for (const Case& c : cases) {
    SetClock(c.mode, c.value);
    const size_t before = Ticks();
    DrawTimer();
    EXPECT_EQ(Ticks() - before, c.ticks ? 1U : 0U) << "mode " << c.mode << ", timer " << c.value;
  }
  const auto& last = world.audio.calls.back();
  EXPECT_EQ(last.op, Music::FakeAudio::Op::SetChannelVolume);
  EXPECT_EQ(last.value, (3 - 1) * 15);
}

TEST_F(StatusDisplayTest, PracticeAndTutorialDrawNoBoxes) {
  ClearBuffer();
  const auto blank = ReadBlock(0, 150, 700, 90);
  for (const int32_t mode : {PRACTICE, TUTORIAL}) {
    SetClock(mode, 18000);
    DrawTimer();
    EXPECT_EQ(ReadBlock(0, 150, 700, 90), blank) << "timer in mode " << mode;
  }
  SetClock(PRACTICE, 18000);
  DrawStatusBoxes();
  EXPECT_EQ(ReadBlock(0, 150, 700, 90), blank);
}

// --- Drawing again only what changed

// The four boxes with their tabs (the score's with the gap left of it, where long scores go),
// row by row.
std::vector<uint32_t> StatusArea() {
  std::vector<uint32_t> area;
  // The area is three spans over rows 162 to 232: the timer and score boxes with the gap between
  // (x 20 to 400), the lines box (480 to 585) and the level box (600 to 680).
  for (const auto& [left, right] : {std::pair{20, 400}, std::pair{480, 585}, std::pair{600, 680}}) {
    const auto block = ReadBlock(left, 162, right - left + 1, 71);
    area.insert(area.end(), block.begin(), block.end());
  }
  return area;
}

// Each step draws over the previous step's screen and must match the same step drawn once on a
// cleared buffer. The steps run through blinking, mode changes, a shape over the boxes, and scores
// long enough to run left over the timer.
TEST_F(StatusDisplayTest, BoxesDrawnPassAfterPassLookAsIfDrawnWhole) {
  struct Step {
    int32_t mode, timer, score, lines, level;
    bool drawOver;  // a shape over the score and lines boxes first
  };
  const Step steps[] = {
      {MARATHON, 12000, 0, 0, 1, false},
      {MARATHON, 11999, 10, 0, 1, false},
      {MARATHON, 10000, 250, 1, 1, false},
      {MARATHON, 9999, 250, 1, 1, true},
      {MARATHON, 1001, 250, 10, 2, false},
      {MARATHON, 776, 250, 10, 2, false},  // hidden
      {MARATHON, 775, 250, 10, 2, false},
      {MARATHON, 499, 260, 10, 2, false},  // hidden
      {MARATHON, 495, 260, 10, 2, false},
      {MARATHON, 0, 270, 11, 2, false},
      {RUSH, -3, 270, 11, 2, false},
      {SPRINT, 6123, 9, 0, 10, false},
      {SPRINT, 6124, 1234567890, 0, 10, false},  // past the box's left edge, over the timer's
      {SPRINT, 6125, 1234567891, 0, 10, false},
  };
  const auto drawOver = [] { Dovorud::Rectangle(380, 200, 500, 300, 0x0000FF, true); };
  ClearBuffer();
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << "timer " << step.timer << ", score " << step.score);
    gScore = step.score;
    gLines = step.lines;
    gLevel = step.level;
    SetClock(step.mode, step.timer);
    if (step.drawOver) drawOver();
    DrawStatusBoxes();
    const auto passAfterPass = StatusArea();
    ClearBuffer();
    if (step.drawOver) drawOver();
    DrawStatusBoxes();
    EXPECT_EQ(passAfterPass, StatusArea());
  }
}

TEST_F(StatusDisplayTest, OnlyTheDigitsThatChangeAreDrawnAgain) {
  gScore = 57;
  gLines = 12;
  gLevel = 3;
  SetClock(MARATHON, 12345);
  DrawStatusBoxes();
  Dovorud::UpdateWindow();
  const uint64_t frames = world.platform.Frames();
  DrawStatusBoxes();
  Dovorud::UpdateWindow();
  EXPECT_EQ(world.platform.Frames(), frames) << "nothing changed, nothing drawn";

  // 02:03:45 to 02:03:46, and a score of 58: watch everything but those two digits.
  constexpr uint32_t kLeftOfUnits = 4, kRightOfTimer = 5;
  // Box 4 covers x 0 to 181, up to the hundredths' units digit at 182. Box 5 covers 203 to 371,
  // from just past that 21-wide digit to the score's units at 372. Box 6 covers from 393 on, past
  // the score's units. Only those two digits may change.
  Dovorud::KeepBox(kLeftOfUnits, 0, 150, 181, 240);
  Dovorud::KeepBox(kRightOfTimer, 203, 150, 371, 240);
  Dovorud::KeepBox(6, 393, 150, 699, 240);
  SetClock(MARATHON, 12346);
  gScore = 58;
  DrawStatusBoxes();
  EXPECT_TRUE(Dovorud::BoxIntact(kLeftOfUnits));
  EXPECT_TRUE(Dovorud::BoxIntact(kRightOfTimer));
  EXPECT_TRUE(Dovorud::BoxIntact(6));
  EXPECT_EQ(ReadBlock(182, kTimerTop, kBigW, kBigH), BigDigit(6, 182, kTimerTop));
}

TEST_F(StatusDisplayTest, MenuButtonsRestInTheirColumn) {
  for (int32_t k = 1; k <= 5; ++k) {
    // Buttons 1 to 5, 250 by 60, stand at x 225 from y 260 down, 80 apart, each drawn in its
    // picture state 0.
    const int32_t y = 260 + 80 * (k - 1);
    const auto expected = Picture(gBMP_button[k][0], 225, y, 250, 60);
    ClearBuffer();
    DrawMenuButtons();
    EXPECT_EQ(ReadBlock(225, y, 250, 60), expected) << "button " << k;
  }
}

TEST_F(StatusDisplayTest, DrawStringAdvancesByTheGlyphsOwnWidths) {
  struct Case {
    char c;
    int32_t advance;
  };
  // Digits step as the tables' small digits; signs two beyond their pictures.
  const Case cases[] = {{' ', 13}, {'!', 8},  {'/', 13}, {':', 8},  {'W', 25},  {'M', 20},
                        {'H', 19}, {'A', 18}, {'Z', 18}, {'7', 14}, {'0', 14},  {';', 8},
                        {'@', 22}, {'~', 18}, {'\0', 0}, {'a', 0},  {'\xc3', 0}};
  const int32_t x = 100;
  const int32_t y = 300;
  // Each advance is where the following B lands. '\0', a lowercase letter and a byte above 127
  // have no glyph and advance 0, so the B lands at x itself.
  for (const Case& c : cases) {
    const auto bAfter = Picture(gBMP_letter['B'], x + c.advance, y, 16, 23);
    ClearBuffer();
    DrawString(std::string{c.c, 'B'}, x, y);
    EXPECT_EQ(ReadBlock(x + c.advance, y, 16, 23), bAfter) << "after '" << c.c << "'";
  }
  // The signs' own pictures.
  const struct {
    char c;
    uint32_t picture;
    // These are the widths of the signs' own pictures. '!', ':', ';' and '@' advance two more than
    // these, as the cases above show.
    int32_t width;
  } signs[] = {{'!', gBMP_letter_exclam, 6},
               {':', gBMP_doubledot_small, 6},
               {'7', gBMP_nr[0][7], 14},
               {';', gBMP_sign[';'], 6},
               {'@', gBMP_sign['@'], 20}};
  for (const auto& sign : signs) {
    const auto expected = Picture(sign.picture, x, y, sign.width, 23);
    ClearBuffer();
    DrawString(std::string(1, sign.c), x, y);
    EXPECT_EQ(ReadBlock(x, y, sign.width, 23), expected) << "'" << sign.c << "'";
  }
  // "N/A": N, then the slash 18 further, then A 13 beyond that.
  const auto n = Picture(gBMP_letter['N'], x, y, 17, 23);
  const auto slash = Picture(gBMP_letter_slash, x + 18, y, 13, 23);
  const auto a = Picture(gBMP_letter['A'], x + 31, y, 16, 23);
  ClearBuffer();
  DrawString("N/A", x, y);
  EXPECT_EQ(ReadBlock(x, y, 17, 23), n);
  EXPECT_EQ(ReadBlock(x + 18, y, 13, 23), slash);
  EXPECT_EQ(ReadBlock(x + 31, y, 16, 23), a);
}

TEST_F(StatusDisplayTest, TextIsMeasuredAndToldDrawableAsTheDrawerDrawsIt) {
  // StringWidth sums the same advances: N 18, slash 13 and A 18 make 49. In "KEYPAD 8", the six
  // letters take 18 each, the space 13 and the 8 takes 14.
  EXPECT_EQ(StringWidth("N/A"), 18 + 13 + 18);
  EXPECT_EQ(StringWidth("KEYPAD 8"), 18 + 18 + 18 + 18 + 18 + 18 + 13 + 14);
  EXPECT_EQ(StringWidth(""), 0);
  for (const char* text : {"LEFT SHIFT", "KEYPAD 8", ";", "F11", "P/PAUSE:", ""})
    EXPECT_TRUE(CanDrawString(text)) << text;
  // Bytes with no glyph fail the check, whether a non-ASCII byte, a lowercase letter or a tab,
  // while the empty string passes.
  for (const char* text : {"\xc3\x96", "a", "TAB\t"}) EXPECT_FALSE(CanDrawString(text)) << text;
}

}  // namespace
