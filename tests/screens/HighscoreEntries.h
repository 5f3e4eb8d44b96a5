// Filling highscore entries and files by hand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "RozoRuzavaZed/GameState.h"
#include "support/GameWorld.h"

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

// A game world whose tables start empty: the tables live on from test to test, and the world's
// flag line "0" keeps what they hold.
struct EmptyTables {
  EmptyTables() { RozoRuzavaZed::gHighScores = {}; }
};
struct World : EmptyTables, GameWorld {};
