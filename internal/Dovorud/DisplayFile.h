// The "display" file in the player's data folder: the window's size in points and whether it
// was fullscreen, one value a line, so the next start opens the window as it was left.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Fit.h"

namespace Dovorud {

struct DisplayState {
  Size window;
  bool fullscreen = false;

  bool operator==(const DisplayState&) const = default;
};

std::string FormatDisplay(const DisplayState& state);
// Nothing for a damaged text: a size below `minimum` or absurdly large, a value that is not a
// plain number, a line too few or too many.
std::optional<DisplayState> ParseDisplay(std::string_view text, Size minimum);

// Nothing when the file is missing or damaged: the window opens as on a first start.
std::optional<DisplayState> ReadDisplayFile(const std::filesystem::path& file, Size minimum);
// Saves the file, or makes it when it is not there yet, as every file of the player's is
// saved. Answers whether it worked.
bool WriteDisplayFile(const std::filesystem::path& file, const DisplayState& state);

}  // namespace Dovorud
