/*
 * Keeps the replays of finished games in a folder. A game that placed gets its own file, named by
 * its mode and start time, and every game also replaces "last". ShelvedReplays scans the folder
 * and reads only each file's header. ReplaysOfTable matches those headers to highscore rows by
 * name and score, and RemoveOrphans deletes the files that no row matches. Every write goes
 * through a SaveLock held by the caller. Failures are reported on stderr.
 */
#include "RozoRuzavaZed/screens/ReplayShelf.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string_view>
#include <tuple>

#include "RozoRuzavaZed/screens/HighscoreTable.h"

namespace RozoRuzavaZed {

namespace {

// Another name for the same moment: the first few are plenty for copies of the game that end a
// game in the same second.
constexpr int kNamesForAMoment = 100;

std::string TwoDigits(uint32_t value) {
  // Only the last two decimal digits are kept: 7 gives "07", 123 gives "23".
  return std::string(1, static_cast<char>('0' + value / 10 % 10)) + static_cast<char>('0' + value % 10);
}

// "marathon-20261212-100459", then "-2", "-3" ... for the same moment.
std::string ReplayFileName(const ReplayEntry& entry, int take) {
  const DateTime& played = entry.played;
  std::string name = std::string(kReplayFolder) + "/" + std::string(ModeName(entry.mode)) + "-" +
                     std::to_string(played.year) + TwoDigits(played.month) + TwoDigits(played.day) + "-" +
                     TwoDigits(played.hour) + TwoDigits(played.minute) + TwoDigits(played.second);
  // The first take has no suffix, so a game's first name is the bare moment.
  if (take > 1) name += "-" + std::to_string(take);
  return name;
}

// Files the game itself wrote by a name of its own: not "last", nor what a cut-off save left (a
// name with a dot).
bool NamesAReplay(const std::string& name) { return name != "last" && name.find('.') == std::string::npos; }

// A tuple of references, so comparing two moments compares the year first and the second last.
auto Moment(const DateTime& t) { return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second); }

Dovorud::FileError SaveNewReplay(const Dovorud::SaveLock& lock, const Replay& replay) {
  const std::string bytes = ReplayBytes(replay);
  for (int take = 1; take <= kNamesForAMoment; ++take) {
    bool made = false;
    const std::string file = ReplayFileName(replay.entry, take);
    const Dovorud::FileError error = Dovorud::SaveNewFile(lock, file.c_str(), bytes, made);
    // SaveNewFile reports made false without an error when the name is taken; the loop then tries
    // the next take, and any error ends it at once.
    if (error || made) return error;
  }
  return {"create", ReplayFileName(replay.entry, kNamesForAMoment), "every name for its moment is taken"};
}

Dovorud::FileError SaveLast(const Dovorud::SaveLock& lock, const Replay& replay) {
  const std::string bytes = ReplayBytes(replay);
  bool made = false;
  const Dovorud::FileError error = Dovorud::SaveNewFile(lock, kLastReplay, bytes, made);
  // The file already existed, so it is overwritten.
  if (error || made) return error;
  return Dovorud::SaveFile(lock, kLastReplay, bytes);
}

Dovorud::FileError RemoveOrphans(const Dovorud::SaveLock& lock) {
  const std::vector<ShelvedReplay> shelved = ShelvedReplays();
  std::set<std::string> kept;
  for (int32_t mode = MARATHON; mode <= SPRINT; ++mode) {
    for (const std::string& file : ReplaysOfTable(mode, shelved)) kept.insert(file);
  }
  for (const ShelvedReplay& replay : shelved) {
    // Files that any table row claims stay; every other shelved replay is removed, and the first
    // failed removal stops the pass.
    if (kept.count(replay.file) != 0) continue;
    const Dovorud::FileError error = Dovorud::RemoveFile(lock, replay.file.c_str());
    if (error) return error;
  }
  return {};
}

void Say(const char* what, const Dovorud::FileError& error) {
  std::fprintf(stderr, "ZANDoPLEX: %s: cannot %s \"%s\": %s\n", what, error.failed, error.file.c_str(),
               error.reason.c_str());
}

}  // namespace

std::vector<ShelvedReplay> ShelvedReplays() {
  std::vector<ShelvedReplay> shelved;
  std::error_code error;
  // A missing or unreadable folder ends the loop and gives an empty list, not an error.
  for (std::filesystem::directory_iterator entry(kReplayFolder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!NamesAReplay(name) || !entry->is_regular_file(error)) continue;
    const std::string file = std::string(kReplayFolder) + "/" + name;
    std::string header;
    bool whole = false;
    // Files that cannot be read are skipped, and only the first kReplayHeaderLimit bytes of the
    // others are read.
    if (Dovorud::ReadFile(file.c_str(), kReplayHeaderLimit, header, whole)) continue;
    const ReplayReading reading = ReadReplayEntry(header);
    // Replays from other versions are kept too, as long as their entry was read.
    if (reading.hasEntry) shelved.push_back({file, reading.replay.entry});
  }
  return shelved;
}

Arr<std::string, 1, kHighscoreEntries> ReplaysOfTable(int32_t mode, const std::vector<ShelvedReplay>& shelved) {
  std::vector<const ShelvedReplay*> left;
  for (const ShelvedReplay& replay : shelved) {
    if (replay.entry.mode == mode) left.push_back(&replay);
  }
  // Equal results rank the newer above in points and the older above in time.
  std::sort(left.begin(), left.end(), [mode](const ShelvedReplay* a, const ShelvedReplay* b) {
    const bool newerFirst = mode != SPRINT;
    if (Moment(a->entry.played) != Moment(b->entry.played)) {
      // Sprint ranks by time, so older games come first there. Equal moments fall back to the file
      // name, which keeps the order fixed.
      return newerFirst == (Moment(a->entry.played) > Moment(b->entry.played));
    }
    return a->file < b->file;
  });
  Arr<std::string, 1, kHighscoreEntries> files;
  for (int32_t i = 1; i <= kHighscoreEntries; ++i) {
    const HighScoreType& entry = gHighScores[mode][i];
    // Each row takes the first unclaimed file in that order with the same name and score, then
    // removes it. So two rows that are both "ABC" with 500 points get two different files, and in
    // a points table the newer one goes on the higher row.
    const auto match = std::find_if(left.begin(), left.end(), [&entry](const ShelvedReplay* replay) {
      return replay->entry.name == HighscoreName(entry) && replay->entry.score == entry.score;
    });
    if (match == left.end()) continue;
    files[i] = (*match)->file;
    left.erase(match);
  }
  return files;
}

bool ShelveReplay(const Dovorud::SaveLock& lock, const Replay& replay, bool placed, bool prune) {
  Dovorud::FileError error = Dovorud::SaveFolder(lock, kReplayFolder);
  // Only a game that placed gets its own named file; every game replaces "last".
  if (!error && placed) error = SaveNewReplay(lock, replay);
  if (!error) error = SaveLast(lock, replay);
  if (error) {
    Say("the replay of this game was not kept", error);
    return false;
  }
  if (prune) {
    error = RemoveOrphans(lock);
    // A failed prune is only reported; the replay is already kept, so the result stays true.
    if (error) Say("a replay whose entry left the top ten stays", error);
  }
  return true;
}

bool KeepLastReplay(const Replay& replay) {
  const Dovorud::SaveLock lock(Dovorud::LockFolderOf(kHighscoresFile));
  // Neither names a new file nor prunes, so only "last" is written, under a lock on the highscores
  // file's folder.
  return ShelveReplay(lock, replay, false, false);
}

}  // namespace RozoRuzavaZed
