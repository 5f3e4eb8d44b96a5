// The "highscores" reader on any bytes: once written, every entry is one the screens can show,
// and what the game writes back reads whole, to the same tables and the same text. And the
// other way round: tables made from the bytes, written by hand in any layout a file may have,
// read whole to the same tables, which the game writes as it writes them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Bytes.h"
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

// Tables from the bytes, each entry a name of one to five characters and a score, a sprint's
// above 0; and their text as a hand-written file might hold them.
std::string HandWrittenTables(Bytes& bytes) {
  gHighScores = {};
  std::string text = "1" + bytes.LineEnd();
  for (int32_t mode = MARATHON; mode <= SPRINT; ++mode) {
    for (int32_t i = 1; i <= kHighscoreEntries; ++i) {
      HighScoreType& entry = gHighScores[mode][i];
      entry.score = bytes.Number() % (kStoredNumberLimit + 1);
      if (mode == SPRINT && entry.score == 0) entry.score = 1;
      const std::string name = bytes.LineText(1, 5);
      for (std::size_t k = 0; k < name.size(); ++k) entry.name[static_cast<int32_t>(k) + 1] = name[k];
      text += bytes.Padding() + std::to_string(entry.score) + (bytes.Byte() % 2 ? "\t" : " ") + name + bytes.LineEnd();
    }
  }
  return text;
}

void HandWrittenRoundTrip(const uint8_t* data, size_t size) {
  Bytes bytes(data, size);
  const std::string handWritten = HandWrittenTables(bytes);
  const std::string written = ScoreText();
  gHighScores = {};
  Require(ReadScoreText(handWritten), "tables written by hand read whole");
  Require(ScoreText() == written, "tables written by hand read as they were, and are written as the game writes them");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HandWrittenRoundTrip(data, size);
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
