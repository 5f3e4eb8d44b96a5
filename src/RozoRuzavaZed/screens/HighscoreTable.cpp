#include "RozoRuzavaZed/screens/HighscoreTable.h"

#include <string>

#include "RozoRuzavaZed/rules/Lines.h"
#include "RozoRuzavaZed/screens/ReplayShelf.h"
#include "RozoRuzavaZed/screens/StoredFile.h"

namespace RozoRuzavaZed {

namespace {

constexpr std::size_t kNameLength = Arr<char, 1, 5>::size();
constexpr std::size_t kScoreWidth = 6;
constexpr std::string_view kNoName = "N/A";

void SetName(HighScoreType& entry, std::string_view name) {
  entry.name = {};
  for (std::size_t k = 0; k < name.size() && k < kNameLength; ++k) {
    entry.name[static_cast<int>(k) + 1] = name[k];
  }
}

// What the file shows for an entry nobody has claimed yet; also what the tables hold then.
void MakeEntryShowable(HighScoreType& entry, int32_t mode) {
  if (mode == SPRINT && entry.score == 0) entry.score = kEmptySprintTime;
  if (HighscoreName(entry).empty()) SetName(entry, kNoName);
}

}  // namespace

std::string_view HighscoreName(const HighScoreType& entry) {
  const std::string_view all(entry.name.data(), kNameLength);
  return all.substr(0, all.find('\0'));
}

bool ReadScoreText(std::string_view text) {
  StoredText in{text};
  bool lineEnded = false;
  if (in.ReadNumber(lineEnded) != 0) {
    if (!lineEnded && in.SkipRestOfLine()) in.damaged = true;
    for (int32_t mode = MARATHON; mode <= SPRINT; ++mode) {
      for (int32_t i = 1; i <= kHighscoreEntries; ++i) {
        HighScoreType& entry = gHighScores[mode][i];
        entry.score = in.ReadNumber(lineEnded);
        // A score that ends its line has no name after it; the next line belongs to the next entry.
        const std::string_view name = lineEnded ? std::string_view() : in.ReadName(kNameLength);
        SetName(entry, name);
        // A name cut at a NUL, or none, or no sprint time: the entry is not as it was stored.
        if (name.empty() || name.find('\0') != std::string_view::npos || (mode == SPRINT && entry.score == 0)) {
          in.damaged = true;
        }
        MakeEntryShowable(entry, mode);
      }
    }
  }
  in.ExpectEnd();
  return !in.damaged;
}

std::string ScoreText() {
  std::string text = "1\r\n";
  for (int32_t mode = MARATHON; mode <= SPRINT; ++mode) {
    for (int32_t i = 1; i <= kHighscoreEntries; ++i) {
      HighScoreType& entry = gHighScores[mode][i];
      MakeEntryShowable(entry, mode);
      text += RightAligned(entry.score, kScoreWidth);
      text += ' ';
      text += HighscoreName(entry);
      text += "\r\n";
    }
  }
  return text;
}

// The smallest table file there is: the flag 0, which reads as three empty tables.
bool CreateEmptyHighscores() { return CreateStoredFile(kHighscoresFile, "0\r\n"); }

void LoadHighscores() {
  UpdateStoredFile(kHighscoresFile, [](std::string_view text) {
    const bool whole = ReadScoreText(text);
    return StoredUpdate{ScoreText(), whole};
  });
}

bool StoreHighscore(HighScoreType entry, const Replay* replay) {
  int32_t rank = kWorkingSlot;
  bool placed = false;
  bool kept = true;
  UpdateStoredFile(
      kHighscoresFile,
      [&](std::string_view text) {
        // What the file holds now, not what this copy of the game read at its start.
        gHighScores = {};
        const bool whole = ReadScoreText(text);
        gHighScores[gGameMode][kWorkingSlot] = entry;
        placed = ProcessScore(rank);
        return StoredUpdate{ScoreText(), whole};
      },
      [&](const Dovorud::SaveLock& lock) {
        if (replay == nullptr) return;
        Replay named = *replay;
        named.entry.score = entry.score;
        named.entry.name = placed ? HighscoreName(gHighScores[gGameMode][rank]) : "";
        kept = ShelveReplay(lock, named, placed, true);
      });
  return kept;
}

bool ProcessScore(int32_t& rank) {
  rank = kWorkingSlot;
  if (gGameMode < MARATHON || gGameMode > SPRINT) return false;
  HighScoreTable& table = gHighScores[gGameMode];
  const uint32_t candidate = table[kWorkingSlot].score;
  if (gGameMode == SPRINT) {
    // Less is better, and a time equal to a stored one ranks below it.
    for (int32_t j = 1; j <= kHighscoreEntries && rank == kWorkingSlot; ++j) {
      if (candidate < table[j].score) rank = j;
    }
  } else {
    // More is better, and a score equal to a stored one ranks above it.
    rank = 1;
    for (int32_t j = kHighscoreEntries; j >= 1 && rank == 1; --j) {
      if (candidate < table[j].score) rank = j + 1;
    }
  }
  if (rank > kHighscoreEntries) {
    rank = kWorkingSlot;
    return false;
  }
  PermArray2(table, kWorkingSlot, rank);
  return true;
}

}  // namespace RozoRuzavaZed
