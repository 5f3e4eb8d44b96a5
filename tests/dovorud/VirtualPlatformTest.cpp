#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/VirtualPlatform.h"

namespace {

// Only these seven DateTime fields, so EXPECT_EQ compares them and prints a failure through the
// operators below.
struct Reading {
  uint32_t year, month, day, hour, minute, second, fractions;
};

Reading Read(const Dovorud::DateTime& t) { return {t.year, t.month, t.day, t.hour, t.minute, t.second, t.fractions}; }

bool operator==(const Reading& a, const Reading& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
         a.second == b.second && a.fractions == b.fractions;
}

std::ostream& operator<<(std::ostream& out, const Reading& r) {
  return out << r.year << "-" << r.month << "-" << r.day << " " << r.hour << ":" << r.minute << ":" << r.second << "."
             << r.fractions;
}

TEST(VirtualClock, MovesOnlyThroughWaitsInHundredths) {
  VirtualPlatform platform;
  EXPECT_EQ(Read(Dovorud::Now()), (Reading{2026, 12, 12, 10, 0, 0, 0}));
  // Now shows hundredths, so 1234 ms reads as 1 s and 23 hundredths; the 4 ms left over still
  // count, and the 9 ms wait makes 1243 ms, or 24 hundredths.
  Dovorud::Wait(1234);
  EXPECT_EQ(platform.Elapsed(), 1234u);
  EXPECT_EQ(Read(Dovorud::Now()), (Reading{2026, 12, 12, 10, 0, 1, 23}));
  Dovorud::Wait(9);
  EXPECT_EQ(Read(Dovorud::Now()), (Reading{2026, 12, 12, 10, 0, 1, 24}));
  Dovorud::Wait(60 * 60 * 1000);
  EXPECT_EQ(Read(Dovorud::Now()), (Reading{2026, 12, 12, 11, 0, 1, 24}));
}

TEST(VirtualClock, CarriesOverDaysMonthsAndYears) {
  Dovorud::DateTime start;
  start.year = 2027;
  start.month = 12;
  start.day = 31;
  start.hour = 23;
  start.minute = 59;
  start.second = 59;
  start.fractions = 99;
  VirtualPlatform platform(start);
  // Raised to sixty days so the 59 one-day waits below stay under the limit.
  platform.SetTimeLimit(60ull * 24 * 60 * 60 * 1000);
  // 990 ms into the last second of the year plus 20 ms gives 1010 ms, which carries into the next
  // year with 1 hundredth.
  Dovorud::Wait(20);
  EXPECT_EQ(Read(Dovorud::Now()), (Reading{2028, 1, 1, 0, 0, 0, 1}));
  // From 1 January, 31 days reach 1 February and 28 more reach 29 February.
  for (int day = 0; day < 59; ++day) Dovorud::Wait(24 * 60 * 60 * 1000);
  // 2028 is a leap year.
  EXPECT_EQ(Read(Dovorud::Now()), (Reading{2028, 2, 29, 0, 0, 0, 1}));
}

TEST(VirtualScript, ActionsFireInTimeOrderEachAtItsOwnTime) {
  VirtualPlatform platform;
  std::vector<std::pair<int, uint64_t>> fired;
  const auto record = [&](int id) { return [&fired, &platform, id] { fired.push_back({id, platform.Elapsed()}); }; };
  platform.At(30, record(3));
  platform.At(10, record(1));
  // Two actions at the same time fire in the order they were added, so 3 comes before 4.
  platform.At(30, record(4));
  // An action may schedule more: 25 still fires within this wait and before 30, while 500 lies
  // beyond it.
  platform.At(20, [&] {
    fired.push_back({2, platform.Elapsed()});
    platform.At(25, record(5));
    platform.At(500, record(6));
  });
  // This hook runs once the wait's scripted actions are done, at the wait's end time.
  platform.OnEveryWait([&] { fired.push_back({0, platform.Elapsed()}); });
  Dovorud::Wait(40);
  EXPECT_EQ(fired, (std::vector<std::pair<int, uint64_t>>{{1, 10}, {2, 20}, {5, 25}, {3, 30}, {4, 30}, {0, 40}}));
  fired.clear();
  // A time already past fires at the next wait, before the clock moves on.
  platform.At(5, record(7));
  Dovorud::Wait(1);
  EXPECT_EQ(fired, (std::vector<std::pair<int, uint64_t>>{{7, 40}, {0, 41}}));
}

TEST(VirtualScript, ScriptedInputReachesThePolls) {
  VirtualPlatform platform;
  platform.At(100, [&] {
    platform.Hold(Dovorud::VK_LEFT);
    platform.MoveMouse(-2, 30);
    platform.Left(true);
  });
  platform.At(200, [&] { platform.Release(Dovorud::VK_LEFT); });
  // This passes the action at 100 but not the one at 200.
  Dovorud::Wait(150);
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_LEFT));
  EXPECT_TRUE(Dovorud::MouseLeft());
  int32_t x = 0, y = 0;
  Dovorud::MousePos(x, y);
  // The x of -2 reads back as 65534, which is 65536 minus 2.
  EXPECT_EQ(x, 65534);
  EXPECT_EQ(y, 30);
  Dovorud::Wait(100);
  EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_LEFT));
}

TEST(VirtualScript, CountsFramesOfItsWindow) {
  VirtualPlatform platform;
  Dovorud::Window("ZANDoPLEX", 100, 100);
  EXPECT_EQ(platform.Title(), "ZANDoPLEX");
  Dovorud::SetBuffering(true);
  for (int32_t i = 0; i < 3; ++i) {
    Dovorud::Line(i, 0, i, 10, 0x00FFFFFF);
    Dovorud::UpdateWindow();
  }
  EXPECT_EQ(platform.Frames(), 3u);
}

TEST(VirtualScript, RunningPastTheTimeLimitFailsTheTest) {
  VirtualPlatform platform;
  platform.SetTimeLimit(100);
  // Reaching the limit exactly is allowed; even 1 ms past it throws.
  Dovorud::Wait(100);
  EXPECT_THAT([&platform] { platform.Wait(1); },
              testing::ThrowsMessage<VirtualTimeLimitExceeded>(testing::HasSubstr("virtual time ran past 100 ms")));
}

TEST(VirtualScript, LeavesTheLayerCleanForTheNextTest) {
  {
    VirtualPlatform platform;
    Dovorud::Window("first", 10, 10);
    platform.Hold('K');
  }
  // Destroying the platform closed the window, let go of the held key and left no key to read.
  EXPECT_EQ(Dovorud::State(), Dovorud::STATE_DEAD);
  EXPECT_FALSE(Dovorud::KeyDown('K'));
  uint32_t k = 0;
  EXPECT_FALSE(Dovorud::ReadKey(k));
}

}  // namespace
