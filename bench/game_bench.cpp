// What the game costs a processor in real time: the idle title screen, the idle play screen
// and a held arrow key rolling the cube on and on; and how many frames the window sends the
// display meanwhile. The game runs on the real platform, with the real clock and sleeps and a
// real window (run under a display, e.g. Xvfb :99 with DISPLAY=:99), and silent, so the
// figures are the game's own work and its window's, without the display server's or the
// music's. Last, the sound device over a whole game, with music: what its audio thread
// rendered late, and what it read from the disk.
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
#include "Music/MixerBackend.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/rules/Clock.h"
#include "RozoRuzavaZed/rules/Rolling.h"
#include "support/AudioThread.h"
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

// Holds an arrow key so that the cube rolls east to the board's edge, then west to the other,
// and so on; counts the rolls and the frames sent from the first roll to the last.
struct BackAndForth {
  const Dovorud::SdlPlatform& platform;
  int32_t column = 4;
  uint32_t held = Dovorud::VK_RIGHT;
  uint64_t rolls = 0;
  uint64_t framesAtFirstRoll = 0;
  uint64_t framesAtLastRoll = 0;

  void Step() {
    const RozoRuzavaZed::PosType pos = RozoRuzavaZed::FindCubePos(DazoRuza::cube);
    if (pos.index2 > 0 && pos.index2 != column) {
      column = pos.index2;
      if (rolls == 0) {
        framesAtFirstRoll = platform.FramesSent();
      }
      ++rolls;
      framesAtLastRoll = platform.FramesSent();
    }
    const uint32_t want = column == 8 ? Dovorud::VK_LEFT : column == 1 ? Dovorud::VK_RIGHT : held;
    if (want != held) {
      Dovorud::InputKey({.virtualKey = held}, false);
      held = want;
    }
    Dovorud::InputKey({.virtualKey = held}, true);
  }

  double FramesPerRoll() const {
    return rolls > 1 ? static_cast<double>(framesAtLastRoll - framesAtFirstRoll) / static_cast<double>(rolls - 1) : 0;
  }
};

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
  if (!HaveDisplay(state)) {
    return;
  }
  for (auto _ : state) {
    RealTimePlatform real;
    GameWorld world({.symbols = state.range(0) != 0}, &real);
    FramesSent frames{real};
    BackAndForth rolling{real};
    const Span span = PlayFor(real, frames, [&] { rolling.Step(); });
    state.counters["cpu_share"] = span.Share();
    state.counters["frames_per_s"] = frames.PerSecond(span);
    state.counters["rolls"] = static_cast<double>(rolling.rolls);
    state.counters["frames_per_roll"] = rolling.FramesPerRoll();
  }
}

constexpr auto kOnTheTitle = std::chrono::seconds(2);
constexpr int32_t kGameHundredths = 1500;  // the marathon's clock after the countdown

// The title screen with its song until `stay` has passed, then QUIT.
void ShowTitle(RealTimePlatform& real, Clock::duration stay) {
  const auto start = Clock::now();
  real.onWait = [&] {
    if (Clock::now() - start >= stay) {
      ClickQuit();
    }
  };
  DazoRuza::RunTitleScreen();
  Dovorud::InputLeftButton(false);
  real.onWait = nullptr;
}

// A whole game with music, in real time through the game's own sound back end: start-up, which
// loads the soundfont and the songs, the title song, a marathon of 15 s after its countdown
// with the cube rolling back and forth, its game-over song, and the title song again.
void BM_WholeGameSound(benchmark::State& state) {
  if (!HaveDisplay(state)) {
    return;
  }
  for (auto _ : state) {
    RealTimePlatform real;
    Music::MixerBackend sound;
    GameWorld world({}, &real, &sound);
    ShowTitle(real, kOnTheTitle);

    const auto start = Clock::now();
    bool clockSet = false;
    BackAndForth rolling{real};
    real.onWait = [&] {
      if (Clock::now() - start < kSettle) {
        return;
      }
      if (!clockSet) {
        clockSet = true;
        RozoRuzavaZed::gTimer =
            RozoRuzavaZed::TimeDeltaHundreds(RozoRuzavaZed::gTime_start, Dovorud::Now()) + kGameHundredths;
      }
      rolling.Step();
    };
    DazoRuza::PlayGame();
    Dovorud::InputKey({.virtualKey = rolling.held}, false);
    ShowTitle(real, kOnTheTitle);

    const Music::MixerBackend::Renders renders = sound.RenderCounts();
    state.counters["buffers"] = static_cast<double>(renders.buffers);
    state.counters["late_buffers"] = static_cast<double>(renders.late);
    state.counters["audio_thread_read_bytes"] = static_cast<double>(AudioThreadBytesRead().value_or(0));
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
BENCHMARK(BM_WholeGameSound)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
