// The picture generator draws the same files, byte for byte, every time it runs: the game's
// pictures and the desktop icon in every size.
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

// Reads a whole file as raw bytes; a file that cannot be opened reads as an empty string.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PictureGenerator, DrawsByteIdenticalFilesOnEveryRunAndNothingBeyondTheTable) {
  WorkingFolder folder;
  const std::filesystem::path generator =
      std::filesystem::path(ZANDOPLEX_BUILD_DIR) / "tools" / "pictures" / "picture_generator";
  const std::string command =
      generator.string() + " again/bitmaps again/sheet.bmp /usr/share/fonts/truetype/dejavu again/icons";
  // std::system answers the command's exit status, so anything but 0 stops the test before any
  // comparison; the outputs land under again/, relative to the current working folder.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  std::set<std::string> expected;
  for (const PictureRow& row : PictureRows()) {
    expected.insert(row.file);
    const std::string fresh = Bytes(std::filesystem::path("again") / row.file);
    // A file the generator never wrote would read as empty on both sides and pass the byte
    // comparison below, so emptiness is rejected first.
    ASSERT_FALSE(fresh.empty()) << row.file;
    // EXPECT_TRUE on == reports only the file name, where EXPECT_EQ would print both files' bytes.
    EXPECT_TRUE(fresh == Bytes(folder.Previous() / row.file)) << row.file << " differs between runs";
  }
  std::set<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator("again/bitmaps")) {
    written.insert("bitmaps/" + entry.path().filename().string());
  }
  // Equality catches both a table file left unwritten and a written picture the table does not
  // list.
  EXPECT_EQ(written, expected);

  std::set<std::string> icons;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("again/icons")) {
    if (!entry.is_regular_file()) continue;
    // lexically_relative turns again/icons/... into icons/..., the form both the previous copy and
    // the expected list use.
    const std::filesystem::path file = entry.path().lexically_relative("again");
    icons.insert(file.string());
    EXPECT_TRUE(Bytes(entry.path()) == Bytes(folder.Previous() / file)) << file << " differs between runs";
  }
  EXPECT_EQ(icons, (std::set<std::string>{
                       "icons/hicolor/16x16/apps/zandoplex.png", "icons/hicolor/32x32/apps/zandoplex.png",
                       "icons/hicolor/48x48/apps/zandoplex.png", "icons/hicolor/64x64/apps/zandoplex.png",
                       "icons/hicolor/128x128/apps/zandoplex.png", "icons/hicolor/256x256/apps/zandoplex.png",
                       "icons/hicolor/scalable/apps/zandoplex.svg"}));
}

}  // namespace
