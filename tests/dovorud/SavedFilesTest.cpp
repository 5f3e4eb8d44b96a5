// The one writer of the player's files: what saves cut off half-way leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Dovorud/SavedFiles.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A save killed half-way leaves its new file; the next save of that file, holding the lock,
// clears what is left of its own file's earlier saves and of nothing else.
TEST(SavedFiles, ASaveClearsWhatCutOffSavesOfItsFileLeftBehind) {
  WorkingFolder folder;
  folder.Write("settings", "old\r\n");
  for (const char* left : {"settings.new", "settings.new-4242-7", "settings.newer", "highscores.new-4242-8"}) {
    folder.Write(left, "half");
  }
  {
    const Dovorud::SaveLock lock(".");
    ASSERT_TRUE(lock.Held());
    EXPECT_FALSE(Dovorud::SaveFile(lock, "settings", "new\r\n"));
  }
  EXPECT_EQ(Names(folder.Path()),
            (std::vector<std::string>{"highscores.new-4242-8", "lock", "settings", "settings.newer"}));
  EXPECT_EQ(folder.Read("settings"), "new\r\n");
}

}  // namespace
