// The three top-ten tables and the "highscores" file.
#pragma once

#include <cstdint>
#include <string_view>

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

// The sprint time of an empty entry: one hundredth short of an hour, shown as 59:59:99.
constexpr uint32_t kEmptySprintTime = 359999;

void RdScore();
void WrScore();
// A new player's "highscores", its three tables empty; false when the file is there already.
bool CreateEmptyHighscores();
bool ProcessScore(int32_t& rank);

// An entry's name up to its first NUL, at most five characters.
std::string_view HighscoreName(const HighScoreType& entry);

}  // namespace RozoRuzavaZed
