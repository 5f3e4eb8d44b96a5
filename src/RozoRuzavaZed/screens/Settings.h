// The "settings" file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

// The game's own defaults, marathon and medium levels; a setting read as something other than
// 1..4 falls back to them.
constexpr int32_t kDefaultGameMode = MARATHON;
constexpr int32_t kDefaultLevel = 3;

constexpr const char* kSettingsFile = "settings";

// Writes the three settings to the file.
void WrSettings();
// A new player's "settings", with the defaults; false when the file is there already.
bool CreateDefaultSettings();
// Reads the settings from the file and writes them straight back in the game's own layout, the
// file kept aside first when it could not be read whole.
void LoadSettings();

// The file's text for these settings, as WrSettings writes it.
std::string SettingsText(int32_t gameMode, int32_t soundCheck, int32_t musicCheck);
// Reads the three settings from the file's text; false when it could not be read whole (a value
// that was not 1..4, a missing line, anything skipped), which writing it back would lose.
bool ReadSettingsText(std::string_view text);

}  // namespace RozoRuzavaZed
