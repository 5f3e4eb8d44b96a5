// What recording costs and what it makes: a busy two-minute marathon (an arrow held at every
// moment, another one every roll or two, so the cube never stands) played to its end in virtual
// time, with the recording off (0) and on (1). The figure is the game's processor time for the
// whole game, waits taking none, so the recording's share of it is as large as it can be; the
// size of the replay file, in KiB, is a counter.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "DazoRuza/MainState.h"
#include "DazoRuza/PlayGame.h"
#include "Dovorud/Dovorud.h"
#include "Dovorud/Tape.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/ReplayFile.h"
#include "support/GameWorld.h"

namespace {

constexpr uint64_t kAfterCountdownMs = 3000;
constexpr uint64_t kMarathonMs = 2 * 60 * 1000;

void ScriptBusyPlayer(VirtualPlatform& platform) {
  std::mt19937 random(11);
  uint32_t held = Dovorud::VK_RIGHT;
  for (uint64_t at = platform.Elapsed() + kAfterCountdownMs; at < platform.Elapsed() + kMarathonMs + 10000;
       at += 150 + random() % 150) {
    const uint32_t next = Dovorud::VK_LEFT + static_cast<uint32_t>(random() % 4);
    platform.At(at, [&platform, held, next] {
      platform.Release(held);
      platform.Hold(next);
    });
    held = next;
  }
}

void BM_BusyMarathon(benchmark::State& state) {
  using namespace RozoRuzavaZed;
  const bool recording = state.range(0) != 0;
  std::size_t replayBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<GameWorld>(WorldSettings{.mode = MARATHON});
    ScriptBusyPlayer(world->platform);
    DazoRuza::pressed_escape = false;
    state.ResumeTiming();
    if (recording) Dovorud::StartRecording();
    DazoRuza::PlayGame();
    Replay replay;
    replay.entry.name = "BUSY";
    replay.tape = Dovorud::StopRecording();
    state.PauseTiming();
    if (recording) replayBytes = ReplayBytes(replay).size();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["replay_kib"] = static_cast<double>(replayBytes) / 1024;
}

BENCHMARK(BM_BusyMarathon)->ArgName("recording")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
