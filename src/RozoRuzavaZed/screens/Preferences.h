// The "preferences" file: a "name = value" line for each of the player's preferences. The
// "settings" file stays as older copies of the game read it; what came later lives here. Lines
// with names this game does not know, a newer copy's, are kept when it writes the file again.
#pragma once

#include <string>
#include <string_view>

namespace RozoRuzavaZed {

constexpr const char* kPreferencesFile = "preferences";

// Reads the file; a preference it does not set keeps its default. False when the file could not
// be read whole (a line that is no "name = value", a value its preference does not take, a name
// given twice, a key given to two actions, a file too long), which writing it back would lose.
bool RdPreferences();
void WrPreferences();
// A new player's "preferences", every one at its default; false when the file is there already.
bool CreateDefaultPreferences();
// Reads the preferences from the file and writes them straight back in the game's own layout,
// the file kept aside first when it could not be read whole.
void LoadPreferences();

// The file's text for the game's preferences and the lines kept from the last reading, as
// WrPreferences writes it.
std::string PreferencesText();
// Reads the preferences from the file's text; false when it could not be read whole.
bool ReadPreferencesText(std::string_view text);

}  // namespace RozoRuzavaZed
