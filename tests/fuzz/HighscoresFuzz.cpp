// The "highscores" reader on any bytes: once written, every entry is one the screens can show,
// and what the game writes back reads whole, to the same tables and the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Require.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/HighscoreTable.h"
#include "RozoRuzavaZed/screens/StoredFile.h"

using namespace RozoRuzavaZed;

namespace {

bool SameEntries(const Arr<HighScoreTable, 1, 3>& a, const Arr<HighScoreTable, 1, 3>& b) {
  for (int32_t mode = MARATHON; mode <= SPRINT; ++mode) {
    for (int32_t i = 1; i <= kHighscoreEntries; ++i) {
      if (HighscoreName(a[mode][i]) != HighscoreName(b[mode][i]) || a[mode][i].score != b[mode][i].score) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gHighScores = {};
  ReadScoreText(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string written = ScoreText();
  for (int32_t mode = MARATHON; mode <= SPRINT; ++mode) {
    for (int32_t i = 1; i <= kHighscoreEntries; ++i) {
      const HighScoreType& entry = gHighScores[mode][i];
      const std::string_view name = HighscoreName(entry);
      Require(!name.empty() && name.size() <= 5, "a name of one to five characters");
      Require(entry.score <= kStoredNumberLimit, "a score within the limit");
      Require(mode != SPRINT || entry.score != 0, "a sprint time above 0");
    }
  }

  const auto tables = gHighScores;
  gHighScores = {};
  Require(ReadScoreText(written), "the game's own file reads whole");
  Require(SameEntries(gHighScores, tables), "the same tables read back");
  Require(ScoreText() == written, "the same text written again");
  return 0;
}
