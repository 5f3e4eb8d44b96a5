/*
 * Answers the command line before the game starts. Help and version print to standard output and
 * end with 0. A wrong argument prints the usage to standard error and ends with 2. When the game
 * should run, with no arguments or with --replay and a file, it returns nothing and hands the file
 * back through replayFile. The help's key lines come from the preferences in the data folder, so
 * they name the keys the player chose.
 */
#include "DazoRuza/CommandLine.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "RozoRuzavaZed/Version.h"
#include "RozoRuzavaZed/screens/Controls.h"
#include "RozoRuzavaZed/screens/Preferences.h"
#include "RozoRuzavaZed/screens/StoredFile.h"

namespace DazoRuza {

namespace {

constexpr const char* kUsage = "Usage: zandoplex [--help | --version | --replay FILE]\n";

constexpr const char* kHelpStart =
    "\n"
    "ZANDoPLEX, a puzzle game. Roll a cube over an 8 x 8 board: four squares of one colour in\n"
    "that colour's shape lock as a block, and full rows and columns of blocks clear.\n"
    "\n"
    "Options:\n"
    "  --help                  show this help and end\n"
    "  --version               show the version and end\n"
    "  --replay FILE           play the replay in FILE and end\n"
    "\n"
    "Keys, and a game pad's buttons (the first three as chosen under Options, Controls):\n";

// The help prints as usage, kHelpStart, the chosen keys' lines, this text and then the data
// folder's path.
constexpr const char* kHelpEnd =
    "  Up, Down, Tab           move the focus over the title's buttons and the options' rows\n"
    "  Enter or Space (A)      press the focused button\n"
    "  Left, Right             step the focused option; show another highscore table or\n"
    "                          statistics page; in the tutorial: the same lesson again,\n"
    "                          the next one\n"
    "  A-Z, Backspace, Enter   type your name after a placing result, or pick its letters\n"
    "                          with Up and Down, take one with Right, drop one with Left\n"
    "  Up, Down, Enter (A)     on the highscores: choose an entry, watch its replay\n"
    "  P, Left, Right, Esc     watching a replay: pause, slower, faster, back\n"
    "  F11 or Alt+Enter        fullscreen on and off\n"
    "\n"
    "Your settings, preferences, highscores, statistics, replays (replays/, the last game\n"
    "as replays/last) and window size are kept in\n";

using namespace RozoRuzavaZed;

// The keys the player chose, as the preferences in the data folder hold them; the defaults where
// there is no such file. Only read: the game itself mends a damaged file when it starts.
void ReadChosenKeys(const std::filesystem::path& dataFolder) {
  // Defaults come first, so a missing or unopenable file leaves the keys at their defaults.
  ChooseDefaultKeys();
  std::ifstream file(dataFolder / kPreferencesFile, std::ios::binary);
  if (!file) return;
  // At most kStoredFileLimit bytes are read, and a longer file is cut there; resizing to gcount
  // keeps only the bytes actually read, so an empty file gives an empty text.
  std::string text(kStoredFileLimit, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(file.gcount()));
  ReadPreferencesText(text);
}

// A line of the keys' help: the keys, padded to the descriptions' column, and what they do.
std::string HelpLine(const std::string& keys, std::string_view does) {
  constexpr std::size_t kColumn = 26;
  std::string line = "  " + keys;
  // Pads to column 26, or one space when the keys reach it: "  Left click" is 12 characters and
  // gets 14 spaces, lining up with the options in kHelpStart.
  line.append(line.size() < kColumn ? kColumn - line.size() : 1, ' ');
  return line.append(does).append("\n");
}

std::string ChosenKeysHelp() {
  // "Arrow keys" is shown only when each roll is on the arrow pointing its way; any other choice
  // lists the four key names in the order the description gives the rolls.
  const bool arrows = ActionKeyCode(kRollLeft) == "ArrowLeft" && ActionKeyCode(kRollAway) == "ArrowUp" &&
                      ActionKeyCode(kRollRight) == "ArrowRight" && ActionKeyCode(kRollTowards) == "ArrowDown";
  const std::string rolls = arrows ? "Arrow keys"
                                   : ActionKeyName(kRollLeft) + ", " + ActionKeyName(kRollAway) + ", " +
                                         ActionKeyName(kRollRight) + ", " + ActionKeyName(kRollTowards);
  return HelpLine(rolls + " (D-pad)", "roll the cube left, away, right, towards you") +
         HelpLine("Left click", "beside the cube: roll it towards the click") +
         HelpLine(ActionKeyName(kPause) + (PauseKeyAlsoPauses() ? " or Pause" : "") + " (Start)", "pause and resume") +
         HelpLine(ActionKeyName(kBack) + " (B or Back)", "leave the game, the tutorial, the options or the highscores");
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const std::filesystem::path& dataFolder,
                                     std::string& replayFile) {
  if (argc <= 1) return std::nullopt;
  const std::string_view option = argv[1];
  // Each option must stand with exactly its own arguments; any extra argument falls through to the
  // error below.
  if (argc == 3 && option == "--replay") {
    replayFile = argv[2];
    return std::nullopt;
  }
  if (argc == 2 && option == "--help") {
    ReadChosenKeys(dataFolder);
    // An empty data folder means no environment variable gave one, and the help says so in place
    // of a path.
    std::printf("%s%s%s%s  %s\n", kUsage, kHelpStart, ChosenKeysHelp().c_str(), kHelpEnd,
                dataFolder.empty() ? "(nowhere: neither XDG_DATA_HOME nor HOME is set)" : dataFolder.c_str());
    return 0;
  }
  if (argc == 2 && option == "--version") {
    std::printf("ZANDoPLEX %s\n", RozoRuzavaZed::kVersion);
    return 0;
  }
  // Anything else is wrong: the first argument, or the one after a lone option.
  if (argc == 2 && option == "--replay") {
    std::fprintf(stderr, "zandoplex: --replay needs the file to play\n%sTry 'zandoplex --help' for more.\n", kUsage);
    return 2;
  }
  // Reaching here, --replay has at least two arguments after it, so argv[3] is the extra one.
  // --help or --version with more arguments blames argv[2]. Anything else blames the first
  // argument itself.
  const char* wrong = option == "--replay" ? argv[3] : option == "--help" || option == "--version" ? argv[2] : argv[1];
  std::fprintf(stderr, "zandoplex: unknown option '%s'\n%sTry 'zandoplex --help' for more.\n", wrong, kUsage);
  return 2;
}

}  // namespace DazoRuza
