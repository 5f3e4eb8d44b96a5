#include "DazoRuza/CommandLine.h"

#include <cstdio>
#include <string_view>

#include "DazoRuza/Version.h"

namespace DazoRuza {

namespace {

constexpr const char* kUsage = "Usage: zandoplex [--help | --version]\n";

constexpr const char* kHelp =
    "\n"
    "ZANDoPLEX, a puzzle game. Roll a cube over an 8 x 8 board: four squares of one colour in\n"
    "that colour's shape lock as a block, and full rows and columns of blocks clear.\n"
    "\n"
    "Options:\n"
    "  --help                  show this help and end\n"
    "  --version               show the version and end\n"
    "\n"
    "Keys, and a game pad's buttons:\n"
    "  Arrow keys (D-pad)      roll the cube left, away, right, towards you\n"
    "  Left click              beside the cube: roll it towards the click\n"
    "  P or Pause (Start)      pause and resume\n"
    "  Esc (B or Back)         leave the game, the tutorial, the options or the highscores\n"
    "  Up, Down, Tab           move the focus over the title's buttons and the options' rows\n"
    "  Enter or Space (A)      press the focused button\n"
    "  Left, Right             step the focused option; show another highscore table;\n"
    "                          in the tutorial: the same lesson again, the next one\n"
    "  A-Z, Backspace, Enter   type your name after a placing result, or pick its letters\n"
    "                          with Up and Down, take one with Right, drop one with Left\n"
    "  F11 or Alt+Enter        fullscreen on and off\n"
    "\n"
    "Your settings, preferences, highscores and window size are kept in\n";

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const std::filesystem::path& dataFolder) {
  if (argc <= 1) return std::nullopt;
  const std::string_view option = argv[1];
  if (argc == 2 && option == "--help") {
    std::printf("%s%s  %s\n", kUsage, kHelp,
                dataFolder.empty() ? "(nowhere: neither XDG_DATA_HOME nor HOME is set)" : dataFolder.c_str());
    return 0;
  }
  if (argc == 2 && option == "--version") {
    std::printf("ZANDoPLEX %s\n", kVersion);
    return 0;
  }
  // Anything else is wrong: the first argument, or the one after a lone option.
  const char* wrong = option == "--help" || option == "--version" ? argv[2] : argv[1];
  std::fprintf(stderr, "zandoplex: unknown option '%s'\n%sTry 'zandoplex --help' for more.\n", wrong, kUsage);
  return 2;
}

}  // namespace DazoRuza
