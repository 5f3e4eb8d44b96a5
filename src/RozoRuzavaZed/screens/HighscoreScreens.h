// The highscore check after a game, and the highscore screen.
#pragma once

#include <cstdint>

namespace RozoRuzavaZed {

// After a game of a mode with a table: when its result places, announces it and takes the
// player's name for it, then stores it. Closing the window meanwhile stores it with the letters
// typed so far.
void CheckHighscore();
void LoopHighscores();
void DrawScore(uint32_t score, int32_t x, int32_t y);
void DrawTimescore(uint32_t score, int32_t x, int32_t y);

}  // namespace RozoRuzavaZed
