#include "RozoRuzavaZed/screens/Preferences.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Controls.h"
#include "RozoRuzavaZed/screens/StoredFile.h"

namespace RozoRuzavaZed {

namespace {

// A preference the game knows: its name in the file, its default as the file holds it, and
// how its value is read and written.
struct Preference {
  std::string_view name;
  std::string_view fallback;
  // False when the text is no value this preference takes; the value is then left alone.
  bool (*read)(std::string_view text);
  std::string (*write)();
};

// A switch is "on" or "off".
template <bool& value>
constexpr Preference Switch(std::string_view name, std::string_view fallback) {
  return {name, fallback,
          [](std::string_view text) {
            if (text != "on" && text != "off") return false;
            value = text == "on";
            return true;
          },
          [] { return std::string(value ? "on" : "off"); }};
}

// A key of the player's controls, by its code.
template <std::size_t action>
constexpr Preference Key() {
  return {kActions[action].preference, kActions[action].defaultKey,
          [](std::string_view text) { return ReadActionKey(action, text); },
          [] { return std::string(ActionKeyCode(action)); }};
}

// In the order they are written.
constexpr std::array<Preference, 7> kPreferences = {Switch<gSymbols>("symbols", "off"),
                                                    Key<kRollAway>(),
                                                    Key<kRollTowards>(),
                                                    Key<kRollLeft>(),
                                                    Key<kRollRight>(),
                                                    Key<kPause>(),
                                                    Key<kBack>()};

// The lines of names the game does not know, as last read: name, value.
std::vector<std::pair<std::string, std::string>> gOtherLines;

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Control characters have no place in a name or a value; a name holds no blanks either.
bool Printable(std::string_view text, bool blanksToo) {
  return std::none_of(text.begin(), text.end(), [blanksToo](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F || (!blanksToo && c == ' ');
  });
}

// One line of the file; false when it is no "name = value" that can be kept.
bool ReadLine(std::string_view line, std::vector<std::string_view>& seen) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  const std::string_view name = Trimmed(line.substr(0, equals));
  const std::string_view value = Trimmed(line.substr(equals + 1));
  if (name.empty() || !Printable(name, false) || !Printable(value, true)) return false;
  if (std::find(seen.begin(), seen.end(), name) != seen.end()) return false;
  seen.push_back(name);
  const auto known =
      std::find_if(kPreferences.begin(), kPreferences.end(), [name](const Preference& p) { return p.name == name; });
  if (known != kPreferences.end()) return known->read(value);
  gOtherLines.emplace_back(name, value);
  return true;
}

void AppendLine(std::string& text, std::string_view name, std::string_view value) {
  text += name;
  text += " = ";
  text += value;
  text += '\n';
}

}  // namespace

bool ReadPreferencesText(std::string_view text) {
  for (const Preference& preference : kPreferences) preference.read(preference.fallback);
  StartReadingKeys();
  gOtherLines.clear();
  std::vector<std::string_view> seen;
  bool whole = true;
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    if (Trimmed(line).empty()) continue;
    if (!ReadLine(line, seen)) whole = false;
  }
  return whole;
}

std::string PreferencesText() {
  std::string text;
  for (const Preference& preference : kPreferences) AppendLine(text, preference.name, preference.write());
  for (const auto& [name, value] : gOtherLines) AppendLine(text, name, value);
  return text;
}

bool RdPreferences() {
  bool whole = false;
  const std::string text = ReadStoredFile(kPreferencesFile, whole);
  return ReadPreferencesText(text) && whole;
}

void WrPreferences() { RewriteStoredFile(kPreferencesFile, PreferencesText()); }

void LoadPreferences() {
  UpdateStoredFile(kPreferencesFile, [](std::string_view text) {
    const bool whole = ReadPreferencesText(text);
    return StoredUpdate{PreferencesText(), whole};
  });
}

bool CreateDefaultPreferences() {
  std::string text;
  for (const Preference& preference : kPreferences) AppendLine(text, preference.name, preference.fallback);
  return CreateStoredFile(kPreferencesFile, text);
}

}  // namespace RozoRuzavaZed
