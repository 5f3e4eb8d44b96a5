// What the game costs a processor in real time: the idle title screen, the idle play screen
// and a held arrow key rolling the cube on and on; and how many frames the window sends the
// display meanwhile. The game runs on the real platform, with the real clock and sleeps and a
// real window (run under a display, e.g. Xvfb :99 with DISPLAY=:99), and silent, so the
// figures are the game's own work and its window's, without the display server's or the
// music's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>

#include "DazoRuza/MainState.h"
#include "DazoRuza/PlayGame.h"
#include "DazoRuza/ScreenLoop.h"
#include "Dovorud/Dovorud.h"
#include "Dovorud/Platform.h"
#include "Dovorud/SdlPlatform.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/rules/Rolling.h"
#include "support/GameWorld.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The real platform, with a hook at every wait for the benchmark's input.
class RealTimePlatform : public Dovorud::SdlPlatform {
 public:
  std::function<void()> onWait;

  void Wait(uint32_t ms) override {
    SdlPlatform::Wait(ms);
    if (onWait) {
      onWait();
    }
  }
};

bool HaveDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY") != nullptr) {
    return true;
  }
  state.SkipWithError("needs a display: run Xvfb :99 and set DISPLAY=:99");
  return false;
}

// A span of real time in which the processor time used is measured.
struct Span {
  Clock::time_point wallStart;
  double cpuStart = 0;
  double wall = 0;
  double cpu = 0;

  void Begin() {
    wallStart = Clock::now();
    cpuStart = CpuSeconds();
  }
  void End() {
    wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    cpu = CpuSeconds() - cpuStart;
  }
  double Share() const { return wall > 0 ? cpu / wall : 0; }
};

// Frames the window sent the display in a span.
struct FramesSent {
  const Dovorud::SdlPlatform& platform;
  uint64_t atStart = 0;
  uint64_t atEnd = 0;

  void Begin() { atStart = platform.FramesSent(); }
  void End() { atEnd = platform.FramesSent(); }
  double PerSecond(const Span& span) const {
    return span.wall > 0 ? static_cast<double>(atEnd - atStart) / span.wall : 0;
  }
};

constexpr auto kSettle = std::chrono::milliseconds(3500);  // past the countdown
constexpr auto kMeasure = std::chrono::seconds(3);

void ClickQuit() {
  Dovorud::InputMouseMove(350, 610);
  Dovorud::InputLeftButton(true);
}

void BM_IdleTitleScreen(benchmark::State& state) {
  if (!HaveDisplay(state)) {
    return;
  }
  for (auto _ : state) {
    RealTimePlatform real;
    GameWorld world({}, &real);
    Span span;
    FramesSent frames{real};
    const auto start = Clock::now();
    span.Begin();
    frames.Begin();
    real.onWait = [&] {
      if (Clock::now() - start >= kMeasure && span.wall == 0) {
        span.End();
        frames.End();
        ClickQuit();
      }
    };
    DazoRuza::RunTitleScreen();
    state.counters["cpu_share"] = span.Share();
    state.counters["frames_per_s"] = frames.PerSecond(span);
  }
}

// A marathon game played from kSettle for kMeasure; `input` acts at every wait meanwhile.
Span PlayFor(RealTimePlatform& real, FramesSent& frames, const std::function<void()>& input) {
  Span span;
  const auto start = Clock::now();
  bool measuring = false;
  real.onWait = [&] {
    const auto since = Clock::now() - start;
    if (!measuring && since >= kSettle) {
      measuring = true;
      span.Begin();
      frames.Begin();
    }
    if (!measuring) {
      return;
    }
    if (since >= kSettle + kMeasure) {
      if (span.wall == 0) {
        span.End();
        frames.End();
      }
      Dovorud::InputKey({.virtualKey = Dovorud::VK_RIGHT}, false);
      Dovorud::InputKey({.virtualKey = Dovorud::VK_LEFT}, false);
      Dovorud::InputKey({.virtualKey = Dovorud::VK_ESCAPE}, true);
      return;
    }
    input();
  };
  DazoRuza::PlayGame();
  Dovorud::InputKey({.virtualKey = Dovorud::VK_ESCAPE}, false);
  return span;
}

void BM_IdlePlayScreen(benchmark::State& state) {
  if (!HaveDisplay(state)) {
    return;
  }
  for (auto _ : state) {
    RealTimePlatform real;
    GameWorld world({}, &real);
    FramesSent frames{real};
    const Span span = PlayFor(real, frames, [] {});
    state.counters["cpu_share"] = span.Share();
    state.counters["frames_per_s"] = frames.PerSecond(span);
  }
}

// Rolls east to the board's edge, then west to the other, and so on, the key always held; with
// colour symbols off (0) or on (1).
void BM_HeldArrowRolling(benchmark::State& state) {
  using namespace RozoRuzavaZed;
  if (!HaveDisplay(state)) {
    return;
  }
  for (auto _ : state) {
    RealTimePlatform real;
    GameWorld world({.symbols = state.range(0) != 0}, &real);
    FramesSent frames{real};
    int32_t column = 4;
    uint64_t rolls = 0;
    uint64_t framesAtFirstRoll = 0;
    uint64_t framesAtLastRoll = 0;
    uint32_t held = Dovorud::VK_RIGHT;
    const Span span = PlayFor(real, frames, [&] {
      const PosType pos = FindCubePos(DazoRuza::cube);
      if (pos.index2 > 0 && pos.index2 != column) {
        column = pos.index2;
        if (rolls == 0) {
          framesAtFirstRoll = real.FramesSent();
        }
        ++rolls;
        framesAtLastRoll = real.FramesSent();
      }
      const uint32_t want = column == 8 ? Dovorud::VK_LEFT : column == 1 ? Dovorud::VK_RIGHT : held;
      if (want != held) {
        Dovorud::InputKey({.virtualKey = held}, false);
        held = want;
      }
      Dovorud::InputKey({.virtualKey = held}, true);
    });
    state.counters["cpu_share"] = span.Share();
    state.counters["frames_per_s"] = frames.PerSecond(span);
    state.counters["rolls"] = static_cast<double>(rolls);
    state.counters["frames_per_roll"] =
        rolls > 1 ? static_cast<double>(framesAtLastRoll - framesAtFirstRoll) / static_cast<double>(rolls - 1) : 0;
  }
}

BENCHMARK(BM_IdleTitleScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdlePlayScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeldArrowRolling)
    ->ArgName("symbols")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
