// The command line: --help and --version answer and end the program, --replay FILE names the
// replay to play, anything else is a mistake that shows the usage on stderr; no arguments start
// the game.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "DazoRuza/CommandLine.h"
#include "Dovorud/Platform.h"
#include "support/TempFolder.h"

namespace {

// One command line and its answer: the status it must return (nullopt when the game is to start),
// a piece of stdout and of stderr to find, and the replay file it names; replayFile defaults to
// empty, so every case without --replay also checks that no file was set.
struct CommandLineCase {
  const char* what;
  std::vector<const char*> arguments;
  std::optional<int> status;
  const char* outputHas;   // in stdout, or nullptr for an empty stdout
  const char* errorsHave;  // in stderr, or nullptr for an empty stderr
  const char* replayFile = "";
  // Lets gtest print a failing case by its name alone.
  friend void PrintTo(const CommandLineCase& c, std::ostream* out) { *out << c.what; }
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersWithTheRightStatusOnTheRightStream) {
  const CommandLineCase& c = GetParam();
  // The program name goes first, as in a real argv, so argc counts it: {"--replay", "a", "b"}
  // becomes argc 4, and 'b' is the stray argument.
  std::vector<const char*> argv = {"zandoplex"};
  argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  std::string replayFile;
  // The data folder's path is passed in, and the Help case expects to find that same path in
  // stdout.
  const std::optional<int> status = DazoRuza::AnswerCommandLine(static_cast<int>(argv.size()), argv.data(),
                                                                "/home/ann/.local/share/zandoplex", replayFile);
  const std::string output = ::testing::internal::GetCapturedStdout();
  const std::string errors = ::testing::internal::GetCapturedStderr();

  // Comparing optionals: nullopt equals only nullopt, so a case that starts the game fails if any
  // status comes back.
  EXPECT_EQ(status, c.status);
  EXPECT_EQ(replayFile, c.replayFile);
  if (c.outputHas == nullptr) {
    EXPECT_EQ(output, "");
  } else {
    EXPECT_NE(output.find(c.outputHas), std::string::npos) << output;
  }
  // An empty stderr is required whenever the case names no error, so help and version must write
  // only to stdout.
  if (c.errorsHave == nullptr) {
    EXPECT_EQ(errors, "");
  } else {
    EXPECT_NE(errors.find(c.errorsHave), std::string::npos) << errors;
    // Every mistake must also show the usage, not just name the offending argument.
    EXPECT_NE(errors.find("Usage: zandoplex"), std::string::npos) << errors;
  }
}

// The lambda names each instantiated test after its case's what field, so those names must stay
// unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(CommandLineCase{"None", {}, std::nullopt, nullptr, nullptr},
                      CommandLineCase{"Help", {"--help"}, 0, "/home/ann/.local/share/zandoplex", nullptr},
                      CommandLineCase{"HelpListsTheKeys", {"--help"}, 0, "Arrow keys", nullptr},
                      CommandLineCase{"HelpListsTheFullscreenKeys", {"--help"}, 0, "F11 or Alt+Enter", nullptr},
                      CommandLineCase{"Version", {"--version"}, 0, "ZANDoPLEX ", nullptr},
                      CommandLineCase{"UnknownOption", {"--fullscreen"}, 2, nullptr, "'--fullscreen'"},
                      CommandLineCase{"PlainArgument", {"level2"}, 2, nullptr, "'level2'"},
                      CommandLineCase{"SomethingAfterHelp", {"--help", "now"}, 2, nullptr, "'now'"},
                      CommandLineCase{"TwoOptions", {"--version", "--help"}, 2, nullptr, "'--help'"},
                      CommandLineCase{"Replay", {"--replay", "from ann"}, std::nullopt, nullptr, nullptr, "from ann"},
                      CommandLineCase{"ReplayWithoutItsFile", {"--replay"}, 2, nullptr, "needs the file"},
                      CommandLineCase{"SomethingAfterTheReplay", {"--replay", "a", "b"}, 2, nullptr, "'b'"},
                      CommandLineCase{"HelpListsTheReplayKeys", {"--help"}, 0, "watch its replay", nullptr}),
    [](const ::testing::TestParamInfo<CommandLineCase>& test) { return test.param.what; });

// --help names the keys the player chose in the data folder's preferences, by a US keyboard's
// names: the window that would tell the layout's is not open.
struct ChosenKeysCase {
  const char* what;
  // With nullptr no preferences file is written, and --help must fall back to its default keys.
  const char* preferences;  // nullptr for no file
  std::vector<const char*> lines;
  friend void PrintTo(const ChosenKeysCase& c, std::ostream* out) { *out << c.what; }
};

class HelpKeys : public ::testing::TestWithParam<ChosenKeysCase> {
 protected:
  // Runs after each case, passed or failed, so later tests do not inherit this one's platform
  // layer.
  void TearDown() override { Dovorud::ResetLayer(); }
};

TEST_P(HelpKeys, AreTheKeysChosen) {
  const ChosenKeysCase& c = GetParam();
  WorkingFolder folder;
  // The preferences file is written only when the case gives one, so NoFile sees an empty folder.
  if (c.preferences != nullptr) folder.Write("preferences", c.preferences);
  const std::vector<const char*> argv = {"zandoplex", "--help"};
  std::string replayFile;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(DazoRuza::AnswerCommandLine(2, argv.data(), folder.Path(), replayFile), 0);
  const std::string output = ::testing::internal::GetCapturedStdout();
  // Each expected line is matched as a substring; a failure prints both the line sought and the
  // whole output.
  for (const char* line : c.lines) EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
  // After --help the file must hold exactly what was written, or read as empty when none was, so
  // answering --help never creates or rewrites the preferences.
  EXPECT_EQ(folder.Read("preferences"), c.preferences == nullptr ? "" : c.preferences) << "only read";
}

// In Wasd the keys are listed in the arrows' order (left, away, right, towards), giving A, W, D, S
// rather than W, A, S, D.
INSTANTIATE_TEST_SUITE_P(
    Files, HelpKeys,
    ::testing::Values(
        ChosenKeysCase{"NoFile",
                       nullptr,
                       {"  Arrow keys (D-pad)      roll the cube left, away, right, towards you\n",
                        "  P or Pause (Start)      pause and resume\n", "  ESC (B or Back)         leave the game"}},
        ChosenKeysCase{"Wasd",
                       "key-away = KeyW\nkey-left = KeyA\nkey-towards = KeyS\nkey-right = KeyD\n",
                       {"  A, W, D, S (D-pad)      roll the cube", "  P or Pause (Start)      pause"}},
        ChosenKeysCase{"PauseOnThePauseKeyAndBackOnSpace",
                       "key-pause = Pause\nkey-back = Space\n",
                       {"  Arrow keys (D-pad)", "  PAUSE (Start)           pause", "  SPACE (B or Back)       leave"}}),
    [](const ::testing::TestParamInfo<ChosenKeysCase>& test) { return test.param.what; });

}  // namespace
