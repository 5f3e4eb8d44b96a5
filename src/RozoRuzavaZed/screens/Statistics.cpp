/*
 * Keeps each timed mode's totals and recent results and turns them into the file's text and back.
 * ReadStatisticsText walks the text line by line: a mode's name switches the section, and
 * ReadModeLine reads each other line into it. A line it cannot read counts as damage, but the rest
 * are still read. SaveFinishedGame reads, adds the game and writes inside one UpdateStoredFile
 * call, so all three happen under the lock. LoadStatistics reads without the lock and ignores
 * damage, which is kept aside only when the next finished game rewrites the file.
 */
#include "RozoRuzavaZed/screens/Statistics.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "RozoRuzavaZed/screens/StoredFile.h"

namespace RozoRuzavaZed {

namespace {

// The file: for each mode its name alone on a line, then its lines of "name values", each
// value after one blank:
//   marathon
//   games 2
//   played 36000
//   blocks 1 0 3 0 0 2 0
//   lines 2 1 0 0 0
//   sum 9100
//   best 5000
//   result 2026-12-13 10:50 4100
//   result 2026-12-13 11:02 5000
constexpr std::array<std::string_view, 3> kModeNames = {"marathon", "rush", "sprint"};
// The length of the form that IsDate checks, e.g. "2026-12-13 10:50".
constexpr std::size_t kDateLength = 16;  // YYYY-MM-DD HH:MM

template <std::size_t N>
void AppendValues(std::string& text, std::string_view name, const std::array<uint64_t, N>& values) {
  text.append(name);
  for (const uint64_t value : values) text.append(" ").append(std::to_string(value));
  text += '\n';
}

void AppendValue(std::string& text, std::string_view name, uint64_t value) {
  AppendValues(text, name, std::array<uint64_t, 1>{value});
}

// The next blank-separated word of the line, taken from it.
std::string_view NextWord(std::string_view& line) {
  // With no blank left, find answers npos, and min makes the word the rest of the line.
  const std::size_t end = std::min(line.find(' '), line.size());
  const std::string_view word = line.substr(0, end);
  // The min keeps the cut inside the view when the word ran to the end of the line.
  line.remove_prefix(std::min(end + 1, line.size()));
  return word;
}

bool ReadNumber(std::string_view word, uint64_t limit, uint64_t& value) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be digits with a value up to limit: "" and "12a" fail, and so does a
  // number too big for uint64_t, which from_chars reports as out of range.
  return !word.empty() && error == std::errc() && end == word.data() + word.size() && value <= limit;
}

// Reads the line's values, all of them or none; false when the line holds other than N numbers.
template <std::size_t N>
bool ReadValues(std::string_view line, uint64_t limit, std::array<uint64_t, N>& values) {
  // Values are parsed into a copy first, so a line that fails part-way leaves the stored values as
  // they were.
  std::array<uint64_t, N> read{};
  for (uint64_t& value : read) {
    if (!ReadNumber(NextWord(line), limit, value)) return false;
  }
  // Words left over fail the line, e.g. eight counts on a "blocks" line that takes seven.
  if (!line.empty()) return false;
  values = read;
  return true;
}

bool ReadValue(std::string_view line, uint64_t limit, uint64_t& value) {
  std::array<uint64_t, 1> read{};
  if (!ReadValues(line, limit, read)) return false;
  value = read[0];
  return true;
}

bool IsDate(std::string_view date) {
  constexpr std::string_view kForm = "0000-00-00 00:00";
  if (date.size() != kForm.size()) return false;
  for (std::size_t i = 0; i < kForm.size(); ++i) {
    const bool digit = date[i] >= '0' && date[i] <= '9';
    if (kForm[i] == '0' ? !digit : date[i] != kForm[i]) return false;
  }
  return true;
}

bool ReadResult(std::string_view line, ModeStatistics& mode) {
  // The line needs at least the date, a blank and one digit: 18 characters.
  if (line.size() < kDateLength + 2 || !IsDate(line.substr(0, kDateLength)) || line[kDateLength] != ' ') return false;
  uint64_t result = 0;
  if (!ReadValue(line.substr(kDateLength + 1), kStoredNumberLimit, result)) return false;
  // A file with more than kKeptResults result lines keeps only the last of them, oldest dropped
  // first.
  if (mode.last.size() == kKeptResults) mode.last.erase(mode.last.begin());
  mode.last.push_back({static_cast<uint32_t>(result), std::string(line.substr(0, kDateLength))});
  return true;
}

// The totals (played, sum, blocks, lines) are read up to this limit; games, best and results only
// up to kStoredNumberLimit, which is why their casts to uint32_t keep the value.
constexpr uint64_t kTotalLimit = std::numeric_limits<uint64_t>::max() / 2;

// One line of a mode's section; false for a line it cannot read.
bool ReadModeLine(std::string_view line, ModeStatistics& mode) {
  // Takes the line's first word as its name; the values stay in line.
  const std::string_view name = NextWord(line);
  uint64_t value = 0;
  if (name == "games") {
    if (!ReadValue(line, kStoredNumberLimit, value)) return false;
    mode.games = static_cast<uint32_t>(value);
    return true;
  }
  if (name == "best") {
    if (!ReadValue(line, kStoredNumberLimit, value)) return false;
    mode.best = static_cast<uint32_t>(value);
    return true;
  }
  // A repeated name replaces the earlier value; repeated result lines append instead. Any unknown
  // name fails the line.
  if (name == "played") return ReadValue(line, kTotalLimit, mode.hundredthsPlayed);
  if (name == "sum") return ReadValue(line, kTotalLimit, mode.resultSum);
  if (name == "blocks") return ReadValues(line, kTotalLimit, mode.blocks);
  if (name == "lines") return ReadValues(line, kTotalLimit, mode.linesAtOnce);
  if (name == "result") return ReadResult(line, mode);
  return false;
}

}  // namespace

