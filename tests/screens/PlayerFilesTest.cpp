// A new player's "settings", "highscores" and "preferences": made with the game's defaults when
// missing, and never in place of anything that is there already.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/StartUp.h"
#include "RozoRuzavaZed/screens/HighscoreTable.h"
#include "RozoRuzavaZed/screens/Preferences.h"
#include "RozoRuzavaZed/screens/Settings.h"
#include "support/TempFolder.h"

using namespace RozoRuzavaZed;

namespace {

namespace fs = std::filesystem;

const std::string kDefaultSettings = " 1 Game Mode\r\n 3 Sound Volume\r\n 3 Music Volume\r\n";
const std::string kPlayersSettings = " 3 Game Mode\r\n 1 Sound Volume\r\n 4 Music Volume\r\n";
const std::string kPlayersTable = "1\r\n  4200 ANN\r\n";
const std::string kPlayersPreferences = "symbols = on\n";
const std::string kDefaultPreferences =
    "symbols = off\nkey-away = ArrowUp\nkey-towards = ArrowDown\nkey-left = ArrowLeft\nkey-right = ArrowRight\n"
    "key-pause = KeyP\nkey-back = Escape\n";

// Captures standard output around this one call, so the test sees only what
// CreateMissingPlayerFiles prints; the capture has to start before the call and be collected after
// it.
std::string CreateAndListen() {
  ::testing::internal::CaptureStdout();
  CreateMissingPlayerFiles();
  return ::testing::internal::GetCapturedStdout();
}

// Builds one expected message with the file's full path, taken from the folder's path, and a
// trailing newline, so several can be joined in the order they are printed.
std::string SaysCreated(const fs::path& file, const char* with) {
  return "Created " + file.string() + " with " + with + ".\n";
}

TEST(CreateMissingPlayerFiles, GivesANewPlayerTheDefaultsAndEmptyTablesAndSaysSo) {
  WorkingFolder folder;
  const std::string console = CreateAndListen();

  EXPECT_EQ(folder.Read("settings"), kDefaultSettings);
  EXPECT_EQ(folder.Read("highscores"), "0\r\n");
  EXPECT_EQ(folder.Read("preferences"), kDefaultPreferences);
  // The three messages must come in this order, settings, highscores, then preferences, so a
  // change in the order of creation fails here.
  EXPECT_EQ(console, SaysCreated(folder.Path() / "settings", "the default settings") +
                         SaysCreated(folder.Path() / "highscores", "empty tables") +
                         SaysCreated(folder.Path() / "preferences", "the default preferences"));

  // Reading the new file back ties its text to the named defaults: the 1, 3 and 3 in
  // kDefaultSettings must equal kDefaultGameMode and kDefaultLevel.
  LoadSettings();
  EXPECT_EQ(gGameMode, kDefaultGameMode);
  EXPECT_EQ(gSoundCheck, kDefaultLevel);
  EXPECT_EQ(gMusicCheck, kDefaultLevel);
}

struct PresentFiles {
  const char* what;
  bool settings;
  bool highscores;
  bool preferences;
  // Lets gtest show a case by its what text in failure messages instead of as raw bytes.
  friend void PrintTo(const PresentFiles& c, std::ostream* out) { *out << c.what; }
};

class PlayerFilesPresent : public ::testing::TestWithParam<PresentFiles> {};

TEST_P(PlayerFilesPresent, OnlyTheMissingOneIsMadeAndThePlayersFilesKeepEveryByte) {
  const PresentFiles& c = GetParam();
  WorkingFolder folder;
  // Every value in the player's files differs from the defaults, so a present file that was
  // replaced by defaults would show in the checks below.
  if (c.settings) folder.Write("settings", kPlayersSettings);
  if (c.highscores) folder.Write("highscores", kPlayersTable);
  if (c.preferences) folder.Write("preferences", kPlayersPreferences);
  const std::string console = CreateAndListen();

  EXPECT_EQ(folder.Read("settings"), c.settings ? kPlayersSettings : kDefaultSettings);
  EXPECT_EQ(folder.Read("highscores"), c.highscores ? kPlayersTable : "0\r\n");
  EXPECT_EQ(folder.Read("preferences"), c.preferences ? kPlayersPreferences : kDefaultPreferences);
  // A file is named on the console exactly when it was made; on failure, the console text is
  // printed to show what was said.
  EXPECT_EQ(console.find("settings") != std::string::npos, !c.settings) << console;
  EXPECT_EQ(console.find("highscores") != std::string::npos, !c.highscores) << console;
  EXPECT_EQ(console.find("preferences") != std::string::npos, !c.preferences) << console;
}

// The last argument names each instance after its what text, so that text must stay made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(PlayerFiles, PlayerFilesPresent,
                         ::testing::Values(PresentFiles{"All", true, true, true},
                                           PresentFiles{"SettingsOnly", true, false, false},
                                           PresentFiles{"HighscoresOnly", false, true, false},
                                           PresentFiles{"PreferencesMissing", true, true, false}),
                         [](const ::testing::TestParamInfo<PresentFiles>& test) { return test.param.what; });

// A link to nowhere or a folder by a file's name is something of the player's: it stays, and
// reading it then stops the game with a message naming the file.
TEST(CreateMissingPlayerFilesDeath, LeavesWhatStandsInAFilesPlaceAndTheReadingStops) {
  WorkingFolder folder;
  // Both links point into elsewhere, a folder that does not exist, so they lead nowhere; the later
  // check that elsewhere still does not exist shows nothing was made behind them.
  fs::create_symlink(folder.Path() / "elsewhere" / "settings", "settings");
  fs::create_directory("highscores");
  fs::create_symlink(folder.Path() / "elsewhere" / "preferences", "preferences");
  const std::string console = CreateAndListen();

  // Nothing was made, so nothing is printed.
  EXPECT_EQ(console, "");
  EXPECT_TRUE(fs::is_symlink("settings"));
  EXPECT_FALSE(fs::exists(folder.Path() / "elsewhere"));
  EXPECT_TRUE(fs::is_directory("highscores"));
  // Still empty, so nothing was written into the folder that has the table's name.
  EXPECT_TRUE(fs::is_empty("highscores"));
  // Each load runs in a child process that must exit with EXIT_FAILURE and print the file's name
  // in quotes on standard error.
  EXPECT_EXIT(LoadSettings(), ::testing::ExitedWithCode(EXIT_FAILURE), "\"settings\"");
  EXPECT_EXIT(LoadHighscores(), ::testing::ExitedWithCode(EXIT_FAILURE), "\"highscores\"");
  EXPECT_TRUE(fs::is_symlink("preferences"));
  EXPECT_EXIT(LoadPreferences(), ::testing::ExitedWithCode(EXIT_FAILURE), "\"preferences\"");
}

}  // namespace
