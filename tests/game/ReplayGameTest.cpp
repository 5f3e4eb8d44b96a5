// Whole games recorded as they are played and played back: random games of every mode with a
// table (random rolls by keys and clicks, random pauses, focus lost, Esc at a random moment)
// reach the same board, cube, score, lines, level and clock at every pass, with the same
// sounds, on another day with the real input doing something else. And watched from the
// highscores: at the viewer's speed, to the same end, back where the viewer was, nothing
// written.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DazoRuza/MainState.h"
#include "DazoRuza/PlayGame.h"
#include "DazoRuza/ReplayViewer.h"
#include "Dovorud/Dovorud.h"
#include "Dovorud/Tape.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/Picture.h"
#include "RozoRuzavaZed/screens/HighscoreScreens.h"
#include "RozoRuzavaZed/screens/ReplayFile.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "RozoRuzavaZed/view/StatusDisplay.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;

namespace {

// What a pass of the game has come to, as the player could see it.
struct Pass {
  Arr<Arr<uint32_t, 1, 8>, 1, 8> colours;
  Arr<Arr<bool, 1, 8>, 1, 8> locks;
  Arr<Point3D, 1, 8> cubeCorners;
  ColourARR cubeColours;
  Arr<uint32_t, 1, 7> queue;
  int32_t score = 0;
  int32_t lines = 0;
  int32_t level = 0;
  int32_t timer = 0;
  DateTime clock;
  friend bool operator==(const Pass&, const Pass&) = default;
};

Pass ThisPass() {
  Pass pass;
  for (int32_t row = 1; row <= 8; ++row) {
    for (int32_t col = 1; col <= 8; ++col) {
      pass.colours[row][col] = gGamefld[row][col].clr;
      pass.locks[row][col] = gGamefld[row][col].lock;
    }
  }
  pass.cubeCorners = DazoRuza::cube.pt3D;
  pass.cubeColours = DazoRuza::cube.clr;
  pass.queue = DazoRuza::cube.clrhistory;
  pass.score = gScore;
  pass.lines = gLines;
  pass.level = gLevel;
  pass.timer = gTimer;
  pass.clock = gTime_now;
  return pass;
}

// Which of a pass's facts differ, for the failure.
std::string Differences(const Pass& a, const Pass& b) {
  std::ostringstream out;
  if (a.colours != b.colours || a.locks != b.locks) out << " board";
  if (a.cubeCorners != b.cubeCorners || a.cubeColours != b.cubeColours || a.queue != b.queue) out << " cube";
  if (a.score != b.score) out << " score " << a.score << " / " << b.score;
  if (a.lines != b.lines) out << " lines " << a.lines << " / " << b.lines;
  if (a.level != b.level) out << " level " << a.level << " / " << b.level;
  if (a.timer != b.timer) out << " timer " << a.timer << " / " << b.timer;
  if (!(a.clock == b.clock)) out << " clock";
  return out.str();
}

// The first pass that differs, or nothing when the two games went the same way.
std::string FirstDifferentPass(const std::vector<Pass>& played, const std::vector<Pass>& replayed) {
  for (std::size_t n = 0; n < played.size() && n < replayed.size(); ++n) {
    if (!(played[n] == replayed[n]))
      return "pass " + std::to_string(n) + " differs:" + Differences(played[n], replayed[n]);
  }
  if (played.size() != replayed.size()) {
    return "the replay stops after pass " + std::to_string(replayed.size()) + " of " + std::to_string(played.size());
  }
  return {};
}

uint32_t Draw(std::mt19937& random, uint32_t below) { return static_cast<uint32_t>(random() % below); }

// A player at random: arrows held and let go, clicks about the board, pauses, the window left,
// and at last Esc, unless the game is to run out of time.
void ScriptPlayer(VirtualPlatform& platform, std::mt19937& random, uint64_t from, bool leave) {
  const uint64_t until = from + 30000 + Draw(random, 120000);
  for (uint64_t at = from; at < until; at += 20 + Draw(random, 400)) {
    switch (Draw(random, 10)) {
      case 0:
        platform.Tap(at, Draw(random, 2) == 0 ? Dovorud::VK_P : Dovorud::VK_PAUSE);
        break;
      case 1:
        platform.At(at, [&platform] { platform.LoseFocus(); });
        break;
      case 2: {
        const auto x = static_cast<int32_t>(Draw(random, 800));
        const auto y = static_cast<int32_t>(Draw(random, 600));
        platform.At(at, [&platform, x, y] {
          platform.MoveMouse(x, y);
          platform.Left(true);
        });
        platform.At(at + 30, [&platform] { platform.Left(false); });
        break;
      }
      default: {
        const uint32_t arrow = Dovorud::VK_LEFT + Draw(random, 4);
        platform.At(at, [&platform, arrow] { platform.Hold(arrow); });
        platform.At(at + 10 + Draw(random, 300), [&platform, arrow] { platform.Release(arrow); });
        break;
      }
    }
  }
  // P held from then on ends a pause the game may be in, and any later pause at once.
  platform.At(until, [&platform, leave] {
    platform.Hold(Dovorud::VK_P);
    if (leave) platform.Hold(Dovorud::VK_ESCAPE);
  });
}

struct Game {
  std::vector<Pass> passes;
  std::vector<Music::FakeAudio::Call> sounds;
};

bool Paused(const std::vector<Music::FakeAudio::Call>& sounds) {
  for (const auto& call : sounds) {
    if (call.op == Music::FakeAudio::Op::PauseSong && call.value != 0) return true;
  }
  return false;
}

// Every wait of the game ends a pass: the platform's wait as it is played, the pace in playback.
TEST(ReplayGame, EveryPassOfARandomGameComesBackTheSame) {
  int scored = 0;
  int paused = 0;
  for (const int32_t mode : {MARATHON, RUSH, SPRINT}) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
      const std::string which = "mode " + std::to_string(mode) + ", seed " + std::to_string(seed);
      SCOPED_TRACE(which);
      std::mt19937 random(seed * 7919 + static_cast<uint32_t>(mode));
      std::string tape;
      Game played;
      {
        GameWorld world(WorldSettings{.mode = mode, .sound = 3, .music = 3});
        world.platform.SetTimeLimit(world.platform.Elapsed() + 60 * 60 * 1000);
        // A rush runs out of time in every other game; the others would run on and on.
        ScriptPlayer(world.platform, random, world.platform.Elapsed() + 3000, mode != RUSH || seed % 2 == 0);
        world.platform.OnEveryWait([&played] { played.passes.push_back(ThisPass()); });
        const std::size_t soundsBefore = world.audio.calls.size();
        DazoRuza::pressed_escape = false;
        DazoRuza::cube = {};
        Dovorud::StartRecording();
        DazoRuza::PlayGame();
        tape = Dovorud::StopRecording();
        played.sounds.assign(world.audio.calls.begin() + static_cast<std::ptrdiff_t>(soundsBefore),
                             world.audio.calls.end());
      }
      Game replayed;
      {
        GameWorld world(WorldSettings{.mode = mode, .sound = 3, .music = 3});
        world.platform.Wait(123457);  // another moment
        // The real input does what it likes meanwhile: only the tape counts.
        world.platform.Hold(Dovorud::VK_ESCAPE);
        world.platform.Hold(Dovorud::VK_UP);
        world.platform.MoveMouse(600, 300);
        world.platform.Left(true);
        const std::size_t soundsBefore = world.audio.calls.size();
        DazoRuza::pressed_escape = false;
        DazoRuza::cube = {};
        Dovorud::StartPlayback(tape, [&replayed](uint32_t) { replayed.passes.push_back(ThisPass()); });
        DazoRuza::PlayGame();
        EXPECT_EQ(Dovorud::StopPlayback(), Dovorud::Playback::PLAYED) << which;
        replayed.sounds.assign(world.audio.calls.begin() + static_cast<std::ptrdiff_t>(soundsBefore),
                               world.audio.calls.end());
      }
      ASSERT_GT(played.passes.size(), 1000U) << which;
      EXPECT_EQ(FirstDifferentPass(played.passes, replayed.passes), "") << which;
      EXPECT_TRUE(played.sounds == replayed.sounds) << which << ": the same sounds";
      scored += played.passes.back().score > 0 ? 1 : 0;
      paused += Paused(played.sounds) ? 1 : 0;
    }
  }
  // The random player locked blocks in some games and paused in most.
  EXPECT_GE(scored, 4);
  EXPECT_GE(paused, 8);
}

