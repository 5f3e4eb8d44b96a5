// Random legal rolls, each followed by the after-roll rules, with the game's invariants checked
// after every one: a short run in the rule tests, a long one in the benchmarks.
#pragma once

#include <cstdint>
#include <string>

namespace RozoRuzavaZed {

struct SoakFigures {
  uint64_t rolls = 0;
  uint64_t blocks = 0;
  uint64_t lines = 0;
  std::string failure;  // the first invariant broken, with its seed and roll; empty when none
};

// For each seed 1..seeds: a fresh marathon board and cube, then rollsPerSeed random rolls that
// stay on the board, each in whole and in virtual time, a random pause after it. Stops at the
// first broken invariant.
SoakFigures Soak(uint32_t seeds, uint32_t rollsPerSeed);

}  // namespace RozoRuzavaZed
