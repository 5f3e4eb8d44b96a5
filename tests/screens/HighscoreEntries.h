// Filling highscore entries and files by hand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "RozoRuzavaZed/GameState.h"

inline void SetEntry(RozoRuzavaZed::HighScoreType& entry, std::string_view name, uint32_t score) {
  entry.name = {};
  for (std::size_t k = 0; k < name.size() && k < entry.name.size(); ++k) {
    entry.name[static_cast<int>(k) + 1] = name[k];
  }
  entry.score = score;
}

// A "highscores" file as the game writes it, its tables empty but for the marathon's first
// entry, given as its line.
inline std::string TablesWithFirst(std::string_view marathonFirst) {
  std::string text = "1\r\n" + std::string(marathonFirst) + "\r\n";
  for (int k = 0; k < 19; ++k) text += "     0 N/A\r\n";
  for (int k = 0; k < 10; ++k) text += "359999 N/A\r\n";
  return text;
}
