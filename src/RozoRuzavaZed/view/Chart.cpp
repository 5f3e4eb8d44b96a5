/*
 * Draws DrawResultsChart's axes, then a stepped line of the best result so far, then one point per
 * result. x comes from a result's position and y from its share of the largest result shown.
 */
#include "RozoRuzavaZed/view/Chart.h"

#include <algorithm>
#include <cstddef>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/rules/Colours.h"

namespace RozoRuzavaZed {

namespace {

// The box: the bottom line stands for 0, the top for the largest result shown; the results
// stand kPointStep apart from the left edge on.
constexpr int32_t kLeft = 80, kTop = 425, kBottom = 600, kPointStep = 11;
constexpr int32_t kPointHalf = 2;  // points are 5 x 5
constexpr uint32_t kPointColour = kYellow;
constexpr uint32_t kBestColour = kEdgeColour;

int32_t XOf(std::size_t i) { return kLeft + kPointStep * static_cast<int32_t>(i); }

int32_t YOf(uint32_t result, uint32_t largest) {
  // The 64-bit product cannot overflow. Example: result 50 with largest 100 gives 600 - 50 * 175 /
  // 100 = 600 - 87 = 513.
  return kBottom - static_cast<int32_t>(uint64_t{result} * (kBottom - kTop) / largest);
}

}  // namespace

void DrawResultsChart(std::span<const uint32_t> shown, bool lowerIsBetter) {
  // Keeps only the newest kChartedResults: with 60 results, the last 50 are charted.
  const auto results = shown.last(std::min(shown.size(), kChartedResults));
  constexpr int32_t kRight = kLeft + kPointStep * static_cast<int32_t>(kChartedResults - 1);
  Dovorud::Line(kLeft - 6, kBottom + 1, kRight + 6, kBottom + 1, kGridColour);
  Dovorud::Line(kLeft - 6, kTop, kLeft - 6, kBottom + 1, kGridColour);
  if (results.empty()) return;
  // Floored at 1, so all-zero results divide safely and all sit on the bottom line.
  const uint32_t largest = std::max(1U, *std::max_element(results.begin(), results.end()));
  uint32_t best = results[0];
  // Each step runs level at the old best to the next x, then straight to the new best there.
  for (std::size_t i = 1; i < results.size(); ++i) {
    const int32_t before = YOf(best, largest);
    best = lowerIsBetter ? std::min(best, results[i]) : std::max(best, results[i]);
    Dovorud::Line(XOf(i - 1), before, XOf(i), before, kBestColour);
    Dovorud::Line(XOf(i), before, XOf(i), YOf(best, largest), kBestColour);
  }
  // Points are drawn after the line, so they sit on top of it.
  for (std::size_t i = 0; i < results.size(); ++i) {
    const int32_t x = XOf(i);
    const int32_t y = YOf(results[i], largest);
    Dovorud::Rectangle(x - kPointHalf, y - kPointHalf, x + kPointHalf, y + kPointHalf, kPointColour, true);
  }
}

}  // namespace RozoRuzavaZed