std::string ResultDate(const DateTime& time) {
  std::array<char, 32> text{};
  // Each field is reduced to the digits its place holds, so the text always matches IsDate's form;
  // e.g. 2026, 12, 13, 10, 50 gives "2026-12-13 10:50".
  std::snprintf(text.data(), text.size(), "%04u-%02u-%02u %02u:%02u", time.year % 10000, time.month % 100,
                time.day % 100, time.hour % 100, time.minute % 100);
  return text.data();
}

bool KeepsStatistics(int32_t mode) { return mode == MARATHON || mode == RUSH || mode == SPRINT; }

// The index is the mode's distance from MARATHON, used only for modes that KeepsStatistics
// accepts.
std::size_t StatisticsIndex(int32_t mode) { return static_cast<std::size_t>(mode - MARATHON); }

bool LowerIsBetter(int32_t mode) { return mode == SPRINT; }

void AddGame(Statistics& statistics, int32_t mode, const GameTally& tally, const GameResult& result) {
  ModeStatistics& m = statistics[StatisticsIndex(mode)];
  // The first game always sets best. After that only a strictly better result replaces it: with a
  // sprint best of 6000, a result of 5500 does, and a second 6000 does not.
  const bool better = m.games == 0 || (LowerIsBetter(mode) ? result.result < m.best : result.result > m.best);
  if (better) m.best = result.result;
  ++m.games;
  m.hundredthsPlayed += tally.hundredthsPlayed;
  for (std::size_t c = 0; c < m.blocks.size(); ++c) m.blocks[c] += tally.blocks[c];
  for (std::size_t n = 0; n < m.linesAtOnce.size(); ++n) m.linesAtOnce[n] += tally.linesAtOnce[n];
  m.resultSum += result.result;
  // Drops the oldest result, so last never holds more than kKeptResults.
  if (m.last.size() == kKeptResults) m.last.erase(m.last.begin());
  m.last.push_back(result);
}

uint32_t AverageResult(const ModeStatistics& mode) {
  // Integer division rounds down: a sum of 9100 over 2 games gives 4550.
  return mode.games == 0 ? 0 : static_cast<uint32_t>(mode.resultSum / mode.games);
}

std::string StatisticsText(const Statistics& statistics) {
  std::string text;
  for (std::size_t i = 0; i < statistics.size(); ++i) {
    const ModeStatistics& m = statistics[i];
    // A mode with nothing recorded is left out; reading the text back leaves it at zero, so the
    // round trip matches.
    if (m == ModeStatistics{}) continue;
    text.append(kModeNames[i]).append("\n");
    AppendValue(text, "games", m.games);
    AppendValue(text, "played", m.hundredthsPlayed);
    AppendValues(text, "blocks", m.blocks);
    AppendValues(text, "lines", m.linesAtOnce);
    AppendValue(text, "sum", m.resultSum);
    AppendValue(text, "best", m.best);
    for (const GameResult& r : m.last)
      text.append("result ").append(r.date).append(" ").append(std::to_string(r.result)).append("\n");
  }
  return text;
}

bool ReadStatisticsText(std::string_view text, Statistics& statistics) {
  // Modes without a section in the text stay at zero.
  statistics = {};
  ModeStatistics* mode = nullptr;
  bool whole = true;
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    // Blank lines are skipped and do not count as damage.
    if (line.empty()) continue;
    const auto* named = std::find(kModeNames.begin(), kModeNames.end(), line);
    if (named != kModeNames.end()) {
      // A name that appears twice sends its later lines into the same section.
      mode = &statistics[static_cast<std::size_t>(named - kModeNames.begin())];
      continue;
    }
    // Lines before the first mode name have no section to go to, so they count as damage.
    if (mode == nullptr || !ReadModeLine(line, *mode)) whole = false;
  }
  return whole;
}

void SaveFinishedGame(int32_t mode, const GameTally& tally, const GameResult& result) {
  // Makes sure the file exists, because UpdateStoredFile must read it; the false answer for an
  // existing file does not matter here.
  CreateStoredFile(kStatisticsFile, "");
  UpdateStoredFile(kStatisticsFile, [&](std::string_view text) {
    Statistics statistics;
    const bool whole = ReadStatisticsText(text, statistics);
    AddGame(statistics, mode, tally, result);
    return StoredUpdate{StatisticsText(statistics), whole};
  });
}

Statistics LoadStatistics() {
  Statistics statistics;
  std::error_code error;
  // A missing file gives all zeros rather than stopping; the error_code keeps exists from
  // throwing.
  if (!std::filesystem::exists(kStatisticsFile, error)) return statistics;
  bool whole = false;
  ReadStatisticsText(ReadStoredFile(kStatisticsFile, whole), statistics);
  return statistics;
}

}  // namespace RozoRuzavaZed
