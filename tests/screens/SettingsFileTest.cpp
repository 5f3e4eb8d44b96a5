// The "settings" file: its exact form, hand-written and damaged files, and a missing file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Settings.h"
#include "RozoRuzavaZed/screens/StoredFile.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

using namespace RozoRuzavaZed;

namespace {

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    gGameMode = 0;
    gSoundCheck = 0;
    gMusicCheck = 0;
  }
  WorkingFolder temp;
};

TEST_F(SettingsFile, WritesThreePaddedLinesModeSoundMusic) {
  temp.Write("settings", "old contents that must go entirely\r\n");
  gGameMode = 2;
  gSoundCheck = 4;
  gMusicCheck = 1;
  WrSettings();
  EXPECT_EQ(temp.Read("settings"), " 2 Game Mode\r\n 4 Sound Volume\r\n 1 Music Volume\r\n");
}

TEST_F(SettingsFile, HandWrittenFileWithoutPaddingIsReadAndRewrittenPadded) {
  temp.Write("settings", "3 Game Mode\r\n1 Sound Volume\r\n4 Music Volume\r\n");
  LoadSettings();
  EXPECT_EQ(gGameMode, 3);
  EXPECT_EQ(gSoundCheck, 1);
  EXPECT_EQ(gMusicCheck, 4);
  EXPECT_EQ(temp.Read("settings"), " 3 Game Mode\r\n 1 Sound Volume\r\n 4 Music Volume\r\n");
  EXPECT_FALSE(std::filesystem::exists("settings.damaged")) << "read whole";
}

struct DamagedSettings {
  const char* what;
  std::string text;
  int32_t mode, sound, music;
  bool whole;  // nothing had to be skipped, capped or fallen back on
};

class DamagedSettingsFile : public SettingsFile, public ::testing::WithParamInterface<DamagedSettings> {};

// Whatever the bytes, reading ends with every setting in 1..4; a value that is not 1..4 falls
// back to marathon and medium levels. Only a layout of its own, with nothing lost, is whole; a
// file that is not is kept as it was.
TEST_P(DamagedSettingsFile, ReadsWithoutFaultAndKeepsEverySettingInRange) {
  const DamagedSettings& c = GetParam();
  temp.Write("settings", c.text);
  ::testing::internal::CaptureStderr();
  LoadSettings();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(!std::filesystem::exists("settings.damaged"), c.whole) << c.what;
  EXPECT_EQ(temp.Read("settings.damaged"), c.whole ? "" : c.text) << c.what;
  EXPECT_EQ(gGameMode, c.mode) << c.what;
  EXPECT_EQ(gSoundCheck, c.sound) << c.what;
  EXPECT_EQ(gMusicCheck, c.music) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettingsFile,
    ::testing::Values(
        DamagedSettings{"empty file", "", 1, 3, 3, false},
        DamagedSettings{"only the first line", " 4 Game Mode\r\n", 4, 3, 3, false},
        DamagedSettings{"values out of range", " 0 Game Mode\r\n 5 Sound Volume\r\n 9 Music Volume\r\n", 1, 3, 3,
                        false},
        DamagedSettings{"over-long number", "99999999999999999999999 Game Mode\r\n2\r\n2\r\n", 1, 2, 2, false},
        DamagedSettings{"unix line ends, no labels", "2\n4\n1\n", 2, 4, 1, true},
        DamagedSettings{"no line end at the end", " 2 Game Mode\r\n 2 Sound Volume\r\n 4", 2, 2, 4, true},
        DamagedSettings{"letters where numbers belong", "x Game Mode\r\n3y Sound\r\n2 Music\r\n", 1, 3, 2, false},
        DamagedSettings{"label longer than twenty characters",
                        " 4 Game Mode written out at a great length 1\r\n 2 Sound\r\n 2 Music\r\n", 4, 2, 2, true},
        DamagedSettings{"end-of-text marks and tabs", "\x1A\t2\x1A\r\n\t3\r\n1", 2, 3, 1, true},
        DamagedSettings{"a fourth line", " 2 Game Mode\r\n 2 Sound\r\n 2 Music\r\n 4 More\r\n", 2, 2, 2, false},
        DamagedSettings{"longer than any settings file",
                        " 2 Game Mode\r\n 2 Sound\r\n 2 Music\r\n" + std::string(kStoredFileLimit, ' '), 2, 2, 2,
                        false},
        DamagedSettings{"binary junk", std::string("\0\xff\x80\x01\r\n\xfe 7\n", 10), 1, 3, 3, false}));

using SettingsFileDeath = SettingsFile;

TEST_F(SettingsFileDeath, MissingFileStopsReadingAndNamesTheFile) {
  EXPECT_EXIT(LoadSettings(), ::testing::ExitedWithCode(EXIT_FAILURE), "\"settings\"");
}

TEST_F(SettingsFileDeath, MissingFileStopsWritingAndCreatesNothing) {
  gGameMode = 1;
  gSoundCheck = 1;
  gMusicCheck = 1;
  EXPECT_EXIT(WrSettings(), ::testing::ExitedWithCode(EXIT_FAILURE), "\"settings\"");
  EXPECT_FALSE(std::filesystem::exists("settings"));
}

// The new text is written beside the old file; when that fails the old file stays whole, and
// nothing is left beside it.
TEST_F(SettingsFileDeath, FailedWriteLeavesTheOldFileWhole) {
  const std::string old = " 3 Game Mode\r\n 2 Sound Volume\r\n 2 Music Volume\r\n";
  temp.Write("settings", old);
  gGameMode = 1;
  gSoundCheck = 1;
  gMusicCheck = 1;
  // The child shares the folder, which is the test's to look at afterwards.
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        MakeWorkingFolderReadOnly();
        WrSettings();
      },
      ::testing::ExitedWithCode(EXIT_FAILURE), "cannot write the file \"settings\": Permission denied");
  std::filesystem::permissions(temp.Path(), std::filesystem::perms::owner_all);
  EXPECT_EQ(temp.Read("settings"), old);
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "settings" || name == "lock") << name;
  }
}

}  // namespace
