// The three top-ten tables and the "highscores" file.
#pragma once

#include <cstdint>

namespace RozoRuzavaZed {

void RdScore();
void WrScore();
bool ProcessScore(int32_t& rank);

}  // namespace RozoRuzavaZed
