// The highscore check after a game, and the highscore screen.
#pragma once

#include <cstdint>

namespace RozoRuzavaZed {

void CheckHighscore();
void LoopHighscores();
void DrawScore(uint32_t score, int32_t x, int32_t y);
void DrawTimescore(uint32_t score, int32_t x, int32_t y);

}  // namespace RozoRuzavaZed
