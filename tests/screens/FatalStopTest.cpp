// Every way out of a game from inside it, with the window up: the saves that closing the window
// runs, or the message of a stop that cannot go on; then what was asked to stop at the end (the
// sound device in the game); then the window taken down; then, for what the player can mend,
// the same words in a message box; then the end of the process with the status given.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "Dovorud/Dovorud.h"
#include "Dovorud/Platform.h"
#include "RozoRuzavaZed/rules/Diagnostics.h"
#include "RozoRuzavaZed/screens/HighscoreTable.h"
#include "RozoRuzavaZed/screens/Settings.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"
#include "support/VirtualPlatform.h"

using namespace RozoRuzavaZed;

namespace {

class WindowThatSaysWhenItGoes : public VirtualPlatform {
 public:
  void CloseWindow() override { std::fputs("window down\n", stderr); }
  void ShowMessage(const std::string& words) override { std::fprintf(stderr, "box: %s\n", words.c_str()); }
};

struct FatalStop {
  const char* what;
  std::function<void()> stop;
  int status;
  std::string output;  // stderr, in order, as a regular expression
};

// The words of a stop over a file: what failed, where the file is (in the test's own folder)
// and what the player can do; on the console, then in the box once the sound has stopped and
// the window is down.
std::string SaidAndShown(const std::string& failure, const char* file, const char* advice) {
  const std::string words = failure + "\nThe file is /.*/" + file + "\\.\n" + advice;
  return words + "\nsound down\nwindow down\nbox: " + words + "\n$";
}

constexpr const char* kReadAdvice =
    "Make it a file you can read and write, or move it away\n"
    "for the game to start a new one, then start the game again\\.";
constexpr const char* kWriteAdvice =
    "Free some space on its disk, or make its folder writable for you,\n"
    "then start the game again\\.";

// The start-up of a player whose data folder cannot be written: the first write stops it.
void StartOnAReadOnlyFolder() {
  std::ofstream("settings") << " 1 Game Mode\r\n 3 Sound Volume\r\n 3 Music Volume\r\n";
  MakeWorkingFolderReadOnly();
  LoadSettings();
}

// The player closes the window while a screen has work to save: the game ends at its next wait.
void CloseWithASaveToRun() {
  const Dovorud::SaveOnClose save([] { std::fputs("saved\n", stderr); });
  Dovorud::InputWindowClosed();
  Dovorud::Wait(1);
}

TEST(FatalStopDeathTest, SavesOrSaysWhyThenStopsTheSoundThenTakesTheWindowDownThenEndsWithItsStatus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const FatalStop stops[] = {
      {"the way out itself", [] { Dovorud::EndProgram(7); }, 7, "^sound down\nwindow down\n$"},
      {"the player closing the window", CloseWithASaveToRun, EXIT_SUCCESS, "^saved\nsound down\nwindow down\n$"},
      {"an internal error", [] { StopOnInternalError("FindBottomFace"); }, EXIT_FAILURE,
       "internal error in FindBottomFace; the game cannot go on\\.\nsound down\nwindow down\n$"},
      {"a settings file that is not there", [] { LoadSettings(); }, EXIT_FAILURE,
       SaidAndShown("cannot open the file \"settings\": No such file or directory", "settings", kReadAdvice)},
      {"a highscores file that is not there", [] { StoreHighscore({}); }, EXIT_FAILURE,
       SaidAndShown("cannot open the file \"highscores\": No such file or directory", "highscores", kReadAdvice)},
      {"a data folder that cannot be written", StartOnAReadOnlyFolder, EXIT_FAILURE,
       SaidAndShown("cannot write the file \"settings\": Permission denied", "settings", kWriteAdvice)},
  };
  for (const FatalStop& s : stops) {
    const WorkingFolder temp;
    EXPECT_EXIT(
        {
          WindowThatSaysWhenItGoes platform;
          Dovorud::Window("ZANDoPLEX", 64, 48);
          const Dovorud::AtProgramEnd sound([] { std::fputs("sound down\n", stderr); });
          {
            // Gone before the stop: not called.
            const Dovorud::AtProgramEnd gone([] { std::fputs("gone\n", stderr); });
          }
          s.stop();
        },
        ::testing::ExitedWithCode(s.status), s.output.c_str())
        << s.what;
  }
}

}  // namespace
