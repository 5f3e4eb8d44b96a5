// Start-up reads "settings", "preferences" and "highscores" and writes them straight back; a
// file it could not read whole is first kept as it was under "<name>.damaged".
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "Music/AudioBackend.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/StartUp.h"
#include "RozoRuzavaZed/screens/HighscoreTable.h"
#include "RozoRuzavaZed/screens/Preferences.h"
#include "RozoRuzavaZed/screens/Settings.h"
#include "RozoRuzavaZed/screens/StoredFile.h"
#include "support/FakeAudio.h"
#include "support/TempFolder.h"
#include "support/VirtualPlatform.h"

using namespace RozoRuzavaZed;

namespace {

// Settings text that reads whole, so a case using it expects settings.damaged to keep kOlderCopy.
constexpr const char* kCleanSettings = " 2 Game Mode\r\n 4 Sound Volume\r\n 1 Music Volume\r\n";
constexpr const char* kCleanPreferences = "symbols = on\n";
// Written into every .damaged file first, so a file that was not kept aside shows up as this text
// left unchanged.
constexpr const char* kOlderCopy = "an older copy\r\n";

// One start-up case: the three files' texts and whether each must be copied aside; preferences
// defaults to clean and not kept, so most cases give only settings and highscores.
struct StartUpFiles {
  const char* what;
  std::string settings, highscores;
  bool settingsKept, highscoresKept;
  std::string preferences = kCleanPreferences;
  bool preferencesKept = false;
};

class StartUpFilesTest : public ::testing::TestWithParam<StartUpFiles> {
 protected:
  // The fake audio backend is installed before each case's start-up runs.
  void SetUp() override { Music::InstallAudioBackend(audio); }

  WorkingFolder temp;
  VirtualPlatform platform;
  Music::FakeAudio audio;
};

TEST_P(StartUpFilesTest, KeepsWhatItCouldNotReadWholeBeforeRewritingIt) {
  const StartUpFiles& c = GetParam();
  temp.Write("settings", c.settings);
  temp.Write("highscores", c.highscores);
  temp.Write("preferences", c.preferences);
  temp.Write("settings.damaged", kOlderCopy);
  temp.Write("highscores.damaged", kOlderCopy);
  temp.Write("preferences.damaged", kOlderCopy);

  ::testing::internal::CaptureStderr();
  ForgetStartUp();
  InitRozoRuzavaZed();
  const std::string console = ::testing::internal::GetCapturedStderr();

  // A kept file's copy is its full earlier text: in "mode out of range" settings.damaged holds the
  // " 9 Game Mode" text, while highscores.damaged still holds kOlderCopy.
  EXPECT_EQ(temp.Read("settings.damaged"), c.settingsKept ? c.settings : kOlderCopy);
  EXPECT_EQ(temp.Read("highscores.damaged"), c.highscoresKept ? c.highscores : kOlderCopy);
  EXPECT_EQ(temp.Read("preferences.damaged"), c.preferencesKept ? c.preferences : kOlderCopy);
  // The notice must name both the file and its copy, and it must appear exactly when the file was
  // kept, so a notice about a file that was not kept also fails.
  const auto said = [&console](const char* file) {
    return console.find(std::string("the file \"") + file + "\" could not be read whole; it is kept as it was in \"" +
                        file + ".damaged\"") != std::string::npos;
  };
  EXPECT_EQ(said("settings"), c.settingsKept);
  EXPECT_EQ(said("highscores"), c.highscoresKept);
  EXPECT_EQ(said("preferences"), c.preferencesKept);
  // Every case's preferences begin with "symbols = on", the damaged one included.
  EXPECT_TRUE(gSymbols) << "what could be read counts";
  // All are in the game's own layout now, and read whole.
  bool whole = false;
  // Whether each read was whole is not checked; the parsers must accept what start-up wrote.
  EXPECT_TRUE(ReadSettingsText(ReadStoredFile("settings", whole)));
  EXPECT_TRUE(ReadScoreText(ReadStoredFile("highscores", whole)));
  EXPECT_TRUE(ReadPreferencesText(ReadStoredFile("preferences", whole)));
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartUpFilesTest,
    ::testing::Values(StartUpFiles{"clean", kCleanSettings, "0\r\n", false, false},
                      StartUpFiles{"mode out of range", " 9 Game Mode\r\n 4 Sound\r\n 1 Music\r\n", "0\r\n", true,
                                   false},
                      StartUpFiles{"name too long", kCleanSettings, "1\r\n   10 ABCDEFGH\r\n", false, true},
                      StartUpFiles{"both", "", "1 x\r\n", true, true},
                      // The copy is the whole file, not what the reader took of it.
                      StartUpFiles{"beyond the reader's limit", kCleanSettings,
                                   "0\r\n" + std::string(kStoredFileLimit, ' ') + "tail", false, true},
                      // What it could read counts: symbols stay on, the unknown line stays.
                      StartUpFiles{"preferences damaged", kCleanSettings, "0\r\n", false, false,
                                   "symbols = on\nzoom = 2\nsymbols\n", true}),
    [](const auto& test) {
      std::string name = test.param.what;
      // Test names may hold only letters, digits and underscores, so "beyond the reader's limit"
      // becomes "beyond_the_reader_s_limit"; the cast keeps isalnum defined for negative chars.
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
