// The file writer: through links to the file they lead to, and never over anything but a file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "RozoRuzavaZed/screens/StoredFile.h"
#include "support/TempFolder.h"
#include "support/VirtualPlatform.h"

using namespace RozoRuzavaZed;

namespace {

namespace fs = std::filesystem;

// "settings" -> "link" -> "kept/settings": the player keeps the file in a folder of their own.
class LinkedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory("kept");
    temp.Write("kept/settings", "old\r\n");
    fs::permissions("kept/settings", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("kept/settings", "link");
    fs::create_symlink("link", "settings");
  }
  WorkingFolder temp;
};

// A browser keeps the files in storage of its own: the platform hears of every file saved
// whole, by the name the game gave it, and of nothing that was not saved.
TEST(SavedFiles, ThePlatformHearsOfEachFileSaved) {
  WorkingFolder temp;
  VirtualPlatform platform;
  EXPECT_TRUE(CreateStoredFile("settings", "new\r\n"));
  EXPECT_FALSE(CreateStoredFile("settings", "again\r\n"));
  RewriteStoredFile("settings", "newer\r\n");
  KeepDamagedCopy("settings");
  EXPECT_EQ(platform.Saved(), (std::vector<std::string>{"settings", "settings", "settings.damaged"}));
}

TEST_F(LinkedFile, RewriteReplacesTheFileTheLinksLeadToAndKeepsTheLinks) {
  RewriteStoredFile("settings", "new\r\n");
  EXPECT_TRUE(fs::is_symlink("settings"));
  EXPECT_TRUE(fs::is_symlink("link"));
  EXPECT_EQ(temp.Read("kept/settings"), "new\r\n");
  EXPECT_EQ(fs::status("kept/settings").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Nothing is left beside the links or the file.
  EXPECT_FALSE(fs::exists("settings.new"));
  EXPECT_FALSE(fs::exists("kept/settings.new"));
}

TEST_F(LinkedFile, DamagedCopyHoldsWhatTheLinksLeadTo) {
  KeepDamagedCopy("settings");
  EXPECT_FALSE(fs::is_symlink("settings.damaged"));
  EXPECT_EQ(temp.Read("settings.damaged"), "old\r\n");
  EXPECT_EQ(fs::status("settings.damaged").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

using StoredFileDeathTest = LinkedFile;

// A name that leads to a pipe, not a file: writing stops the program and leaves the pipe.
TEST_F(StoredFileDeathTest, WritesNothingOverWhatIsNotAFile) {
  fs::remove("kept/settings");
  ASSERT_EQ(::mkfifo("kept/settings", 0600), 0);
  EXPECT_EXIT(RewriteStoredFile("settings", "new\r\n"), ::testing::ExitedWithCode(EXIT_FAILURE),
              "cannot write the file \"settings\": not a regular file");
  EXPECT_EXIT(KeepDamagedCopy("settings"), ::testing::ExitedWithCode(EXIT_FAILURE),
              "cannot keep a copy of the file \"settings\": not a regular file");
  EXPECT_TRUE(fs::is_fifo("kept/settings"));
  EXPECT_FALSE(fs::exists("kept/settings.new"));
  EXPECT_FALSE(fs::exists("settings.damaged"));
}

}  // namespace
