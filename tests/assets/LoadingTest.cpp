// Loading every picture, sound and song into its slot: handles in load order, the right
// picture behind every handle, and missing files leaving 0 without disturbing the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "BmpFile.h"
#include "Dovorud/Dovorud.h"
#include "Music/Music.h"
#include "PictureTable.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/Picture.h"
#include "RozoRuzavaZed/screens/Assets.h"
#include "support/FakeAudio.h"
#include "support/TempFolder.h"
#include "support/VirtualPlatform.h"

namespace {

using namespace RozoRuzavaZed;

// A value no load answers, so a slot that was never written shows.
constexpr uint32_t kUntouched = 0xDEADu;

// A slot the loader never writes keeps kUntouched, which fails both the handle check and the zero
// check.
void MarkAllSlots() {
  for (const PictureRow& row : PictureRows()) {
    *row.slot = kUntouched;
  }
}

// Draws each slot's picture into the window buffer and compares it with its file.
void ExpectSlotsShowTheirFiles(const std::filesystem::path& buildFolder) {
  // Slots holding 0 are skipped, as nothing was loaded into them. Each picture is drawn at the
  // window's corner and compared over the file's own width and height, so the window has to be
  // opened first, as each caller does; wrong pixels are counted so a bad picture gives one failure
  // rather than one per pixel.
  for (const PictureRow& row : PictureRows()) {
    if (*row.slot == 0) {
      continue;
    }
    const auto file = ReadBmp((buildFolder / row.file).string());
    ASSERT_TRUE(file) << row.file;
    Dovorud::DrawBitmap(*row.slot, 0, 0);
    int wrong = 0;
    for (int y = 0; y < file->height; ++y) {
      for (int x = 0; x < file->width; ++x) {
        wrong += Dovorud::ReadPixel(x, y) != file->At(x, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0) << row.file << " behind handle " << *row.slot;
  }
}

// Links every picture but the left-out ones into bitmaps/ of a fresh working folder.
void LinkPictures(const WorkingFolder& folder, const std::set<std::string>& leftOut) {
  // The folder must exist before links are made in it, since every row's file already begins with
  // bitmaps/.
  std::filesystem::create_directory("bitmaps");
  for (const PictureRow& row : PictureRows()) {
    if (leftOut.count(row.file) == 0) {
      // Each link points at the file of the same name under folder.Previous(), so the loader reads
      // those bytes through the working folder.
      std::filesystem::create_symlink(folder.Previous() / row.file, row.file);
    }
  }
}

TEST(LoadBitmapsCube, EveryPictureGetsTheHandleOfItsPlaceInTheTable) {
  VirtualPlatform vp;
  MarkAllSlots();
  LoadBitmapsCube();

  const std::vector<PictureRow> rows = PictureRows();
  // Handles start at 1 and follow the table order, so with every file present row i holds i + 1:
  // tetrominos.bmp gets 1 and zero.bmp, at row 11, gets 12.
  ASSERT_EQ(rows.size(), 149u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(*rows[i].slot, i + 1) << rows[i].file;
  }
  Dovorud::Window("ZANDoPLEX", RozoRuzavaZed::PICTURE_WIDTH, RozoRuzavaZed::PICTURE_HEIGHT);
  ExpectSlotsShowTheirFiles(std::filesystem::current_path());
}

struct MissingCase {
  const char* name;
  std::set<std::string> missing;
  // PrintTo makes gtest show the case by its name in failure messages instead of dumping its
  // bytes.
  friend void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }
};

class MissingPictures : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingPictures, LeaveZeroInTheirSlotsAndEveryOtherSlotItsOwnPicture) {
  VirtualPlatform vp;
  WorkingFolder folder;
  LinkPictures(folder, GetParam().missing);
  MarkAllSlots();
  LoadBitmapsCube();

