// The "preferences" file: its "name = value" lines, lines of names the game does not know kept
// as they were, and hand-written and damaged files.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Preferences.h"
#include "RozoRuzavaZed/screens/StoredFile.h"
#include "support/TempFolder.h"

using namespace RozoRuzavaZed;
using namespace std::string_literals;

namespace {

class PreferencesFile : public ::testing::Test {
 protected:
  void TearDown() override { gSymbols = false; }
  WorkingFolder temp;
};

TEST_F(PreferencesFile, WritesOneLinePerPreference) {
  temp.Write("preferences", "old contents that must go entirely\n");
  gSymbols = true;
  WrPreferences();
  EXPECT_EQ(temp.Read("preferences"), "symbols = on\n");
  gSymbols = false;
  WrPreferences();
  EXPECT_EQ(temp.Read("preferences"), "symbols = off\n");
  EXPECT_FALSE(std::filesystem::exists("preferences.new"));
}

TEST_F(PreferencesFile, NamesItDoesNotKnowAreWrittenBackAsTheyWere) {
  temp.Write("preferences", "replay.speed = 2\r\nsymbols=on\nkey.left =  Left Arrow \n\n");
  EXPECT_TRUE(RdPreferences());
  EXPECT_TRUE(gSymbols);
  gSymbols = false;
  WrPreferences();
  EXPECT_EQ(temp.Read("preferences"), "symbols = off\nreplay.speed = 2\nkey.left = Left Arrow\n");
}

TEST_F(PreferencesFile, ANewPlayersFileHoldsTheDefaultsAndNothingIsPutOverAPlayersFile) {
  gSymbols = true;
  EXPECT_TRUE(CreateDefaultPreferences());
  EXPECT_EQ(temp.Read("preferences"), "symbols = off\n");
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
        Preferences{"empty", "", false, true, "symbols = off\n"},
        Preferences{"blank lines and blanks", "\n \t\r\n  symbols\t= on \n\n", true, true, "symbols = on\n"},
        Preferences{"no line end at the end", "symbols = on", true, true, "symbols = on\n"},
        Preferences{"a value symbols does not take", "symbols = yes\nzoom = 2\n", false, false,
                    "symbols = off\nzoom = 2\n"},
        Preferences{"capitals", "symbols = ON\n", false, false, "symbols = off\n"},
        Preferences{"a name twice", "symbols = on\nsymbols = off\nzoom = 1\nzoom = 2\n", true, false,
                    "symbols = on\nzoom = 1\n"},
        Preferences{"a line without =", "symbols on\nzoom = 2\n", false, false, "symbols = off\nzoom = 2\n"},
        Preferences{"no name", " = on\n", false, false, "symbols = off\n"},
        Preferences{"a blank inside a name", "sym bols = on\n", false, false, "symbols = off\n"},
        Preferences{"control characters", "zoom = 2\x1A\nsymbols = on\0\nx\x7F = 1\n"s, false, false,
                    "symbols = off\n"},
        Preferences{"an empty value is a value", "note =\nsymbols = on\n", true, true, "symbols = on\nnote = \n"},
        Preferences{"= in a value", "key.confirm = =\n", false, true, "symbols = off\nkey.confirm = =\n"}),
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

}  // namespace
