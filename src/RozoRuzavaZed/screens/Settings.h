// The "settings" file.
#pragma once

#include <cstdint>
#include <string>

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

// The game's own defaults, marathon and medium levels; a setting read as something other than
// 1..4 falls back to them.
constexpr int32_t kDefaultGameMode = MARATHON;
constexpr int32_t kDefaultLevel = 3;

void RdSettings();
void WrSettings();
// A new player's "settings", with the defaults; false when the file is there already.
bool CreateDefaultSettings();

// The file's text for these settings, as WrSettings writes it.
std::string SettingsText(int32_t gameMode, int32_t soundCheck, int32_t musicCheck);

}  // namespace RozoRuzavaZed
