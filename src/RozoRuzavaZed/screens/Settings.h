// The "settings" file.
#pragma once

#include <cstdint>

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

// What a setting read as something other than 1..4 becomes: marathon, and medium levels.
constexpr int32_t kDefaultGameMode = MARATHON;
constexpr int32_t kDefaultLevel = 3;

void RdSettings();
void WrSettings();

}  // namespace RozoRuzavaZed
