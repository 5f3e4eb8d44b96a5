// The replay reader on any bytes, taken either as a whole file or as the tape of a file whose
// header and checksum are right (so that the tape's decoder is reached). A file that reads as a
// replay is one the game writes the same again, whose entry the screens can show and whose tape
// reads through to its end; every other file has a fault with words for the player.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Dovorud/Tape.h"
#include "Require.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/ReplayFile.h"

using namespace RozoRuzavaZed;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string bytes(rest);
  if (data[0] % 2 == 0) {
    Replay wrapped;
    wrapped.entry = {MARATHON + data[0] / 2 % 3, "AB", 1234, {2026, 12, 13, 11, 0, 0, 0, 0, false}};
    wrapped.tape = rest;
    bytes = ReplayBytes(wrapped);
    const ReplayReading reading = ReadReplay(bytes);
    Require((reading.fault == ReplayFault::NONE) == Dovorud::TapeIsWhole(rest),
            "a right header and checksum around a tape read as a replay when the tape is whole");
  }
  const ReplayReading reading = ReadReplay(bytes);
  if (reading.fault != ReplayFault::NONE) {
    Require(!ReplayFaultWords(reading, "f").empty(), "a fault is told in words");
    Require(!ReplayFaultCaption(reading.fault).empty(), "and on the screen");
    return 0;
  }
  const ReplayEntry& entry = reading.replay.entry;
  Require(entry.mode >= MARATHON && entry.mode <= SPRINT, "a mode with a table");
  Require(entry.name.size() <= 5, "a name a table can hold");
  Require(Dovorud::TapeIsWhole(reading.replay.tape), "a tape that reads through");
  Require(ReplayBytes(reading.replay) == bytes, "written again the same");
  const ReplayReading start = ReadReplayEntry(bytes);
  Require(start.hasEntry && start.fault == ReplayFault::NONE, "the entry read from the start alone");
  Require(start.replay.entry.name == entry.name && start.replay.entry.score == entry.score &&
              start.replay.entry.mode == entry.mode && start.replay.entry.played == entry.played,
          "the same entry");
  return 0;
}
