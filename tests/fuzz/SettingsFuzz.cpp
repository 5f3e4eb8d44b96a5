// The "settings" reader on any bytes: it ends with every setting one the screens can show, and
// what the game writes back reads whole, to the same settings and the same text. And the other
// way round: settings made from the bytes, written by hand in any layout a file may have, read
// whole to the same settings, which the game writes as it writes them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Bytes.h"
#include "Require.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Settings.h"

using namespace RozoRuzavaZed;

namespace {

bool InRange(int32_t value) { return value >= 1 && value <= 4; }

// A setting's line as a hand-written file might hold it: the value, and a label of any length
// or none.
std::string HandWrittenLine(Bytes& bytes, int32_t value) {
  const std::string label = bytes.LineText(0, 24);
  return bytes.Padding() + std::to_string(value) + (label.empty() ? "" : " " + label) + bytes.LineEnd();
}

void HandWrittenRoundTrip(const uint8_t* data, size_t size) {
  Bytes bytes(data, size);
  const int32_t mode = 1 + bytes.Byte() % 4, sound = 1 + bytes.Byte() % 4, music = 1 + bytes.Byte() % 4;
  const std::string handWritten =
      HandWrittenLine(bytes, mode) + HandWrittenLine(bytes, sound) + HandWrittenLine(bytes, music);
  Require(ReadSettingsText(handWritten), "settings written by hand read whole");
  Require(SettingsText(gGameMode, gSoundCheck, gMusicCheck) == SettingsText(mode, sound, music),
          "settings written by hand read as they were, and are written as the game writes them");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HandWrittenRoundTrip(data, size);
  ReadSettingsText(std::string_view(reinterpret_cast<const char*>(data), size));
  Require(InRange(gGameMode) && InRange(gSoundCheck) && InRange(gMusicCheck), "every setting in 1..4");

  const int32_t mode = gGameMode, sound = gSoundCheck, music = gMusicCheck;
  const std::string written = SettingsText(mode, sound, music);
  Require(ReadSettingsText(written), "the game's own file reads whole");
  Require(gGameMode == mode && gSoundCheck == sound && gMusicCheck == music, "the same settings read back");
  Require(SettingsText(gGameMode, gSoundCheck, gMusicCheck) == written, "the same text written again");
  return 0;
}
