// The command line. The game takes no arguments; --help and --version answer and end it.
#pragma once

#include <filesystem>
#include <optional>

namespace DazoRuza {

// Prints what --help or --version asks for, or the usage after a wrong argument, and answers
// the exit status then; answers nothing when the game is to start.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const std::filesystem::path& dataFolder);

}  // namespace DazoRuza
