// A mode's page of statistics behind the highscore tables: the totals of the games finished and
// a chart of the last results, or a word of welcome before the first game.
#pragma once

#include <cstdint>

namespace RozoRuzavaZed {

// Draws the page of the mode (marathon, rush or sprint) from the "statistics" file.
void DrawStatisticsPage(int32_t mode);

}  // namespace RozoRuzavaZed
