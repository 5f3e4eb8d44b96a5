// What the colour symbols cost a roll: rolls back and forth over a board whose every square
// holds a colour, drawn frame by frame in virtual time with symbols off and on, so the figure is
// the game's drawing alone.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/rules/Colours.h"
#include "RozoRuzavaZed/rules/Rolling.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "RozoRuzavaZed/view/Geometry.h"
#include "RozoRuzavaZed/view/RollAnimation.h"
#include "support/GameWorld.h"

namespace {

void BM_RollFrames(benchmark::State& state) {
  using namespace RozoRuzavaZed;
  GameWorld world({.symbols = state.range(0) != 0});
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 8; ++col) {
      gGamefld[row][col].clr = CARDtoCLR(static_cast<uint32_t>((row + col) % 7));
      gGamefld[row][col].lock = row % 2 == 0;
    }
  }
  // No timer to draw and no clock to stop a roll.
  gGameMode = TUTORIAL;
  CubeRC cube;
  MakeCube(cube, gStart, BaseColourQueue());
  DrawGamePanel();
  DrawGameFld();
  CardinalDirectionType direction = EAST;
  const uint64_t framesBefore = world.platform.Frames();
  for (auto _ : state) {
    const int32_t column = FindCubePos(cube).index2;
    if (column == 8) direction = WEST;
    if (column == 1) direction = EAST;
    AnimateCube(cube, direction);
  }
  state.counters["frames_per_roll"] = benchmark::Counter(static_cast<double>(world.platform.Frames() - framesBefore),
                                                         benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_RollFrames)->ArgName("symbols")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
