// Where the game finds its own pictures and sounds, and the player's data folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

#include "Dovorud/Places.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A build keeps its pictures beside the program; an install keeps them in share/zandoplex beside
// bin; the override wins over both, even when nothing is there.
TEST(FindAssetFolder, TakesTheBuildFolderThenTheInstalledOneAndYieldsToTheOverride) {
  // Two layouts side by side: a build folder that holds bitmaps itself, and an installed prefix
  // whose bin has no bitmaps while prefix/share/zandoplex does.
  TempFolder root;
  const fs::path build = root.Path() / "build";
  fs::create_directories(build / "bitmaps");
  const fs::path bin = root.Path() / "prefix" / "bin";
  fs::create_directories(bin);
  fs::create_directories(root.Path() / "prefix" / "share" / "zandoplex" / "bitmaps");

  EXPECT_EQ(Dovorud::FindAssetFolder(nullptr, build), build);
  // From bin, which has no bitmaps of its own, the search lands on share/zandoplex in the same
  // prefix.
  EXPECT_EQ(Dovorud::FindAssetFolder(nullptr, bin), root.Path() / "prefix" / "share" / "zandoplex");
  // An empty override counts as none, so the result matches the nullptr call above.
  EXPECT_EQ(Dovorud::FindAssetFolder("", bin), root.Path() / "prefix" / "share" / "zandoplex");
  // The override is returned as given even though nothing exists there and build would have
  // matched.
  EXPECT_EQ(Dovorud::FindAssetFolder("/somewhere/else", build), fs::path("/somewhere/else"));
}

// Compared with the canonical form, so ExecutableFolder must give the resolved, absolute folder
// for the match to hold.
TEST(ExecutableFolder, IsTheFolderOfTheRunningProgram) {
  // The test programs are built into tests/ of the build folder.
  EXPECT_EQ(Dovorud::ExecutableFolder(), fs::canonical(fs::path(ZANDOPLEX_BUILD_DIR) / "tests"));
}

// Raw C strings, so nullptr can stand for an unset variable and "" for a set but empty one.
struct DataFolderCase {
  const char* what;
  const char* xdgDataHome;
  const char* home;
  const char* expected;
  // Lets gtest print a failing case by its name instead of as raw bytes.
  friend void PrintTo(const DataFolderCase& c, std::ostream* out) { *out << c.what; }
};

class DataFolderFor : public ::testing::TestWithParam<DataFolderCase> {};

TEST_P(DataFolderFor, FollowsXdgDataHomeThenHome) {
  const DataFolderCase& c = GetParam();
  // An expected "" becomes an empty path, which is how these cases say no folder could be chosen.
  EXPECT_EQ(Dovorud::DataFolderFor(c.xdgDataHome, c.home), fs::path(c.expected));
}

// The test-name lambda appends each case's what to the name, so every what must be unique and made
// of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Places, DataFolderFor,
    ::testing::Values(DataFolderCase{"XdgDataHome", "/data/ann", "/home/ann", "/data/ann/zandoplex"},
                      DataFolderCase{"XdgDataHomeWithTrailingSlash", "/data/ann/", "/home/ann", "/data/ann/zandoplex"},
                      DataFolderCase{"HomeWithoutXdg", nullptr, "/home/ann", "/home/ann/.local/share/zandoplex"},
                      DataFolderCase{"HomeWhenXdgIsEmpty", "", "/home/ann", "/home/ann/.local/share/zandoplex"},
                      DataFolderCase{"HomeWhenXdgIsRelative", "data", "/home/ann", "/home/ann/.local/share/zandoplex"},
                      DataFolderCase{"NothingWithoutEither", nullptr, nullptr, ""},
                      DataFolderCase{"NothingFromARelativeHome", nullptr, "ann", ""}),
    [](const ::testing::TestParamInfo<DataFolderCase>& test) { return test.param.what; });

TEST(MakeDataFolder, MakesTheFolderAndTheMissingOnesAboveItForThePlayerAlone) {
  TempFolder root;
  // Three levels under root are missing, so the call must create the parents too.
  const fs::path folder = root.Path() / "home" / ".local" / "share" / "zandoplex";
  std::error_code error;
  EXPECT_TRUE(Dovorud::MakeDataFolder(folder, error));
  EXPECT_FALSE(error) << error.message();
  EXPECT_TRUE(fs::is_directory(folder));
  struct stat made {};
  ASSERT_EQ(::stat(folder.c_str(), &made), 0);
  // Masking with 0777 drops the file-type bits so only the permission bits are compared.
  EXPECT_EQ(made.st_mode & 0777, 0700u);
}

TEST(MakeDataFolder, LeavesAFolderThatIsThereAsItIs) {
  TempFolder root;
  root.Write("settings", " 2 Game Mode\r\n");
  std::error_code error;
  // False with no error means the folder was already there, not that making it failed.
  EXPECT_FALSE(Dovorud::MakeDataFolder(root.Path(), error));
  EXPECT_FALSE(error) << error.message();
  EXPECT_EQ(root.Read("settings"), " 2 Game Mode\r\n");
}

TEST(MakeDataFolder, TellsWhyWhenAFileStandsInTheWay) {
  TempFolder root;
  root.Write("zandoplex", "not a folder");
  root.Write("share", "not a folder either");
  // One file takes the folder's own path and one a parent's; both must fail with an error set.
  for (const fs::path& folder : {root.Path() / "zandoplex", root.Path() / "share" / "zandoplex"}) {
    std::error_code error;
    EXPECT_FALSE(Dovorud::MakeDataFolder(folder, error)) << folder;
    EXPECT_TRUE(error) << folder;
  }
  // The file in the way keeps its contents.
  EXPECT_EQ(root.Read("zandoplex"), "not a folder");
}

}  // namespace
