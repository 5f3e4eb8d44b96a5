#include <SDL.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "Dovorud/SdlPlatform.h"
#include "FramePacer.h"

namespace {

bool ExitedWithFailure(int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; }

// The game's window through the real platform on this video driver, for a death test's child.
void OpenRealWindow(const char* driver) {
  setenv("SDL_VIDEODRIVER", driver, 1);
  static Dovorud::SdlPlatform platform;
  Dovorud::InstallPlatform(platform);
  Dovorud::Window("ZANDoPLEX", 700, 750);
}

// A screen loop that would go on for good if nothing ended the process; gives up with status 3.
[[noreturn]] void ScreenLoop(int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    Dovorud::Rectangle(0, 0, pass, pass, 0x00808080, true);
    Dovorud::UpdateWindow();
    Dovorud::Wait(10);
  }
  std::exit(3);
}

TEST(WindowState, GoesFromDeadToActiveAndBack) {
  VirtualPlatform platform;
  EXPECT_EQ(Dovorud::State(), Dovorud::STATE_DEAD);
  Dovorud::KillWindow();
  EXPECT_EQ(Dovorud::State(), Dovorud::STATE_DEAD);

  Dovorud::Window("ZANDoPLEX", 700, 750);
  EXPECT_EQ(Dovorud::State(), Dovorud::STATE_ACTIVE);
  EXPECT_EQ(platform.Title(), "ZANDoPLEX");
  Dovorud::Line(699, 749, 699, 749, 0x00ABCDEF);
  EXPECT_EQ(Dovorud::ReadPixel(699, 749), 0x00ABCDEFu);
  EXPECT_EQ(Dovorud::ReadPixel(700, 749), 0u);

  Dovorud::KillWindow();
  EXPECT_EQ(Dovorud::State(), Dovorud::STATE_DEAD);
  EXPECT_EQ(Dovorud::ReadPixel(699, 749), 0u);
}

TEST(WindowState, PlayerClosingTheWindowStopsInputAndDrawingAtOnce) {
  VirtualPlatform platform;
  Dovorud::Window("ZANDoPLEX", 64, 48);
  platform.Hold(Dovorud::VK_ESCAPE);
  platform.MoveMouse(30, 20);
  platform.Left(true);
  Dovorud::InputWindowClosed();
  EXPECT_EQ(Dovorud::State(), Dovorud::STATE_DEAD);
  EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_ESCAPE));
  EXPECT_FALSE(Dovorud::MouseLeft());
  int32_t x = -1, y = -1;
  Dovorud::MousePos(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  Dovorud::Rectangle(0, 0, 63, 47, 0x00FFFFFF, true);
  EXPECT_EQ(platform.Frames(), 0u);
  EXPECT_EQ(Dovorud::ReadPixel(1, 1), 0u);
  // The game hasn't waited yet; taking the window down itself, it goes on.
  Dovorud::KillWindow();
}

TEST(PlayerClosesWindowDeathTest, GameEndsWithStatusZeroAtItsNextWait) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        VirtualPlatform platform;
        Dovorud::Window("ZANDoPLEX", 700, 750);
        Dovorud::SetBuffering(true);
        platform.At(1000, [] { Dovorud::InputWindowClosed(); });
        ScreenLoop(200);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(PlayerClosesWindowDeathTest, RealWindowClosedByItsCloseBoxEndsWithStatusZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        OpenRealWindow("dummy");
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        SDL_PushEvent(&close);
        ScreenLoop(500);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(NoDisplayDeathTest, WindowSaysSoAndEndsTheProgramWithFailure) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        unsetenv("DISPLAY");
        OpenRealWindow("x11");
        std::exit(0);
      },
      ExitedWithFailure, "Can't create window\\.");
}

// With no display and no driver asked for, SDL would draw off-screen for nobody to see.
TEST(NoDisplayDeathTest, NoDriverAskedForAndNoDisplayIsNoWindow) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        static Dovorud::SdlPlatform platform;
        Dovorud::InstallPlatform(platform);
        Dovorud::Window("ZANDoPLEX", 700, 750);
        ScreenLoop(500);
      },
      ExitedWithFailure, "no display found(.|\n)*Can't create window\\.");
}

// The real window thread on SDL's dummy video driver.
class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Dovorud::InstallPlatform(platform); }
  void TearDown() override { Dovorud::ResetLayer(); }

  Dovorud::SdlPlatform platform;
};

TEST_F(SdlWindowTest, OpensWithTheAskedClientSizeAgainAndAgain) {
  for (int round = 0; round < 2; ++round) {
    uint32_t width = 700;
    uint32_t height = 750;
    ASSERT_TRUE(platform.OpenWindow("ZANDoPLEX", width, height));
    EXPECT_EQ(width, 700u);
    EXPECT_EQ(height, 750u);
    platform.CloseWindow();
  }
  Dovorud::Window("ZANDoPLEX", 700, 750);
  EXPECT_EQ(Dovorud::State(), Dovorud::STATE_ACTIVE);
  Dovorud::KillWindow();
  EXPECT_EQ(Dovorud::State(), Dovorud::STATE_DEAD);
}