// A marathon by the random player, played until its clock runs out and kept as the replay of
// ANN's first place, the table and its file showing it, as the game leaves them after such a game.
struct KeptGame {
  std::string tape;
  int32_t score = 0;
  uint64_t lasted = 0;  // ms
};

KeptGame PlayAndKeep(GameWorld& world) {
  std::mt19937 random(5);
  ScriptPlayer(world.platform, random, world.platform.Elapsed() + 3000, false);
  KeptGame kept;
  const uint64_t start = world.platform.Elapsed();
  DazoRuza::pressed_escape = false;
  Dovorud::StartRecording();
  DazoRuza::PlayGame();
  kept.tape = Dovorud::StopRecording();
  kept.score = gScore;
  kept.lasted = world.platform.Elapsed() - start;
  DazoRuza::pressed_escape = false;
  world.platform.Release(Dovorud::VK_ESCAPE);
  world.platform.Release(Dovorud::VK_P);
  gHighScores = {};
  gHighScores[MARATHON][1].name = {'A', 'N', 'N', '\0', '\0'};
  gHighScores[MARATHON][1].score = static_cast<uint32_t>(kept.score);
  world.folder.Write("highscores", "1\r\n" + std::to_string(kept.score) + " ANN\r\n");
  Replay replay;
  replay.entry = {MARATHON, "ANN", static_cast<uint32_t>(kept.score), {2026, 12, 12, 10, 0, 0, 0, 0, false}};
  replay.tape = kept.tape;
  std::filesystem::create_directory("replays");
  world.folder.Write("replays/marathon-20261212-100000", ReplayBytes(replay));
  return kept;
}

