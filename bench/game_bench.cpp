// What the game costs a processor in real time: the idle title screen, the idle play screen
// and a held arrow key rolling the cube on and on; and how many frames a roll shows.
// The game thread runs on a platform with the real clock and real sleeps and a window that
// only counts frames, so the figures are the game's own work, without the display's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <thread>

#include "DazoRuza/MainState.h"
#include "DazoRuza/PlayGame.h"
#include "DazoRuza/ScreenLoop.h"
#include "Dovorud/Dovorud.h"
#include "Dovorud/Platform.h"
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

class RealTimePlatform : public Dovorud::Platform {
 public:
  std::function<void()> onWait;
  uint64_t frames = 0;

  Dovorud::DateTime Now() override { return Dovorud::LocalNow(); }
  void Wait(uint32_t ms) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    if (onWait) {
      onWait();
    }
  }
  bool OpenWindow(const char*, uint32_t&, uint32_t&) override { return true; }
  void CloseWindow() override {}
  void Present() override { ++frames; }
};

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

constexpr auto kSettle = std::chrono::milliseconds(3500);  // past the countdown
constexpr auto kMeasure = std::chrono::seconds(3);

void ClickQuit() {
  Dovorud::InputMouseMove(350, 610);
  Dovorud::InputLeftButton(true);
}

void BM_IdleTitleScreen(benchmark::State& state) {
  for (auto _ : state) {
    RealTimePlatform real;
    GameWorld world({}, &real);
    Span span;
    const auto start = Clock::now();
    span.Begin();
    real.onWait = [&] {
      if (Clock::now() - start >= kMeasure && span.wall == 0) {
        span.End();
        ClickQuit();
      }
    };
    DazoRuza::RunTitleScreen();
    state.counters["cpu_share"] = span.Share();
  }
}

// A marathon game played from kSettle for kMeasure; `input` acts at every wait meanwhile.
Span PlayFor(RealTimePlatform& real, const std::function<void()>& input) {
  Span span;
  const auto start = Clock::now();
  bool measuring = false;
  real.onWait = [&] {
    const auto since = Clock::now() - start;
    if (!measuring && since >= kSettle) {
      measuring = true;
      span.Begin();
    }
    if (!measuring) {
      return;
    }
    if (since >= kSettle + kMeasure) {
      if (span.wall == 0) {
        span.End();
      }
      Dovorud::InputKey(Dovorud::VK_RIGHT, false);
      Dovorud::InputKey(Dovorud::VK_LEFT, false);
      Dovorud::InputKey(Dovorud::VK_ESCAPE, true);
      return;
    }
    input();
  };
  DazoRuza::PlayGame();
  Dovorud::InputKey(Dovorud::VK_ESCAPE, false);
  return span;
}

void BM_IdlePlayScreen(benchmark::State& state) {
  for (auto _ : state) {
    RealTimePlatform real;
    GameWorld world({}, &real);
    const Span span = PlayFor(real, [] {});
    state.counters["cpu_share"] = span.Share();
  }
}

// Rolls east to the board's edge, then west to the other, and so on, the key always held.
void BM_HeldArrowRolling(benchmark::State& state) {
  using namespace RozoRuzavaZed;
  for (auto _ : state) {
    RealTimePlatform real;
    GameWorld world({}, &real);
    int32_t column = 4;
    uint64_t rolls = 0;
    uint64_t framesAtFirstRoll = 0;
    uint64_t framesAtLastRoll = 0;
    uint32_t held = Dovorud::VK_RIGHT;
    const Span span = PlayFor(real, [&] {
      const PosType pos = FindCubePos(DazoRuza::cube);
      if (pos.index2 > 0 && pos.index2 != column) {
        column = pos.index2;
        if (rolls == 0) {
          framesAtFirstRoll = real.frames;
        }
        ++rolls;
        framesAtLastRoll = real.frames;
      }
      const uint32_t want = column == 8 ? Dovorud::VK_LEFT : column == 1 ? Dovorud::VK_RIGHT : held;
      if (want != held) {
        Dovorud::InputKey(held, false);
        held = want;
      }
      Dovorud::InputKey(held, true);
    });
    state.counters["cpu_share"] = span.Share();
    state.counters["rolls"] = static_cast<double>(rolls);
    state.counters["frames_per_roll"] =
        rolls > 1 ? static_cast<double>(framesAtLastRoll - framesAtFirstRoll) / static_cast<double>(rolls - 1) : 0;
  }
}

BENCHMARK(BM_IdleTitleScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdlePlayScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeldArrowRolling)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
