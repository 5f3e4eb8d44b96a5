// The "statistics" reader on any bytes: what the game writes back reads whole, to the same
// statistics and the same text, and a game added to it still writes and reads whole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Require.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Statistics.h"

using namespace RozoRuzavaZed;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Statistics read;
  ReadStatisticsText(std::string_view(reinterpret_cast<const char*>(data), size), read);
  const std::string written = StatisticsText(read);
  Statistics again;
  Require(ReadStatisticsText(written, again), "the game's own file reads whole");
  Require(again == read, "the same statistics read back");
  Require(StatisticsText(again) == written, "the same text written again");
  AddGame(again, SPRINT, {.hundredthsPlayed = 9000}, {9000, "2026-12-12 10:00"});
  Require(ReadStatisticsText(StatisticsText(again), read), "a game added still reads whole");
  return 0;
}
