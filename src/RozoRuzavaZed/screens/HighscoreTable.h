// The three top-ten tables and the "highscores" file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

struct Replay;

// The sprint time of an empty entry: one hundredth short of an hour, shown as 59:59:99.
constexpr uint32_t kEmptySprintTime = 359999;

constexpr const char* kHighscoresFile = "highscores";

// Reads the three tables from the file's text; false when it could not be read whole (a
// damaged number or name, a missing entry, anything skipped), which writing it back would lose.
bool ReadScoreText(std::string_view text);
// The file's text for the three tables; empty entries become "N/A" with their empty score, in
// the text and in memory.
std::string ScoreText();
// A new player's "highscores", its three tables empty; false when the file is there already.
bool CreateEmptyHighscores();
// Reads the tables from the file and writes them straight back in the game's own layout, the
// file kept aside first when it could not be read whole.
void LoadHighscores();
// Ranks the working slot's result in the game mode's table, moving it there; false, and the
// tables as they were, when it does not place.
bool ProcessScore(int32_t& rank);
// Stores a result of the game mode: the tables become those the file holds now, with the result
// ranked into them, and so does the file. Another copy of the game that stored a result since
// this one read the file keeps it. The game's replay, named by the entry, is kept with it as the
// entry's when the result still places, and as "last"; the replays of entries gone from the
// tables go. False when the replay could not be kept.
bool StoreHighscore(HighScoreType entry, const Replay* replay = nullptr);

// An entry's name up to its first NUL, at most five characters.
std::string_view HighscoreName(const HighScoreType& entry);

}  // namespace RozoRuzavaZed