std::vector<uint32_t> WholeScreen() { return ReadBlock(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT); }

// What the highscore screen showed and did around the replay the viewer watched from it.
struct Watching {
  std::vector<uint32_t> before, after;
  int32_t score = 0;  // when the replay ended
  uint64_t took = 0;  // ms
  bool back = false;
};

// The highscores with their viewer; Esc leaves them once the viewer is back and has looked.
void WatchFromTheHighscores(GameWorld& world, Watching& watching) {
  world.platform.OnEveryWait([&world, &watching] {
    if (watching.back && watching.after.empty()) {
      watching.after = WholeScreen();
      world.platform.Hold(Dovorud::VK_ESCAPE);
    }
  });
  LoopHighscores([&world, &watching](const std::string& file) {
    watching.before = WholeScreen();
    const uint64_t start = world.platform.Elapsed();
    DazoRuza::WatchReplayFile(file);
    watching.score = gScore;
    watching.took = world.platform.Elapsed() - start;
    watching.back = true;
  });
}

std::vector<std::string> PlayerFiles(const GameWorld& world) {
  return {world.folder.Read("highscores"), world.folder.Read("settings"), world.folder.Read("preferences"),
          world.folder.Read("statistics"), world.folder.Read("replays/marathon-20261212-100000")};
}

