// Filling highscore entries by hand.
#pragma once

#include <cstdint>
#include <string_view>

#include "RozoRuzavaZed/GameState.h"

inline void SetEntry(RozoRuzavaZed::HighScoreType& entry, std::string_view name, uint32_t score) {
  entry.name = {};
  for (std::size_t k = 0; k < name.size() && k < entry.name.size(); ++k) {
    entry.name[static_cast<int>(k) + 1] = name[k];
  }
  entry.score = score;
}
