// The "preferences" file: its "name = value" lines, lines of names the game does not know kept
// as they were, the player's keys, and hand-written and damaged files.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <string>

#include "Dovorud/Platform.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Controls.h"
#include "RozoRuzavaZed/screens/Preferences.h"
#include "RozoRuzavaZed/screens/StoredFile.h"
#include "support/TempFolder.h"

using namespace RozoRuzavaZed;
using namespace std::string_literals;

namespace {

// The keys' lines as the game writes them with every key at its default.
const std::string kKeys =
    "key-away = ArrowUp\nkey-towards = ArrowDown\nkey-left = ArrowLeft\nkey-right = ArrowRight\n"
    "key-pause = KeyP\nkey-back = Escape\n";

class PreferencesFile : public ::testing::Test {
 protected:
  // As after the game has read the file at its start.
  void SetUp() override { ChooseDefaultKeys(); }
  void TearDown() override {
    gSymbols = false;
    Dovorud::ResetLayer();
  }
  WorkingFolder temp;
};

TEST_F(PreferencesFile, WritesOneLinePerPreference) {
  temp.Write("preferences", "old contents that must go entirely\n");
  gSymbols = true;
  WrPreferences();
  EXPECT_EQ(temp.Read("preferences"), "symbols = on\n" + kKeys);
  gSymbols = false;
  WrPreferences();
  EXPECT_EQ(temp.Read("preferences"), "symbols = off\n" + kKeys);
  EXPECT_FALSE(std::filesystem::exists("preferences.new"));
}

TEST_F(PreferencesFile, NamesItDoesNotKnowAreWrittenBackAsTheyWere) {
  temp.Write("preferences", "replay.speed = 2\r\nsymbols=on\nkey.left =  Left Arrow \n\n");
  EXPECT_TRUE(RdPreferences());
  EXPECT_TRUE(gSymbols);
  gSymbols = false;
  WrPreferences();
  EXPECT_EQ(temp.Read("preferences"), "symbols = off\n" + kKeys + "replay.speed = 2\nkey.left = Left Arrow\n");
}

TEST_F(PreferencesFile, ANewPlayersFileHoldsTheDefaultsAndNothingIsPutOverAPlayersFile) {
  gSymbols = true;
  EXPECT_TRUE(CreateDefaultPreferences());
  EXPECT_EQ(temp.Read("preferences"), "symbols = off\n" + kKeys);
  EXPECT_TRUE(gSymbols) << "making the file sets no preference";
  temp.Write("preferences", "symbols = on\n");
  EXPECT_FALSE(CreateDefaultPreferences());
  EXPECT_EQ(temp.Read("preferences"), "symbols = on\n");
}

struct Preferences {
  const char* what;
  std::string text;
  bool symbols;
  bool whole;  // nothing was skipped or fallen back on
  std::string written;
};

class PreferencesText : public PreferencesFile, public ::testing::WithParamInterface<Preferences> {};

// Whatever the bytes, a preference the file does not set whole keeps its default, the lines that
// could be read are kept, and what the game writes reads whole.
TEST_P(PreferencesText, ReadsWhatItCanAndSaysWhetherItReadEverything) {
  const Preferences& c = GetParam();
  gSymbols = !c.symbols;
  temp.Write("preferences", c.text);
  EXPECT_EQ(RdPreferences(), c.whole);
  EXPECT_EQ(gSymbols, c.symbols);
  WrPreferences();
  EXPECT_EQ(temp.Read("preferences"), c.written);
  EXPECT_TRUE(RdPreferences());
}

INSTANTIATE_TEST_SUITE_P(
    Files, PreferencesText,
    ::testing::Values(
        Preferences{"empty", "", false, true, "symbols = off\n" + kKeys},
        Preferences{"blank lines and blanks", "\n \t\r\n  symbols\t= on \n\n", true, true, "symbols = on\n" + kKeys},
        Preferences{"no line end at the end", "symbols = on", true, true, "symbols = on\n" + kKeys},
        Preferences{"a value symbols does not take", "symbols = yes\nzoom = 2\n", false, false,
                    "symbols = off\n" + kKeys + "zoom = 2\n"},
        Preferences{"capitals", "symbols = ON\n", false, false, "symbols = off\n" + kKeys},
        Preferences{"a name twice", "symbols = on\nsymbols = off\nzoom = 1\nzoom = 2\n", true, false,
                    "symbols = on\n" + kKeys + "zoom = 1\n"},
        Preferences{"a line without =", "symbols on\nzoom = 2\n", false, false,
                    "symbols = off\n" + kKeys + "zoom = 2\n"},
        Preferences{"no name", " = on\n", false, false, "symbols = off\n" + kKeys},
        Preferences{"a blank inside a name", "sym bols = on\n", false, false, "symbols = off\n" + kKeys},
        Preferences{"control characters", "zoom = 2\x1A\nsymbols = on\0\nx\x7F = 1\n"s, false, false,
                    "symbols = off\n" + kKeys},
        Preferences{"an empty value is a value", "note =\nsymbols = on\n", true, true,
                    "symbols = on\n" + kKeys + "note = \n"},
        Preferences{"= in a value", "key.confirm = =\n", false, true, "symbols = off\n" + kKeys + "key.confirm = =\n"}),
    [](const auto& test) {
      std::string name = test.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST_F(PreferencesFile, AFileBeyondTheReadersLimitIsNotReadWhole) {
  temp.Write("preferences", "symbols = on\n" + std::string(kStoredFileLimit, '\n'));
  EXPECT_FALSE(RdPreferences());
  EXPECT_TRUE(gSymbols) << "what it read still counts";
}

struct KeyLines {
  const char* what;
  std::string text;
  bool whole;
  // The places of the keys read, away, towards, left, right, pause, back: USB HID usages.
  std::array<uint32_t, 6> keys;
};

class PreferencesKeys : public PreferencesFile, public ::testing::WithParamInterface<KeyLines> {};

constexpr std::array<uint32_t, 6> kArrowsPEsc = {0x52, 0x51, 0x50, 0x4F, 0x13, 0x29};

// A key given to two actions, or one a player cannot choose, leaves the action the key it had.
TEST_P(PreferencesKeys, GiveEachActionTheKeyItNamesByItsPlace) {
  const KeyLines& c = GetParam();
  ChooseActionKey(kRollLeft, 0x1D);  // what an earlier reading chose counts for nothing
  temp.Write("preferences", c.text);
  EXPECT_EQ(RdPreferences(), c.whole);
  for (std::size_t action = 0; action < kActions.size(); ++action) {
    EXPECT_EQ(ActionKey(action), c.keys[action]) << kActions[action].preference;
  }
  WrPreferences();
  EXPECT_TRUE(RdPreferences());
  for (std::size_t action = 0; action < kActions.size(); ++action) {
    EXPECT_EQ(ActionKey(action), c.keys[action]) << "written back: " << kActions[action].preference;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, PreferencesKeys,
    ::testing::Values(
        KeyLines{"none", "symbols = on\n", true, kArrowsPEsc},
        KeyLines{"wasd",
                 "key-away = KeyW\nkey-left = KeyA\nkey-towards = KeyS\nkey-right = KeyD\n",
                 true,
                 {0x1A, 0x16, 0x04, 0x07, 0x13, 0x29}},
        KeyLines{"keypad, space and right shift",
                 "key-away=Numpad8\nkey-towards=Numpad2\nkey-left=Numpad4\nkey-right=Numpad6\n"
                 "key-pause=Space\nkey-back=ShiftRight\n",
                 true,
                 {0x60, 0x5A, 0x5C, 0x5E, 0x2C, 0xE5}},
        KeyLines{"another's default swaps", "key-left = ArrowUp\n", true, {0x50, 0x51, 0x52, 0x4F, 0x13, 0x29}},
        KeyLines{"one key for two", "key-left = KeyA\nkey-right = KeyA\n", false, {0x52, 0x51, 0x04, 0x4F, 0x13, 0x29}},
        KeyLines{"fullscreen's key", "key-pause = F11\n", false, kArrowsPEsc},
        KeyLines{"no such key", "key-back = Esc\nkey-away = keyw\nkey-left =\n", false, kArrowsPEsc}),
    [](const auto& test) {
      std::string name = test.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
