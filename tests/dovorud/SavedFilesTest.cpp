// The one writer of the player's files: who is told of a save, and what saves cut off half-way
// leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Dovorud/SavedFiles.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> told;

void Remember(const char* file) { told.emplace_back(file); }

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SavedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    told.clear();
    Dovorud::ListenToSavedFiles(Remember);
  }
  void TearDown() override { Dovorud::ListenToSavedFiles(nullptr); }

  WorkingFolder folder;
};

TEST_F(SavedFiles, TheListenerHearsOfEachFileSavedAndOfNoFailedSave) {
  folder.Write("settings", "old\r\n");
  fs::create_directory("highscores");
  {
    const Dovorud::SaveLock lock(".");
    ASSERT_TRUE(lock.Held());
    bool made = false;
    EXPECT_FALSE(Dovorud::SaveFile(lock, "settings", "new\r\n"));
    EXPECT_FALSE(Dovorud::SaveNewFile(lock, "display", "700\n750\n0\n", made));
    EXPECT_TRUE(made);
    EXPECT_FALSE(Dovorud::SaveNewFile(lock, "display", "800\n900\n0\n", made));
    EXPECT_FALSE(made) << "a file that is there is not made again";
    EXPECT_FALSE(Dovorud::SaveCopy(lock, "settings", "settings.damaged"));
    EXPECT_TRUE(Dovorud::SaveFile(lock, "highscores", "1\r\n"));
    EXPECT_TRUE(Dovorud::SaveFile(lock, "missing", "1\r\n"));
  }
  EXPECT_EQ(told, (std::vector<std::string>{"settings", "display", "settings.damaged"}));
  EXPECT_EQ(folder.Read("display"), "700\n750\n0\n");
  EXPECT_EQ(folder.Read("settings.damaged"), "new\r\n");
}

// A save killed half-way leaves its new file; the next save of that file, holding the lock,
// clears what is left of its own file's earlier saves and of nothing else.
TEST_F(SavedFiles, ASaveClearsWhatCutOffSavesOfItsFileLeftBehind) {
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
