// The long soak: a million random legal rolls, each followed by the after-roll rules, with the
// game's invariants checked after every one.
#include <benchmark/benchmark.h>

#include "rules/Soak.h"

namespace {

constexpr uint32_t kSeeds = 500;
constexpr uint32_t kRollsPerSeed = 2000;

void BM_SoakRandomRolls(benchmark::State& state) {
  for (auto _ : state) {
    const RozoRuzavaZed::SoakFigures figures = RozoRuzavaZed::Soak(kSeeds, kRollsPerSeed);
    if (!figures.failure.empty()) {
      state.SkipWithError(figures.failure.c_str());
    }
    state.counters["rolls"] = static_cast<double>(figures.rolls);
    state.counters["blocks"] = static_cast<double>(figures.blocks);
    state.counters["lines"] = static_cast<double>(figures.lines);
  }
}

BENCHMARK(BM_SoakRandomRolls)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
