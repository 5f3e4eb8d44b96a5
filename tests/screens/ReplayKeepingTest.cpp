// Which replays the game keeps in "replays": a placing game's under its entry and as "last", a
// game that does not place as "last" alone, and none whose entry has left the top ten; where the
// folder cannot be written, the game goes on, keeps its result and says that the replay is not.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Dovorud/Dovorud.h"
#include "Dovorud/Tape.h"
#include "HighscoreEntries.h"
#include "Pixels.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/HighscoreScreens.h"
#include "RozoRuzavaZed/screens/HighscoreTable.h"
#include "RozoRuzavaZed/screens/ReplayFile.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;

namespace {

constexpr uint64_t kNameEntryStarts = 2000;
constexpr Rect kNoticePanel{220, 430, 270, 60};

// A few passes of a game, as recorded.
std::string SomeTape() {
  Dovorud::StartRecording();
  for (int pass = 0; pass < 20; ++pass) {
    Dovorud::KeyDown(Dovorud::VK_LEFT);
    Dovorud::Now();
    Dovorud::Wait(5);
  }
  return Dovorud::StopRecording();
}

Replay GameOf(uint32_t score, uint32_t minute) {
  Replay replay;
  replay.entry = {MARATHON, "", score, {2026, 12, 13, 9, minute, 7, 0, 0, false}};
  replay.tape = SomeTape();
  return replay;
}

std::set<std::string> ReplayFiles() {
  std::set<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("replays", error)) {
    files.insert(entry.path().filename().string());
  }
  return files;
}

ReplayEntry EntryOf(const World& world, const std::string& file) {
  const ReplayReading reading = ReadReplay(world.folder.Read("replays/" + file));
  EXPECT_EQ(reading.fault, ReplayFault::NONE) << file;
  return reading.replay.entry;
}

// The marathon table full, its entries 1000, 900 ... 100 by A to J, in the file as well.
void FullTable(World& world) {
  std::string text = "1\r\n";
  for (uint32_t i = 1; i <= 10; ++i) {
    const std::string name(1, static_cast<char>('A' + i - 1));
    SetEntry(gHighScores[MARATHON][static_cast<int32_t>(i)], name, 1100 - 100 * i);
    text += "  " + std::to_string(1100 - 100 * i) + " " + name + "\r\n";
  }
  for (int k = 0; k < 10; ++k) text += "     0 N/A\r\n";
  for (int k = 0; k < 10; ++k) text += "359999 N/A\r\n";
  world.folder.Write("highscores", text);
}

// The file of the replay of the ith entry of that table, played at 09:0i:07.
std::string FileOfEntry(int i) {
  return "marathon-20261213-09" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "07";
}

// That table with a replay for each entry.
void FullTableWithReplays(World& world) {
  FullTable(world);
  std::filesystem::create_directory("replays");
  for (int i = 1; i <= 10; ++i) {
    Replay replay = GameOf(static_cast<uint32_t>(1100 - 100 * i), static_cast<uint32_t>(i));
    replay.entry.name = std::string(1, static_cast<char>('A' + i - 1));
    world.folder.Write("replays/" + FileOfEntry(i), ReplayBytes(replay));
  }
}

// The name, one letter, typed once the game asks for it.
void TypeName(VirtualPlatform& platform, char letter) {
  const uint64_t asked = platform.Elapsed() + kNameEntryStarts;
  platform.Tap(asked + 50, static_cast<uint32_t>(letter));
  platform.Tap(asked + 300, Dovorud::VK_RETURN);
}

TEST(ReplayKeeping, APlacingGameIsKeptUnderItsEntryAndAsLast) {
  World world;
  gGameMode = MARATHON;
  gScore = 500;
  const Replay replay = GameOf(500, 30);
  TypeName(world.platform, 'Q');
  world.platform.SetTimeLimit(world.platform.Elapsed() + 10000);
  CheckHighscore(&replay);
  EXPECT_EQ(ReplayFiles(), (std::set<std::string>{"last", "marathon-20261213-093007"}));
  for (const std::string file : {"last", "marathon-20261213-093007"}) {
    const ReplayEntry entry = EntryOf(world, file);
    EXPECT_EQ(entry.mode, MARATHON) << file;
    EXPECT_EQ(entry.name, "Q") << file;
    EXPECT_EQ(entry.score, 500U) << file;
    EXPECT_EQ(entry.played.minute, 30U) << file;
  }
  EXPECT_EQ(ReadReplay(world.folder.Read("replays/last")).replay.tape, replay.tape);
}

TEST(ReplayKeeping, AGameThatDoesNotPlaceIsKeptAsLastAlone) {
  World world;
  FullTableWithReplays(world);
  const std::set<std::string> before = ReplayFiles();
  gGameMode = MARATHON;
  gScore = 50;
  const Replay replay = GameOf(50, 40);
  world.platform.SetTimeLimit(world.platform.Elapsed() + 10000);
  CheckHighscore(&replay);
  std::set<std::string> after = before;
  after.insert("last");
  EXPECT_EQ(ReplayFiles(), after);
  EXPECT_EQ(EntryOf(world, "last").score, 50U);
  EXPECT_EQ(EntryOf(world, "last").name, "");
}

TEST(ReplayKeeping, AReplayWhoseEntryLeavesTheTopTenGoes) {
  World world;
  FullTableWithReplays(world);
  gGameMode = MARATHON;
  gScore = 650;
  const Replay replay = GameOf(650, 45);
  TypeName(world.platform, 'Z');
  world.platform.SetTimeLimit(world.platform.Elapsed() + 10000);
  CheckHighscore(&replay);
  // J's 100 left the table; Z's 650 came in.
  std::set<std::string> expected{"last", "marathon-20261213-094507"};
  for (int i = 1; i <= 9; ++i) expected.insert(FileOfEntry(i));
  EXPECT_EQ(ReplayFiles(), expected);
  EXPECT_EQ(EntryOf(world, "marathon-20261213-094507").name, "Z");
}

// "replays" taken by a file: no replay can be kept there, as on a full disk or in a folder the
// game may not write.
TEST(ReplayKeeping, AReplayThatCannotBeKeptIsSaidAndTheResultStays) {
  struct Case {
    const char* what;
    uint32_t score;
  };
  for (const Case& c : {Case{"placing", 500}, Case{"not placing", 0}}) {
    World world;
    world.folder.Write("replays", "mine");
    if (c.score == 0) FullTable(world);
    gGameMode = MARATHON;
    gScore = static_cast<int32_t>(c.score);
    const Replay replay = GameOf(c.score, 50);
    TypeName(world.platform, 'Q');
    std::vector<uint32_t> shown;
    const uint64_t noticeAt = world.platform.Elapsed() + (c.score == 0 ? 1000 : kNameEntryStarts + 1500);
    world.platform.At(noticeAt, [&shown] { shown = Region(kNoticePanel); });
    world.platform.SetTimeLimit(world.platform.Elapsed() + 10000);
    testing::internal::CaptureStderr();
    CheckHighscore(&replay);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(shown, PanelText(kNoticePanel, {{"REPLAY NOT KEPT", 225, 450}})) << c.what;
    EXPECT_NE(said.find("the replay of this game was not kept"), std::string::npos) << c.what << ": " << said;
    EXPECT_EQ(world.folder.Read("replays"), "mine") << c.what;
    if (c.score != 0) {
      EXPECT_NE(world.folder.Read("highscores").find("   500 Q\r\n"), std::string::npos) << c.what;
    }
  }
}

}  // namespace