// Waits, up to a generous limit, until `holds` does.
bool Eventually(const std::function<bool()>& holds) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST_F(SdlWindowTest, SendsAFrameThatDiffersAndNothingForOneDrawnTheSame) {
  Dovorud::Window("ZANDoPLEX", 700, 750);
  Dovorud::SetBuffering(true);
  Dovorud::Rectangle(10, 10, 600, 700, 0x00336699, true);
  Dovorud::UpdateWindow();
  ASSERT_TRUE(Eventually([this] { return platform.FramesTaken() >= 1; }));
  EXPECT_EQ(platform.FramesSent(), 1u);

  Dovorud::Rectangle(10, 10, 600, 700, 0x00336699, true);
  Dovorud::UpdateWindow();
  ASSERT_TRUE(Eventually([this] { return platform.FramesTaken() >= 2; }));
  EXPECT_EQ(platform.FramesSent(), 1u);

  Dovorud::Line(5, 5, 5, 5, 0x00FFFFFF);
  Dovorud::UpdateWindow();
  ASSERT_TRUE(Eventually([this] { return platform.FramesTaken() >= 3; }));
  EXPECT_EQ(platform.FramesSent(), 2u);
}

// A steady clock that only the test moves, and how often the window thread has read it.
std::atomic<uint64_t> fakeNow{0};
std::atomic<uint64_t> fakeReads{0};
uint64_t FakeClock() {
  ++fakeReads;
  return fakeNow.load();
}

// The real window thread on a clock of the test's: the game hands over a frame every
// millisecond after one went out; the next goes at the display's next refresh (60 Hz, the dummy
// driver's rate being unknown), and it is the latest.
TEST(FramePacing, TheWindowThreadSendsAtMostOneFramePerRefreshAndTheLatest) {
  constexpr uint64_t START = 1'000'000;
  fakeNow = START;
  Dovorud::SdlPlatform platform({}, FakeClock);
  Dovorud::InstallPlatform(platform);
  Dovorud::Window("ZANDoPLEX", 64, 48);
  Dovorud::SetBuffering(true);
  const auto handOver = [](uint32_t colour) {
    Dovorud::Rectangle(0, 0, 63, 47, colour, true);
    Dovorud::UpdateWindow();
  };
  handOver(0x000001);
  ASSERT_TRUE(Eventually([&platform] { return platform.FramesSent() == 1; })) << "the first frame goes at once";

  for (uint32_t frame = 2; frame <= 5; ++frame) {
    fakeNow += 1000;
    handOver(frame);
  }
  // Two looks at the clock after the last hand-over: the thread has seen the frame waiting.
  const uint64_t reads = fakeReads.load();
  ASSERT_TRUE(Eventually([reads] { return fakeReads.load() >= reads + 2; }));
  EXPECT_EQ(platform.FramesSent(), 1u) << "nothing before the next refresh";

  fakeNow = START + 16'666;
  ASSERT_TRUE(Eventually([&platform] { return platform.FramesSent() == 2; }));
  EXPECT_EQ(platform.FramesTaken(), 2u) << "frames 2 to 5 taken as one, the latest";

  // Long after, with nothing waiting, the thread sleeps until a hand-over, which goes at once.
  fakeNow += 100'000;
  handOver(6);
  EXPECT_TRUE(Eventually([&platform] { return platform.FramesSent() == 3; }));
  Dovorud::ResetLayer();
  Dovorud::UninstallPlatform(platform);
}

TEST(FramePacing, TakesTheDisplaysRateOrSixtyWhenItIsUnknown) {
  EXPECT_EQ(Dovorud::FramePacer(144).IntervalMicroseconds(), 6944u);
  EXPECT_EQ(Dovorud::FramePacer(0).IntervalMicroseconds(), 16666u);
  Dovorud::FramePacer pacer(0);
  pacer.Shown(1000);
  EXPECT_EQ(pacer.WaitMs(1001), 17u) << "rounded up, never early";
  EXPECT_EQ(pacer.WaitMs(1000 + 16666), 0u);
}

TEST(RealClock, ReadsTheLocalTimeWithHundredths) {
  const std::time_t before = std::time(nullptr);
  const Dovorud::DateTime now = Dovorud::LocalNow();
  std::tm local{};
  localtime_r(&before, &local);
  EXPECT_EQ(now.year, static_cast<uint32_t>(local.tm_year + 1900));
  EXPECT_EQ(now.month, static_cast<uint32_t>(local.tm_mon + 1));
  EXPECT_EQ(now.hour, static_cast<uint32_t>(local.tm_hour));
  EXPECT_LT(now.fractions, 100u);
  EXPECT_LT(now.second, 60u);
  EXPECT_EQ(now.zone, static_cast<int32_t>(-local.tm_gmtoff / 60));
}

}  // namespace
