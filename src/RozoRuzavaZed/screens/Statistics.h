// The player's statistics of the timed modes, kept in "statistics": for each of marathon, rush
// and sprint the totals of every game finished and the results of the last games with their
// dates. A result is the score, and for sprint the time in hundredths.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

constexpr const char* kStatisticsFile = "statistics";
// The results kept of each mode.
constexpr std::size_t kKeptResults = 100;

struct GameResult {
  uint32_t result = 0;
  std::string date;  // "YYYY-MM-DD HH:MM", the player's local time
  friend bool operator==(const GameResult&, const GameResult&) = default;
};

struct ModeStatistics {
  uint32_t games = 0;
  uint64_t hundredthsPlayed = 0;
  std::array<uint64_t, 7> blocks{};       // by colour in table order
  std::array<uint64_t, 5> linesAtOnce{};  // clearances of one to five lines at once
  uint64_t resultSum = 0;
  uint32_t best = 0;             // the highest score; sprint's shortest time
  std::vector<GameResult> last;  // oldest first, at most kKeptResults
  friend bool operator==(const ModeStatistics&, const ModeStatistics&) = default;
};

// Marathon, rush and sprint, in that order.
using Statistics = std::array<ModeStatistics, 3>;

// The date of a result as it is kept.
std::string ResultDate(const DateTime& time);

// Whether the mode keeps statistics, and its index in Statistics.
bool KeepsStatistics(int32_t mode);
std::size_t StatisticsIndex(int32_t mode);
// Sprint's results are times: lower is better.
bool LowerIsBetter(int32_t mode);

// Adds a finished game of the mode.
void AddGame(Statistics& statistics, int32_t mode, const GameTally& tally, const GameResult& result);
// The average result of the mode's games, rounded down; 0 with none.
uint32_t AverageResult(const ModeStatistics& mode);

std::string StatisticsText(const Statistics& statistics);
// Reads what it can of the text into statistics; false when it was not read whole.
bool ReadStatisticsText(std::string_view text, Statistics& statistics);

// Adds the game just finished to the file, made when missing, under the data folder's lock: a
// game that another copy of the game adds meanwhile stays. A damaged file is kept aside.
void SaveFinishedGame(int32_t mode, const GameTally& tally, const GameResult& result);
// What the file holds now; nothing for a player without one.
Statistics LoadStatistics();

}  // namespace RozoRuzavaZed
