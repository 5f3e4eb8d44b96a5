// The picture generator draws the same files, byte for byte, every time it runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "BmpFile.h"
#include "PictureTable.h"
#include "support/TempFolder.h"

namespace {

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PictureGenerator, DrawsByteIdenticalFilesOnEveryRunAndNothingBeyondTheTable) {
  WorkingFolder folder;
  const std::filesystem::path generator =
      std::filesystem::path(ZANDOPLEX_BUILD_DIR) / "tools" / "pictures" / "picture_generator";
  const std::string command = generator.string() + " again/bitmaps again/sheet.bmp /usr/share/fonts/truetype/dejavu";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  std::set<std::string> expected;
  for (const PictureRow& row : PictureRows()) {
    expected.insert(row.file);
    const std::string fresh = Bytes(std::filesystem::path("again") / row.file);
    ASSERT_FALSE(fresh.empty()) << row.file;
    EXPECT_TRUE(fresh == Bytes(folder.Previous() / row.file)) << row.file << " differs between runs";
  }
  std::set<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator("again/bitmaps")) {
    written.insert("bitmaps/" + entry.path().filename().string());
  }
  EXPECT_EQ(written, expected);
}

}  // namespace
