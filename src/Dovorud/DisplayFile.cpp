/*
 * Keeps the window's size and fullscreen choice in a text file of three lines: width, height, and
 * 0 or 1. FormatDisplay writes that text. ParseDisplay reads it back and returns nullopt for
 * anything but three whole numbers in range, so a damaged file reads as no setting at all.
 */
#include "DisplayFile.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <vector>

#include "Dovorud/SavedFiles.h"

namespace Dovorud {
namespace {

// Larger than any screen; a bigger number is damage, not a size.
constexpr int32_t LARGEST_SIDE = 32767;
// A file of three short lines; reading stops well past that.
constexpr size_t LONGEST_FILE = 256;

// from_chars takes no leading space or plus sign, and the end check refuses trailing text, so "640
// " and "640x" both give nullopt, as does an empty line.
std::optional<int32_t> Number(std::string_view line) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  if (error != std::errc() || end != line.data() + line.size() || line.empty()) return std::nullopt;
  return value;
}

// A final newline adds no empty line, so "640\n480\n1\n" gives three lines, while a blank line at
// the end makes four and fails ParseDisplay. A "\r" before a newline is dropped.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

}  // namespace

std::string FormatDisplay(const DisplayState& state) {
  return std::to_string(state.window.width) + "\n" + std::to_string(state.window.height) + "\n" +
         (state.fullscreen ? "1" : "0") + "\n";
}

std::optional<DisplayState> ParseDisplay(std::string_view text, Size minimum) {
  const std::vector<std::string_view> lines = Lines(text);
  if (lines.size() != 3) return std::nullopt;
  const auto width = Number(lines[0]);
  const auto height = Number(lines[1]);
  const auto fullscreen = Number(lines[2]);
  if (!width || !height || !fullscreen) return std::nullopt;
  if (*width < minimum.width || *height < minimum.height || *width > LARGEST_SIDE || *height > LARGEST_SIDE) {
    return std::nullopt;
  }
  if (*fullscreen != 0 && *fullscreen != 1) return std::nullopt;
  return DisplayState{{*width, *height}, *fullscreen == 1};
}

std::optional<DisplayState> ReadDisplayFile(const std::filesystem::path& file, Size minimum) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // Asking for one byte more than LONGEST_FILE lets a longer file show itself by filling the
  // buffer, so it is refused without reading on.
  std::string text(LONGEST_FILE + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > LONGEST_FILE) return std::nullopt;
  return ParseDisplay(text, minimum);
}

bool WriteDisplayFile(const std::filesystem::path& file, const DisplayState& state) {
  const std::string text = FormatDisplay(state);
  const SaveLock lock(LockFolderOf(file.c_str()));
  bool made = false;
  // SaveNewFile goes first; only when it reports no error and made nothing does SaveFile write
  // over the file already there.
  FileError error = SaveNewFile(lock, file.c_str(), text, made);
  if (!error && !made) error = SaveFile(lock, file.c_str(), text);
  return !error;
}

}  // namespace Dovorud
