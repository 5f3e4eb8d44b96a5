// A replay as a file: a game's tape with the entry it names (mode, name, score, when it was
// played), the version of the game that made it and a checksum of the whole, so that a player can
// send it to another, whose game plays it or says why it cannot.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

// The highscore entry a replay belongs to.
struct ReplayEntry {
  int32_t mode = MARATHON;
  std::string name;    // as its table shows it; empty for a game that did not place
  uint32_t score = 0;  // points, or a sprint's time in hundredths
  DateTime played;     // when the game began
};

struct Replay {
  ReplayEntry entry;
  std::string tape;  // as Dovorud records it
};

// Why the bytes of a file are no replay this game plays.
enum class ReplayFault : uint8_t { NONE, UNREADABLE, NOT_A_REPLAY, OTHER_VERSION, CUT_OFF, DAMAGED };

struct ReplayReading {
  ReplayFault fault = ReplayFault::NONE;
  Replay replay;
  bool hasEntry = false;  // the replay's entry was read, whichever version made it
  std::string version;    // of the game that made it, when it says
  std::string reason;     // why an unreadable file could not be read
};

// No replay is longer; a file beyond this is no replay.
constexpr std::size_t kLongestReplay = 4 * 1024 * 1024;
// Enough of a file to hold its header with the entry.
constexpr std::size_t kReplayHeaderLimit = 512;

std::string ReplayBytes(const Replay& replay);
// The whole file, checked through: its version, its length, its checksum, its entry and every
// question and answer on its tape.
ReplayReading ReadReplay(std::string_view bytes);
// Only as far as the entry, from the file's first kReplayHeaderLimit bytes: whose replay it is,
// also for a file of another version that keeps its entry where this one does.
ReplayReading ReadReplayEntry(std::string_view bytes);
// The file read whole and checked through as ReadReplay does.
ReplayReading ReadReplayFile(const std::string& file);

// What the player is told, on the console, of a fault of the file, named as the player named it.
std::string ReplayFaultWords(const ReplayReading& reading, const std::string& file);
// The same, short enough for the screen, in the letters the game draws.
std::string_view ReplayFaultCaption(ReplayFault fault);

// What the mode is called in a replay's file name.
std::string_view ModeName(int32_t mode);

}  // namespace RozoRuzavaZed
