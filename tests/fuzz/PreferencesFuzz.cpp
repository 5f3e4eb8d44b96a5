// The "preferences" reader on any bytes: what the game writes back reads whole, to the same
// preferences and the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Require.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Preferences.h"

using namespace RozoRuzavaZed;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadPreferencesText(std::string_view(reinterpret_cast<const char*>(data), size));
  const bool symbols = gSymbols;
  const std::string written = PreferencesText();
  Require(ReadPreferencesText(written), "the game's own file reads whole");
  Require(gSymbols == symbols, "the same preferences read back");
  Require(PreferencesText() == written, "the same text written again");
  return 0;
}
