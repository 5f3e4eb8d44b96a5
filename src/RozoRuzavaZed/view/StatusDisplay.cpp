#include "RozoRuzavaZed/view/StatusDisplay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/Signs.h"
#include "RozoRuzavaZed/rules/Clock.h"
#include "RozoRuzavaZed/view/BoardDraw.h"

namespace RozoRuzavaZed {

namespace {

// Division and remainder rounding toward minus infinity, so digits stay 0..9 for any input.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
constexpr int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

constexpr int32_t kTimerTop = 189;
constexpr int32_t kTabTop = 162;
constexpr int32_t kMaxDigits = 10;

// The boxes that the window layer keeps for us: each is drawn again only where its digits
// changed, as long as nothing else has been drawn over it since.
constexpr uint32_t kTimerBox = 0;
constexpr uint32_t kScoreBox = 1;
constexpr uint32_t kLinesBox = 2;
constexpr uint32_t kLevelBox = 3;

// The big digits a box shows, by their left edges; none while the timer hides its digits.
struct DigitRow {
  std::array<int32_t, kMaxDigits> x{};
  std::array<int32_t, kMaxDigits> digit{};
  int32_t count = 0;
  bool shown = false;

  void Add(int32_t left, int32_t value) {
    x[static_cast<size_t>(count)] = left;
    digit[static_cast<size_t>(count)] = value;
    ++count;
    shown = true;
  }
};

std::array<DigitRow, 4> keptRows;

// Draws the digits of the row that differ from what the kept box shows. Answers false, having
// drawn nothing, when the box must be drawn whole: something else drew over it, or its digits
// appear, hide, move or have no picture (which would leave the old digit standing).
bool DrawChangedDigits(uint32_t box, const DigitRow& row, int32_t top) {
  const DigitRow& before = keptRows[box];
  if (!Dovorud::BoxIntact(box) || before.shown != row.shown || before.count != row.count) {
    return false;
  }
  for (size_t i = 0; i < static_cast<size_t>(row.count); ++i) {
    if (row.x[i] != before.x[i] || gBMP_nr[1][row.digit[i]] == 0) {
      return false;
    }
  }
  for (size_t i = 0; i < static_cast<size_t>(row.count); ++i) {
    if (row.digit[i] != before.digit[i]) {
      Dovorud::DrawBitmap(gBMP_nr[1][row.digit[i]], row.x[i], top);
    }
  }
  return true;
}

// The box, from its left edge (or its leftmost digit) and its tab down to its bottom, holds
// the row as drawn.
void KeepStatusBox(uint32_t box, const DigitRow& row, int32_t x1, int32_t x2, int32_t y2) {
  keptRows[box] = row;
  const int32_t left = row.count > 0 ? std::min(x1, row.x[static_cast<size_t>(row.count - 1)]) : x1;
  Dovorud::KeepBox(box, left, kTabTop, x2, y2);
}

// Left edge of digit j (1 units, 2 tens) of timer field i (0 hundredths, 1 seconds, 2 minutes).
constexpr int32_t TimerDigitX(int32_t i, int32_t j) { return 205 - 64 * i - 23 * j; }
// Left edge of the colon right of field i = 1, 2.
constexpr int32_t TimerColonX(int32_t i) { return 205 - 46 * i - 18 * (i - 1) - 13; }

void DrawTimerField(int32_t value, int32_t field) {
  for (int32_t j = 1; j <= 2; ++j) {
    DrawNr(1, value, j, static_cast<uint32_t>(TimerDigitX(field, j)), kTimerTop);
  }
  if (field > 0) {
    Dovorud::DrawBitmap(gBMP_doubledot, TimerColonX(field), kTimerTop);
  }
}

bool TimerShown(int32_t timer) {
  if (gGameMode == SPRINT || timer > 1000 || timer <= 0) {
    return true;
  }
  if (timer >= 500) {
    return FloorMod(timer, 100) < 76;
  }
  return FloorMod(timer, 20) < 15;
}

void TickIfDue(int32_t timer) {
  if ((timer <= 1000 && FloorMod(timer, 100) == 0) || (timer <= 500 && FloorMod(timer, 25) == 0)) {
    PlaySoundAtLevel(gMP3, kTickVolumeStep);
  }
}

}  // namespace

int32_t FindNrOnPos(int32_t input, int32_t pos) {
  // Past the tenth digit every int32 is all zeros (or nines below zero); also keeps the power finite.
  const int32_t exponent = pos < 1 ? 0 : pos > 11 ? 11 : pos - 1;
  const auto cutoff = static_cast<int64_t>(std::nearbyint(std::pow(10.0, exponent)));
  return static_cast<int32_t>(FloorMod(FloorDiv(input - FloorMod(input, cutoff), cutoff), 10));
}

int32_t FindMagn(int32_t input) {
  int32_t magn = 0;
  int64_t power = 1;
  int64_t check = 0;
  do {
    power *= 10;
    check = input / power;
    ++magn;
  } while (check != 0);
  return magn;
}

void DrawNr(int32_t size, int32_t inputnr, int32_t pos, uint32_t x, uint32_t y) {
  Dovorud::DrawBitmap(gBMP_nr[size][FindNrOnPos(inputnr, pos)], static_cast<int32_t>(x), static_cast<int32_t>(y));
}

void DrawBoxedNr(int32_t input, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DrawShadowRect(x1, y1, x2, y2);
  for (int32_t i = 1; i <= FindMagn(input); ++i) {
    DrawNr(1, input, i, static_cast<uint32_t>(x2 - 5 - 23 * i), static_cast<uint32_t>(y1 + 9));
  }
}

namespace {

// A status box between x1 and x2 with its number and its tab.
void DrawStatusNr(uint32_t box, int32_t value, int32_t x1, int32_t x2, uint32_t tab) {
  constexpr int32_t y1 = 180;
  constexpr int32_t y2 = 232;
  DigitRow row;
  for (int32_t i = 1; i <= FindMagn(value); ++i) {
    row.Add(x2 - 5 - 23 * i, FindNrOnPos(value, i));
  }
  if (!DrawChangedDigits(box, row, y1 + 9)) {
    DrawBoxedNr(value, x1, y1, x2, y2);
    Dovorud::DrawBitmap(tab, x2 - 62, kTabTop);
  }
  KeepStatusBox(box, row, x1, x2, y2);
}

}  // namespace

void DrawTimer() {
  if (gGameMode == PRACTICE || gGameMode == TUTORIAL) {
    return;
  }
  int32_t timer = 0;
  if (gGameMode == SPRINT) {
    timer = TimeDeltaHundreds(gTime_start, gTime_now) + gTimer;
  } else {
    timer = gTimer - TimeDeltaHundreds(gTime_start, gTime_now);
    TickIfDue(timer);
  }
  const bool shown = TimerShown(timer);
  if (timer < 0) {
    timer = 0;
  }
  const int32_t minutes = timer / kHundredthsPerMinute;
  const int32_t seconds = (timer - minutes * kHundredthsPerMinute) / kHundredthsPerSecond;
  const int32_t hundredths = timer - minutes * kHundredthsPerMinute - seconds * kHundredthsPerSecond;
  const std::array<int32_t, 3> fields = {hundredths, seconds, minutes};
  DigitRow row;
  for (int32_t field = 0; shown && field <= 2; ++field) {
    for (int32_t j = 1; j <= 2; ++j) {
      row.Add(TimerDigitX(field, j), FindNrOnPos(fields[static_cast<size_t>(field)], j));
    }
  }
  if (!DrawChangedDigits(kTimerBox, row, kTimerTop)) {
    DrawShadowRect(20, 180, 210, 232);
    Dovorud::DrawBitmap(gBMP_tabtimer, 148, kTabTop);
    for (int32_t field = 0; shown && field <= 2; ++field) {
      DrawTimerField(fields[static_cast<size_t>(field)], field);
    }
  }
  KeepStatusBox(kTimerBox, row, 20, 210, 232);
}

void DrawStatusBoxes() {
  if (gGameMode == PRACTICE) {
    return;
  }
  DrawTimer();
  DrawStatusNr(kScoreBox, gScore, 225, 400, gBMP_tabscore);
  DrawStatusNr(kLinesBox, gLines, 480, 585, gBMP_tablines);
  DrawStatusNr(kLevelBox, gLevel, 600, 680, gBMP_tablevel);
}

void DrawMenuButtons() {
  for (int32_t cnt = 1; cnt <= 5; ++cnt) {
    Dovorud::DrawBitmap(gBMP_button[cnt][0], kMenuButtonX, MenuButtonY(cnt));
  }
}

namespace {

// A character as the text drawer draws it: its picture (0 for a blank) and the step after it; a
// step of 0 for a character it has no picture of.
struct Glyph {
  uint32_t picture = 0;
  int32_t advance = 0;
};

Glyph GlyphOf(char c) {
  switch (c) {
    case ' ':
      return {0, 13};
    case '!':
      return {gBMP_letter_exclam, 8};
    case '/':
      return {gBMP_letter_slash, 13};
    case ':':
      return {gBMP_doubledot_small, 8};
    default:
      break;
  }
  if (c >= 'A' && c <= 'Z') return {gBMP_letter[c], c == 'W' ? 25 : c == 'M' ? 20 : c == 'H' ? 19 : 18};
  if (c >= '0' && c <= '9') return {gBMP_nr[0][c - '0'], kSmallDigitWidth};
  for (const SignPicture& sign : kSignPictures) {
    if (sign.sign == c) return {gBMP_sign[c], sign.width + kSignGap};
  }
  return {};
}

}  // namespace

int32_t DrawString(std::string_view str, int32_t x, int32_t y) {
  for (const char c : str) {
    const Glyph glyph = GlyphOf(c);
    if (glyph.picture != 0) {
      Dovorud::DrawBitmap(glyph.picture, x, y);
    }
    x += glyph.advance;
  }
  return x;
}

int32_t StringWidth(std::string_view str) {
  int32_t width = 0;
  for (const char c : str) width += GlyphOf(c).advance;
  return width;
}

bool CanDrawString(std::string_view str) {
  return std::all_of(str.begin(), str.end(), [](char c) { return GlyphOf(c).advance > 0; });
}

}  // namespace RozoRuzavaZed
