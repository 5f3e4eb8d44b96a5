// The chart of the last results, pixel by pixel for a small history worked out by hand: the box's
// bottom line (y 600) is 0 and its top (y 425) the largest result, 175 pixels above; the results
// stand 11 pixels apart from x 80 on; points are 5 x 5 and yellow, the best so far a grey line
// that steps along with them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/view/Chart.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;

namespace {

constexpr uint32_t kPoint = 0x00FFFF;  // yellow
constexpr uint32_t kBest = 0xBBBBBB;
constexpr uint32_t kPanel = 0x2D2D2D;

uint32_t PixelAt(int32_t x, int32_t y) { return ReadBlock(x, y, 1, 1)[0]; }

struct Pixel {
  int32_t x, y;
  uint32_t colour;
};

void PaintPanel() { Dovorud::Rectangle(40, 400, 660, 620, kPanel, true); }

void ExpectPixels(const std::vector<Pixel>& pixels) {
  for (const Pixel& p : pixels) {
    EXPECT_EQ(PixelAt(p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
  }
}

// Scores 1000, 3000, 2000, 4000: the largest, 4000, is 175 pixels high, so they stand at
// 600 - 43 = 557, 600 - 131 = 469, 600 - 87 = 513 and 425, at x 80, 91, 102, 113. The best so far
// is 1000, 3000, 3000, 4000.
TEST(ResultsChart, ScoresStandByTheirSizeUnderTheBestSoFar) {
  GameWorld world;
  PaintPanel();
  const std::vector<uint32_t> scores = {1000, 3000, 2000, 4000};
  DrawResultsChart(scores, false);
  ExpectPixels({
      {80, 557, kPoint},
      {78, 555, kPoint},
      {82, 559, kPoint},
      {83, 560, kPanel},  // the first point's corners
      {91, 469, kPoint},
      {102, 513, kPoint},
      {113, 425, kPoint},
      {86, 557, kBest},  // from the first to the second result
      {91, 530, kBest},  // up to 3000 at the second
      {97, 469, kBest},
      {108, 469, kBest},  // 3000 stays the best over 2000
      {113, 450, kBest},  // up to 4000 at the fourth
      {97, 513, kPanel},
      {108, 513, kPanel},
      {102, 490, kPanel},  // 2000 has no line of its own
      {124, 425, kPanel},  // nothing after the last
  });
}

// Sprint times: lower is better. 9000, 6000, 7500, the largest 175 high: 425, 600 - 116 = 484,
// 600 - 145 = 455 (6000 * 175 / 9000 = 116.7, 7500 * 175 / 9000 = 145.8). The best so far is
// 9000, 6000, 6000.
TEST(ResultsChart, TimesHaveTheLowestForTheBest) {
  GameWorld world;
  PaintPanel();
  const std::vector<uint32_t> times = {9000, 6000, 7500};
  DrawResultsChart(times, true);
  ExpectPixels({
      {80, 425, kPoint},
      {91, 484, kPoint},
      {102, 455, kPoint},
      {86, 425, kBest},
      {91, 460, kBest},
      {97, 484, kBest},  // 6000 stays the best over 7500
      {97, 455, kPanel},
  });
}

// Only the last fifty are charted: of 1 .. 60, 11 comes first, at x 80, and 60 last, at
// 80 + 49 * 11 = 619, at the top.
TEST(ResultsChart, ShowsTheLastFifty) {
  GameWorld world;
  PaintPanel();
  std::vector<uint32_t> results;
  for (uint32_t n = 1; n <= 60; ++n) results.push_back(n);
  DrawResultsChart(results, false);
  ExpectPixels({
      {80, 568, kPoint},  // 11 * 175 / 60 = 32.1 above the bottom
      {619, 425, kPoint},
      {630, 425, kPanel},
  });
}

}  // namespace
