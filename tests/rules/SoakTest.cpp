#include <gtest/gtest.h>

#include "Soak.h"

namespace RozoRuzavaZed {
namespace {

// Twenty thousand random legal rolls in virtual time, each followed by the after-roll rules;
// the benchmarks run a long one.
TEST(Soak, RandomRollsKeepEveryInvariant) {
  const SoakFigures figures = Soak(40, 500);
  EXPECT_EQ(figures.failure, "");
  EXPECT_EQ(figures.rolls, 40U * 500U);
  // The run must have exercised blocks and lines, or it proves little.
  EXPECT_GT(figures.blocks, 50U);
  EXPECT_GT(figures.lines, 0U);
}

}  // namespace
}  // namespace RozoRuzavaZed
