// The replays the game keeps in the data folder's "replays": one for each entry of the three
// tables that has one, named by its mode and when it was played, and the last game played as
// "last". A replay goes when its entry leaves the top ten. They are written by the one writer
// with the data folder's lock held, so copies of the game that share the folder keep each
// other's. What cannot be kept (a full disk, a folder the game may not write) is said, and the
// game goes on.
#pragma once

#include <string>
#include <vector>

#include "Dovorud/SavedFiles.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/ReplayFile.h"

namespace RozoRuzavaZed {

constexpr const char* kReplayFolder = "replays";
constexpr const char* kLastReplay = "replays/last";

// A replay in the folder, by its file and the entry it names.
struct ShelvedReplay {
  std::string file;
  ReplayEntry entry;
};

// The replays in the folder that name an entry, "last" aside; none when there is no folder.
std::vector<ShelvedReplay> ShelvedReplays();

// For each entry of the mode's table as gHighScores holds it, the file of its replay, or an empty
// name. A replay belongs to an entry of its mode, name and score; of equal entries the one ranked
// higher has the replay that ranks higher, as the table ranks equal results (the newer above in
// points, the older above in time).
Arr<std::string, 1, kHighscoreEntries> ReplaysOfTable(int32_t mode, const std::vector<ShelvedReplay>& shelved);

// With the lock held: keeps the replay as "last" and, when it placed, as its entry's own; with
// `prune`, gHighScores being the tables as their file holds them now, removes every replay whose
// entry is not in them. False, said on the console, when any of it failed.
bool ShelveReplay(const Dovorud::SaveLock& lock, const Replay& replay, bool placed, bool prune);

// Keeps a game that did not place as "last", taking the data folder's lock for it.
bool KeepLastReplay(const Replay& replay);

}  // namespace RozoRuzavaZed
