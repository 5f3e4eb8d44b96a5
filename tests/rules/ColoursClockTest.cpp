/*
 * Checks the 28-entry colour table in both directions, the messages for values it doesn't hold,
 * and the clock helpers. TimeToHundreds keeps only minutes, seconds and hundredths, and
 * TimeDeltaHundreds takes the difference modulo one hour. ClockRanOut compares gTimer with the
 * time since gTime_start according to gGameMode.
 */
#include <gtest/gtest.h>

#include <string>

#include "RozoRuzavaZed/rules/Clock.h"
#include "RozoRuzavaZed/rules/Colours.h"

namespace RozoRuzavaZed {
namespace {

TEST(ColourTable, NumbersAndValuesAreInverse) {
  // Numbers 0 to 27 must survive a round trip, so no two numbers share a value.
  for (uint32_t i = 0; i < 28; ++i) {
    EXPECT_EQ(CLRtoCARD(CARDtoCLR(i)), i) << "colour number " << i;
  }
}

TEST(ColourTable, KnownEntries) {
  struct Case {
    uint32_t number;
    uint32_t value;
  };
  const Case cases[] = {{0, 0x00FFFF},  {6, 0x00FF00},  {7, 0x99FFFF},  {2, 0xFF0044}, {16, 0xC90036},
                        {17, 0x0090D8}, {24, 0x005078}, {27, 0x007800}, {11, 0xFF99FF}};
  for (const Case& c : cases) {
    EXPECT_EQ(CARDtoCLR(c.number), c.value) << c.number;
    EXPECT_EQ(CLRtoCARD(c.value), c.number) << std::hex << c.value;
  }
}

TEST(ColourTable, UnknownColourAnswersZeroAndSaysSo) {
  testing::internal::CaptureStdout();
  const uint32_t number = CLRtoCARD(kEmptyColour);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(number, 0u);
  // The unknown value is appended to the message unpadded; the number returned is 0.
  EXPECT_EQ(out, "Invalid Case in CLRtoCARD" + std::to_string(kEmptyColour));
}

TEST(ColourTable, NumberBeyondTheTableAnswersFirstEntryAndSaysSo) {
  testing::internal::CaptureStdout();
  const uint32_t value = CARDtoCLR(28);
  // The bad number is right-aligned in five characters, and entry 0's value comes back.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Invalid Case in CARDtoCLR   28");
  EXPECT_EQ(value, CARDtoCLR(0));
}

// The date is fixed, because only the time fields feed the hundredths.
DateTime At(uint32_t hour, uint32_t minute, uint32_t second, uint32_t fractions) {
  DateTime t;
  t.year = 2026;
  t.month = 12;
  t.day = 12;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  t.fractions = fractions;
  return t;
}

TEST(Clock, HundredsWithinTheHour) {
  struct Case {
    DateTime time;
    int32_t hundreds;
  };
  // The hour is dropped. 10:59:59.99 gives 59·6000 + 59·100 + 99 = 359999, and 3:12:34.56 gives
  // 12·6000 + 34·100 + 56 = 75456.
  const Case cases[] = {{At(10, 59, 59, 99), 359999}, {At(11, 0, 0, 0), 0}, {At(3, 12, 34, 56), 75456}};
  for (const Case& c : cases) {
    int32_t hundreds = -1;
    TimeToHundreds(c.time, hundreds);
    EXPECT_EQ(hundreds, c.hundreds);
  }
}

TEST(Clock, DeltaWrapsAtTheHour) {
  struct Case {
    DateTime from;
    DateTime to;
    int32_t delta;
  };
  // The result is (to − from) modulo 360000. From 10:59:59.50 (359950) to 11:00:00.20 (20) is 20 −
  // 359950 + 360000 = 70. A whole hour gives 0, and a step back by one hundredth gives 359999.
  const Case cases[] = {
      {At(10, 59, 59, 50), At(11, 0, 0, 20), 70}, {At(10, 15, 0, 0), At(11, 15, 0, 0), 0},
      {At(10, 0, 0, 0), At(10, 2, 3, 4), 12304},  {At(10, 0, 0, 1), At(10, 0, 0, 0), 359999},
      {At(23, 59, 0, 0), At(0, 1, 0, 0), 12000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeDeltaHundreds(c.from, c.to), c.delta);
  }
}

// A marathon or a rush is over from the hundredth its clock shows 0:00.00; a sprint counts up,
// and practice and the tutorial have no clock to run out.
TEST(Clock, RunsOutAtZeroOnlyWhereItCountsDown) {
  struct Case {
    int32_t mode;
    int32_t left;  // hundredths on the display
    bool out;
  };
  const Case cases[] = {
      {MARATHON, 1, false}, {MARATHON, 0, true}, {MARATHON, -1, true}, {RUSH, 1, false},
      {RUSH, 0, true},      {SPRINT, 0, false},  {PRACTICE, 0, false}, {TUTORIAL, -1, false},
  };
  for (const Case& c : cases) {
    gGameMode = c.mode;
    gTime_start = At(10, 59, 0, 0);
    // 10:59:00.00 to 11:01:00.50 is 12050 hundredths, so with gTimer = 12050 + left the display
    // reads exactly `left`.
    gTime_now = At(11, 1, 0, 50);  // 2:00.50 later, over the hour
    gTimer = 12050 + c.left;
    EXPECT_EQ(ClockRanOut(), c.out) << "mode " << c.mode << ", " << c.left << " left";
  }
}

}  // namespace
}  // namespace RozoRuzavaZed
