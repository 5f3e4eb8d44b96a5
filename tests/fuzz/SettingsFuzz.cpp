// The "settings" reader on any bytes: it ends with every setting one the screens can show, and
// what the game writes back reads whole, to the same settings and the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Require.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Settings.h"

using namespace RozoRuzavaZed;

namespace {

bool InRange(int32_t value) { return value >= 1 && value <= 4; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadSettingsText(std::string_view(reinterpret_cast<const char*>(data), size));
  Require(InRange(gGameMode) && InRange(gSoundCheck) && InRange(gMusicCheck), "every setting in 1..4");

  const int32_t mode = gGameMode, sound = gSoundCheck, music = gMusicCheck;
  const std::string written = SettingsText(mode, sound, music);
  Require(ReadSettingsText(written), "the game's own file reads whole");
  Require(gGameMode == mode && gSoundCheck == sound && gMusicCheck == music, "the same settings read back");
  Require(SettingsText(gGameMode, gSoundCheck, gMusicCheck) == written, "the same text written again");
  return 0;
}