// Down chooses ANN's entry, Enter watches it, Right three times makes it 8x; at its end any key
// goes back.
TEST(ReplayViewer, WatchedFromTheHighscoresAt8xToTheSameEndAndBackWithNothingWritten) {
  GameWorld world(WorldSettings{.mode = MARATHON, .sound = 3, .music = 3});
  world.platform.SetTimeLimit(60 * 60 * 1000);
  const KeptGame kept = PlayAndKeep(world);
  ASSERT_GT(kept.score, 0);
  const std::vector<std::string> files = PlayerFiles(world);
  const uint64_t t = world.platform.Elapsed();
  world.platform.Tap(t + 100, Dovorud::VK_DOWN);
  world.platform.Tap(t + 300, Dovorud::VK_RETURN);
  for (const uint64_t at : {t + 1000, t + 1100, t + 1200}) world.platform.Tap(at, Dovorud::VK_RIGHT);
  // X means nothing to the replay or the highscores: only the end it leaves.
  for (uint64_t at = t + 2000; at < t + kept.lasted; at += 1000) world.platform.Tap(at, 'X');
  Watching watching;
  WatchFromTheHighscores(world, watching);
  EXPECT_EQ(watching.score, kept.score);
  // 8x after the first second at 1x; the end then stays until the next X, up to a second; 4x
  // would take a whole eighth more, over 20 s of this game.
  EXPECT_LT(watching.took, kept.lasted / 8 + 3000) << "8x after the first second at 1x";
  EXPECT_GT(watching.took, kept.lasted / 8);
  EXPECT_EQ(watching.after, watching.before) << "back on the highscores as they were";
  EXPECT_EQ(PlayerFiles(world), files);
}

// A click on ANN's entry watches it too.
TEST(ReplayViewer, AClickWatchesAndEscLeavesAtOnceBackToTheHighscores) {
  GameWorld world(WorldSettings{.mode = MARATHON, .sound = 3, .music = 3});
  world.platform.SetTimeLimit(60 * 60 * 1000);
  const KeptGame kept = PlayAndKeep(world);
  const uint64_t t = world.platform.Elapsed();
  world.platform.At(t + 100, [&world] { world.platform.MoveMouse(300, 325); });
  world.platform.At(t + 300, [&world] { world.platform.Left(true); });
  world.platform.At(t + 350, [&world] { world.platform.Left(false); });
  world.platform.Tap(t + 6000, Dovorud::VK_ESCAPE);
  Watching watching;
  WatchFromTheHighscores(world, watching);
  EXPECT_LT(watching.took, 6000U) << "the rest of a " << kept.lasted << " ms game takes no time";
  EXPECT_EQ(watching.after, watching.before);
}

// A tape this game never made, in a file whose checksum is right: the game stops where it asks
// otherwise, and the replay is said to be damaged over the board.
TEST(ReplayViewer, AGameThatAsksOtherwiseStopsAndSaysTheReplayIsDamaged) {
  GameWorld world(WorldSettings{.mode = RUSH, .sound = 3, .music = 3});
  Replay forged;
  forged.entry = {MARATHON, "EVE", 100, {2026, 12, 12, 10, 0, 0, 0, 0, false}};
  Dovorud::StartRecording();
  Dovorud::KeyDown(Dovorud::VK_UP);
  Dovorud::Wait(5);
  forged.tape = Dovorud::StopRecording();
  std::vector<uint32_t> shown;
  const uint64_t start = world.platform.Elapsed();
  world.platform.At(start + 1000, [&shown] { shown = ReadBlock(220, 430, 270, 60); });
  DazoRuza::WatchReplay(forged);
  DrawShadowRect(220, 430, 490, 490);
  DrawString("REPLAY DAMAGED", 231, 450);  // 249 pixels wide, centred on 355
  EXPECT_EQ(shown, ReadBlock(220, 430, 270, 60));
  EXPECT_LT(world.platform.Elapsed() - start, 2500U) << "the notice alone, no game";
  EXPECT_EQ(gGameMode, RUSH);
}

}  // namespace
