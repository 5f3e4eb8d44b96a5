// A chart of a player's last results: a point for each, oldest on the left, and the best so far
// as a line stepping along with them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace RozoRuzavaZed {

// The results charted at most.
constexpr std::size_t kChartedResults = 50;

// Draws the results (oldest first; the last kChartedResults of them) in the chart's box over a panel:
// heights in proportion to the largest result shown, from the box's bottom line up. Where lower
// is better (times), the best so far is the lowest.
void DrawResultsChart(std::span<const uint32_t> results, bool lowerIsBetter);

}  // namespace RozoRuzavaZed