  // Handles stay dense: a missing file takes none, so next advances only past loaded files. For
  // TwoLettersOfDifferentPairs, letter_a at row 22 gets 23, letter_n and letter_b get 0, and
  // letter_o at row 25 gets 24 instead of 26.
  uint32_t next = 1;
  for (const PictureRow& row : PictureRows()) {
    if (GetParam().missing.count(row.file) != 0) {
      EXPECT_EQ(*row.slot, 0u) << row.file;
    } else {
      EXPECT_EQ(*row.slot, next++) << row.file;
    }
  }
  Dovorud::Window("ZANDoPLEX", RozoRuzavaZed::PICTURE_WIDTH, RozoRuzavaZed::PICTURE_HEIGHT);
  // The comparison reads from folder.Previous(), where the links point.
  ExpectSlotsShowTheirFiles(folder.Previous());
}

// First and Last cover the two ends of the table; the lambda turns each case's name into its test
// name.
INSTANTIATE_TEST_SUITE_P(
    Assets, MissingPictures,
    ::testing::Values(MissingCase{"First", {"bitmaps/tetrominos.bmp"}},
                      MissingCase{"TwoLettersOfDifferentPairs", {"bitmaps/letter_b.bmp", "bitmaps/letter_n.bmp"}},
                      MissingCase{"TitleAndAMask", {"bitmaps/titlescreen.bmp", "bitmaps/modemask.bmp"}},
                      MissingCase{"Last", {"bitmaps/arrow_right_hover_mask.bmp"}}),
    [](const ::testing::TestParamInfo<MissingCase>& test) { return test.param.name; });

// No bitmaps folder is created in the fresh working folder, so every load fails and each slot must
// have been overwritten with 0.
TEST(LoadBitmapsCube, WithoutAPicturesFolderEverySlotIsZero) {
  VirtualPlatform vp;
  WorkingFolder folder;
  MarkAllSlots();
  LoadBitmapsCube();

  for (const PictureRow& row : PictureRows()) {
    EXPECT_EQ(*row.slot, 0u) << row.file;
  }
}

// An installed game runs in the player's data folder and reads its own files from elsewhere.
TEST(SetAssetFolder, PicturesSoundsAndSongsComeFromItWhateverTheWorkingFolder) {
  VirtualPlatform vp;
  Music::FakeAudio audio;
  // Sounds and songs go through the installed fake backend, which has to be started before they
  // load.
  Music::InstallAudioBackend(audio);
  ASSERT_TRUE(Music::InitMusic());
  WorkingFolder empty;
  MarkAllSlots();
  // The working folder is empty, so every handle below can only come from files under the asset
  // folder.
  SetAssetFolder(empty.Previous());
  LoadBitmapsCube();
  LoadSoundsCube();
  LoadSongsCube();
  // Reset right after loading so later tests read from their working folder again; the slot checks
  // below run after the reset and still see the handles.
  SetAssetFolder({});

  const std::vector<PictureRow> rows = PictureRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(*rows[i].slot, i + 1) << rows[i].file;
  }
  // Sounds and songs are numbered separately, each from 1, with gMP3 taking the handle after the
  // three wave slots.
  EXPECT_EQ((std::vector<uint32_t>{gWAV[1], gWAV[2], gWAV[3], gMP3}), (std::vector<uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ((std::vector<uint32_t>{gMID[1], gMID[2], gMID[3]}), (std::vector<uint32_t>{1, 2, 3}));
  // The first sample was asked for by its full path under the asset folder, not by the relative
  // sound/ path.
  EXPECT_EQ(audio.SampleFile(Music::FakeAudio::kFirstSample), (empty.Previous() / "sound" / "linemade.wav").string());
}

TEST(PictureTable, NamesEverySlotOnce) {
  std::set<const uint32_t*> slots;
  for (const PictureRow& row : PictureRows()) {
    // insert answers false in .second for a pointer already present, naming the row that shares a
    // slot.
    EXPECT_TRUE(slots.insert(row.slot).second) << row.file;
  }
  EXPECT_EQ(slots.size(), 149u);
}

// --- Sounds and songs

const std::vector<const char*> kSounds = {"sound/linemade.wav", "sound/countdown_secs.wav", "sound/countdown_go.wav",
                                          "sound/timeup.mp3"};
const std::vector<const char*> kSongs = {"sound/korvex_titlescreen.mid", "sound/korvex_dance.mid",
                                         "sound/korvex_gameover.mid"};

struct AudioCase {
  const char* name;
  std::set<std::string> missing;
  std::vector<uint32_t> sounds;  // gWAV[1..3], then gMP3
  std::vector<uint32_t> songs;   // gMID[1..3]
  friend void PrintTo(const AudioCase& c, std::ostream* out) { *out << c.name; }
};

class AudioLoading : public ::testing::TestWithParam<AudioCase> {};

TEST_P(AudioLoading, FillsTheSlotsInOrderAndLeavesZeroForMissingFiles) {
  Music::FakeAudio audio;
  Music::InstallAudioBackend(audio);
  ASSERT_TRUE(Music::InitMusic());
  WorkingFolder folder;
  std::filesystem::create_directory("sound");
  for (const auto* files : {&kSounds, &kSongs}) {
    for (const char* file : *files) {
      if (GetParam().missing.count(file) == 0) {
        // A one-byte file is enough for the loaders with FakeAudio installed, as the expected
        // handles show.
        std::ofstream(file) << "x";
      }
    }
  }
  gWAV[1] = gWAV[2] = gWAV[3] = gMP3 = kUntouched;
  gMID[1] = gMID[2] = gMID[3] = kUntouched;

  LoadSoundsCube();
  LoadSongsCube();

  EXPECT_EQ((std::vector<uint32_t>{gWAV[1], gWAV[2], gWAV[3], gMP3}), GetParam().sounds);
  EXPECT_EQ((std::vector<uint32_t>{gMID[1], gMID[2], gMID[3]}), GetParam().songs);
  // The device was asked for exactly the present files, in the order of the slots.
  const auto expectAskedInOrder = [this](const std::vector<const char*>& files, const auto& idOf) {
    // last starts at 0, so each present file needs an id above 0 and above the one before it,
    // which shows the device was asked in slot order; an id of 0 means the file was never asked
    // for.
    int64_t last = 0;
    for (const char* file : files) {
      const int64_t id = idOf(file);
      EXPECT_EQ(id != 0, GetParam().missing.count(file) == 0) << file;
      if (id != 0) {
        EXPECT_GT(id, last) << file;
        last = id;
      }
    }
  };
  expectAskedInOrder(kSounds, [&audio](const char* file) { return static_cast<int64_t>(audio.SampleFrom(file)); });
  expectAskedInOrder(kSongs, [&audio](const char* file) { return static_cast<int64_t>(audio.SongFrom(file)); });
}

INSTANTIATE_TEST_SUITE_P(Assets, AudioLoading,
                         ::testing::Values(AudioCase{"AllThere", {}, {1, 2, 3, 4}, {1, 2, 3}},
                                           AudioCase{"TickAndGameSongMissing",
                                                     {"sound/countdown_secs.wav", "sound/korvex_dance.mid"},
                                                     {1, 0, 2, 3},
                                                     {1, 0, 2}},
                                           AudioCase{"TimeUpMissing", {"sound/timeup.mp3"}, {1, 2, 3, 0}, {1, 2, 3}},
                                           AudioCase{"NothingThere",
                                                     {kSounds[0], kSounds[1], kSounds[2], kSounds[3], kSongs[0],
                                                      kSongs[1], kSongs[2]},
                                                     {0, 0, 0, 0},
                                                     {0, 0, 0}}),
                         [](const ::testing::TestParamInfo<AudioCase>& test) { return test.param.name; });

TEST(AudioLoading, GivesZeroEverywhereWhenTheDeviceDidNotStart) {
  Music::FakeAudio audio;
  // With the device unavailable InitMusic fails, and every slot must be 0 even though the sound
  // files exist; no song files are created here.
  audio.deviceAvailable = false;
  Music::InstallAudioBackend(audio);
  ASSERT_FALSE(Music::InitMusic());
  WorkingFolder folder;
  std::filesystem::create_directory("sound");
  for (const char* file : kSounds) {
    std::ofstream(file) << "x";
  }
  gWAV[1] = gWAV[2] = gWAV[3] = gMP3 = kUntouched;
  gMID[1] = gMID[2] = gMID[3] = kUntouched;

  LoadSoundsCube();
  LoadSongsCube();

  EXPECT_EQ((std::vector<uint32_t>{gWAV[1], gWAV[2], gWAV[3], gMP3, gMID[1], gMID[2], gMID[3]}),
            std::vector<uint32_t>(7, 0));
}

}  // namespace
