// The three top-ten tables and the "highscores" file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

// The sprint time of an empty entry: one hundredth short of an hour, shown as 59:59:99.
constexpr uint32_t kEmptySprintTime = 359999;

constexpr const char* kHighscoresFile = "highscores";

// Reads the three tables from the file; false when it could not be read whole (a damaged
// number or name, a missing entry, anything skipped), which writing it back would lose.
bool RdScore();
// Writes the three tables; empty entries become "N/A" with their empty score, in the file and
// in memory.
void WrScore();
// The same from and to the file's text.
bool ReadScoreText(std::string_view text);
std::string ScoreText();
// A new player's "highscores", its three tables empty; false when the file is there already.
bool CreateEmptyHighscores();
bool ProcessScore(int32_t& rank);

// An entry's name up to its first NUL, at most five characters.
std::string_view HighscoreName(const HighScoreType& entry);

}  // namespace RozoRuzavaZed
