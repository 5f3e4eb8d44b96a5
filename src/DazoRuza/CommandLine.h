// The command line. The game takes no arguments; --help and --version answer and end it, and
// --replay FILE plays the replay in the file instead of the title screen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace DazoRuza {

// Prints what --help or --version asks for, or the usage after a wrong argument, and answers
// the exit status then; answers nothing when the game is to start, with the file after
// --replay in replayFile.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const std::filesystem::path& dataFolder,
                                     std::string& replayFile);

}  // namespace DazoRuza
