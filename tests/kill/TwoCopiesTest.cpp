// Copies of the game saving the same files at the same moment, as processes of their own: none
// of them fails, no look at a file finds it part-written, and no copy's record is lost to
// another's.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/HighscoreTable.h"
#include "RozoRuzavaZed/screens/Statistics.h"
#include "RozoRuzavaZed/screens/StoredFile.h"
#include "Saves.h"
#include "screens/HighscoreEntries.h"
#include "support/TempFolder.h"

using namespace RozoRuzavaZed;

namespace {

constexpr int kCopies = 6;

// Starts a copy for each of 0..copies-1, all let go at once, each running `work` with its
// number and ending with status 0 unless the work stops it.
class Copies {
 public:
  Copies(int copies, const std::function<void(int)>& work) {
    int go[2];
    EXPECT_EQ(::pipe(go), 0);
    for (int copy = 0; copy < copies; ++copy) {
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::close(go[1]);
        char byte = 0;
        // Returns once the pipe is closed at the other end: then every copy is there.
        while (::read(go[0], &byte, 1) > 0) {
        }
        work(copy);
        std::_Exit(0);
      }
      EXPECT_GT(pid, 0);
      pids.push_back(pid);
    }
    ::close(go[0]);
    ::close(go[1]);
  }

  // True once every copy has ended.
  bool Ended() {
    for (auto pid = pids.begin(); pid != pids.end();) {
      int status = 0;
      if (::waitpid(*pid, &status, WNOHANG) == *pid) {
        statuses.push_back(status);
        pid = pids.erase(pid);
      } else {
        ++pid;
      }
    }
    return pids.empty();
  }

  void ExpectAllSucceeded() {
    for (const pid_t pid : pids) {
      int status = 0;
      EXPECT_EQ(::waitpid(pid, &status, 0), pid);
      statuses.push_back(status);
    }
    pids.clear();
    for (const int status : statuses) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }

 private:
  std::vector<pid_t> pids;
  std::vector<int> statuses;
};

TEST(TwoCopies, ManySavingOneFileAtOnceAllSucceedAndTheFileIsAlwaysWhole) {
  constexpr uint32_t kSavesEach = 100;
  const WorkingFolder folder;
  folder.Write("settings", Save(0));
  Copies copies(kCopies, [](int copy) {
    for (uint32_t n = 1; n <= kSavesEach; ++n)
      RewriteStoredFile("settings", Save(static_cast<uint32_t>(copy) * 1000 + n));
  });
  int looks = 0;
  while (!copies.Ended()) {
    const std::string text = folder.Read("settings");
    ASSERT_GE(WholeSave(text), 0) << "look " << looks << " found: " << text;
    ++looks;
  }
  copies.ExpectAllSucceeded();
  const int64_t last = WholeSave(folder.Read("settings"));
  EXPECT_EQ(last % 1000, kSavesEach) << "the last save is the last of some copy";
  std::printf("%d looks while %d copies saved\n", looks, kCopies);
}

TEST(TwoCopies, RecordsStoredAtOnceAllStay) {
  const WorkingFolder folder;
  folder.Write("highscores", "0\r\n");
  Copies copies(kCopies, [](int copy) {
    // Each copy read the empty tables at its start.
    gHighScores = {};
    gGameMode = MARATHON;
    HighScoreType entry;
    SetEntry(entry, "COPY" + std::to_string(copy), static_cast<uint32_t>(100 * (copy + 1)));
    StoreHighscore(entry);
  });
  copies.ExpectAllSucceeded();
  const std::string text = folder.Read("highscores");
  EXPECT_EQ(text.substr(0, text.find("     0 N/A")),
            "1\r\n   600 COPY5\r\n   500 COPY4\r\n   400 COPY3\r\n   300 COPY2\r\n   200 COPY1\r\n   100 COPY0\r\n");
}

// Games finished at once, ten by each copy, with no "statistics" yet: every one is counted.
TEST(TwoCopies, GamesFinishedAtOnceAllCount) {
  const WorkingFolder folder;
  Copies copies(kCopies, [](int copy) {
    for (uint32_t game = 1; game <= 10; ++game) {
      SaveFinishedGame(SPRINT, {.hundredthsPlayed = 100}, {static_cast<uint32_t>(copy + 1), "2026-12-12 10:00"});
    }
  });
  copies.ExpectAllSucceeded();
  const ModeStatistics sprint = LoadStatistics()[2];
  EXPECT_EQ(sprint.games, 60U);
  EXPECT_EQ(sprint.hundredthsPlayed, 6000U);
  EXPECT_EQ(sprint.resultSum, 10U * (1 + 2 + 3 + 4 + 5 + 6));
  EXPECT_EQ(sprint.best, 1U);
  EXPECT_EQ(sprint.last.size(), 60U);
}

}  // namespace
