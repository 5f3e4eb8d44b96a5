// Every stop of a game that cannot go on: its message, then what was asked to stop at the end
// (the sound device in the game), then the window taken down, then the end of the process with
// the status given.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/rules/Diagnostics.h"
#include "RozoRuzavaZed/screens/HighscoreTable.h"
#include "RozoRuzavaZed/screens/Settings.h"
#include "support/TempFolder.h"
#include "support/VirtualPlatform.h"

using namespace RozoRuzavaZed;

namespace {

class WindowThatSaysWhenItGoes : public VirtualPlatform {
 public:
  void CloseWindow() override { std::fputs("window down\n", stderr); }
};

struct FatalStop {
  const char* what;
  std::function<void()> stop;
  int status;
  const char* output;  // stderr, in order
};

TEST(FatalStopDeathTest, SaysWhyThenStopsTheSoundThenTakesTheWindowDownThenEndsWithItsStatus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const FatalStop stops[] = {
      {"the way out itself", [] { Dovorud::EndProgram(7); }, 7, "^sound down\nwindow down"},
      {"an internal error", [] { StopOnInternalError("FindBottomFace"); }, EXIT_FAILURE,
       "internal error in FindBottomFace; the game cannot go on\\.\nsound down\nwindow down"},
      {"a settings file that is not there", [] { RdSettings(); }, EXIT_FAILURE,
       "cannot open the file \"settings\": No such file or directory\nsound down\nwindow down"},
      {"a highscores file that cannot be written", [] { WrScore(); }, EXIT_FAILURE,
       "cannot open the file \"highscores\": No such file or directory\nsound down\nwindow down"},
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
        ::testing::ExitedWithCode(s.status), s.output)
        << s.what;
  }
}

}  // namespace
