// Whole games in virtual time: the mode rules, the end of each mode, pause (also when the window
// loses the focus), ESC and input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DazoRuza/MainState.h"
#include "DazoRuza/PlayGame.h"
#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/rules/Clock.h"
#include "RozoRuzavaZed/rules/Rolling.h"
#include "RozoRuzavaZed/screens/Controls.h"
#include "RozoRuzavaZed/screens/HighscoreScreens.h"
#include "RozoRuzavaZed/screens/HighscoreTable.h"
#include "RozoRuzavaZed/view/Projection.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;
using Music::FakeAudio;

namespace {

constexpr uint32_t kYellow = 0x00FFFF;
constexpr uint32_t kRed = 0x0000FF;

// Virtual times of a game, in ms after PlayGame is called: the countdown runs until about
// 2.9 s, so the script sets the board up meanwhile and plays from kPlay on.
constexpr uint64_t kDuringCountdown = 1000;
constexpr uint64_t kPlay = 4000;

// Pauses of the game song so far, each as a pause of the game.
size_t SongPauses(const FakeAudio& audio) {
  size_t n = 0;
  for (const auto& call : audio.calls) {
    n += call.op == FakeAudio::Op::PauseSong && call.value != 0 ? 1 : 0;
  }
  return n;
}

class PlayGameTest : public ::testing::Test {
 protected:
  std::unique_ptr<GameWorld> world;
  uint64_t base = 0;

  void Start(int32_t mode, int32_t music = 3) {
    world.reset();  // one world at a time: each owns the platform and the working folder
    world = std::make_unique<GameWorld>(WorldSettings{.mode = mode, .sound = 3, .music = music});
    world->platform.SetTimeLimit(10 * 60 * 1000);
    base = world->platform.Elapsed();
    DazoRuza::pressed_escape = false;
  }

  VirtualPlatform& Platform() { return world->platform; }
  FakeAudio& Audio() { return world->audio; }

  void At(uint64_t ms, std::function<void()> action) { Platform().At(base + ms, std::move(action)); }

  // Holds a key from ms for a tenth of a second: long enough to be seen by a pass, short
  // enough that a roll it starts has not ended before the key is up again.
  void Tap(uint64_t ms, uint32_t vk) {
    At(ms, [this, vk] { Platform().Hold(vk); });
    At(ms + 100, [this, vk] { Platform().Release(vk); });
  }

  // A yellow cube on (4, 4), with row 5 locked but for columns 4 and 5 and yellow squares on
  // (4, 5) and (5, 5): rolling north then locks a 2 x 2 block that fills row 5.
  void PrepareOneLine(int32_t linesBefore) {
    At(kDuringCountdown, [linesBefore] {
      for (int32_t col = 1; col <= 8; ++col) {
        if (col != 4 && col != 5) {
          gGamefld[5][col].clr = kRed;
          gGamefld[5][col].lock = true;
        }
      }
      gGamefld[4][5].clr = kYellow;
      gGamefld[5][5].clr = kYellow;
      for (uint32_t& face : DazoRuza::cube.clr) {
        face = kYellow;
      }
      gLines = linesBefore;
      gLines_prev = linesBefore;
    });
  }

  uint64_t SinceStart() { return Platform().Elapsed() - base; }

  size_t Plays(const char* song) { return Audio().SongState(Audio().SongFrom(song)).plays; }
  size_t SamplePlays(const char* sound) { return Audio().Count(FakeAudio::Op::PlaySample, Audio().SampleFrom(sound)); }
};

TEST_F(PlayGameTest, MarathonThatRunsOutShowsGameOver) {
  Start(MARATHON);
  At(kDuringCountdown, [] { gTimer = 300; });  // three seconds to play
  DazoRuza::PlayGame();

  EXPECT_FALSE(DazoRuza::pressed_escape);
  EXPECT_GE(TimeDeltaHundreds(gTime_start, gTime_now), 300);
  // Three seconds of play after the countdown, then the game-over picture for 2.2 s.
  EXPECT_GE(SinceStart(), 2900U + 3000U + 2200U);
  EXPECT_LE(SinceStart(), 2900U + 3000U + 2200U + 200U);
  const auto shown = ReadBlock(200, 410, 304, 77);
  EXPECT_EQ(shown, PictureAlone(gBMP_gameover, 200, 410, 304, 77));
  // Its three seconds, no score, at the virtual clock's date.
  EXPECT_EQ(world->folder.Read("statistics"),
            "marathon\ngames 1\nplayed 300\nblocks 0 0 0 0 0 0 0\nlines 0 0 0 0 0\nsum 0\nbest 0\n"
            "result 2026-12-12 10:00 0\n");

  const auto gameOver = Audio().SongFrom("sound/korvex_gameover.mid");
  EXPECT_EQ(Audio().CurrentSong(), gameOver);
  EXPECT_EQ(Audio().SongState(gameOver).plays, 1U);
  EXPECT_FALSE(Audio().SongState(gameOver).looping);
  EXPECT_EQ(Audio().SongState(gameOver).volume, 40U);
  const auto game = Audio().SongState(Audio().SongFrom("sound/korvex_dance.mid"));
  EXPECT_EQ(game.plays, 1U);
  EXPECT_TRUE(game.looping);
  EXPECT_EQ(game.volume, 40U);
  // Three ticks and the start signal, each at the sound level's volume.
  EXPECT_EQ(SamplePlays("sound/countdown_secs.wav"), 3U);
  EXPECT_EQ(SamplePlays("sound/countdown_go.wav"), 1U);
  const auto& calls = Audio().calls;
  const auto tick = Audio().SampleFrom("sound/countdown_secs.wav");
  const auto go = Audio().SampleFrom("sound/countdown_go.wav");
  for (size_t i = 0; i + 1 < calls.size(); ++i) {
    if (calls[i].op == FakeAudio::Op::PlaySample && (calls[i].target == tick || calls[i].target == go)) {
      EXPECT_EQ(calls[i + 1].op, FakeAudio::Op::SetChannelVolume);
      EXPECT_EQ(calls[i + 1].value, 170);
    }
  }
}

// A marathon whose clock runs out in the roll right after a roll that cleared a line, with the
// arrow still held: the line's time bonus comes in that same pass, yet the game ends there,
// cube tilted, and goes on to the game-over picture and the name entry. The time-outs fall at
// different angles of the roll; some used to end the program, some to play on.
TEST_F(PlayGameTest, TimeRunningOutInTheRollAfterALineEndsTheMarathon) {
  for (const int32_t hundredthsLeft : {17, 20, 22}) {
    Start(MARATHON);
    gHighScores = {};
    PrepareOneLine(0);
    At(kPlay, [this, hundredthsLeft] {
      // The first roll north makes the line, and the second is under way when the time is up.
      gTimer = TimeDeltaHundreds(gTime_start, Dovorud::Now()) + hundredthsLeft;
      Platform().Hold(Dovorud::VK_UP);
    });
    DazoRuza::PlayGame();

    EXPECT_FALSE(DazoRuza::pressed_escape) << hundredthsLeft;
    EXPECT_EQ(gLines, 1) << hundredthsLeft;
    const bool tilted = std::any_of(DazoRuza::cube.pt3D.begin(), DazoRuza::cube.pt3D.end(),
                                    [](const Point3D& p) { return p.z != 0 && p.z != 60; });
    EXPECT_TRUE(tilted) << "the time ran out in the middle of the second roll, " << hundredthsLeft;
    // Two rolls, then the game-over picture.
    EXPECT_LE(SinceStart(), kPlay + 2 * 160 + 50 + 2200) << hundredthsLeft;
    EXPECT_EQ(Plays("sound/korvex_gameover.mid"), 1U) << hundredthsLeft;
    EXPECT_EQ(ReadBlock(200, 410, 304, 77), PictureAlone(gBMP_gameover, 200, 410, 304, 77)) << hundredthsLeft;

    Platform().Release(Dovorud::VK_UP);
    Tap(SinceStart() + 2100, 'Z');
    Tap(SinceStart() + 2400, Dovorud::VK_RETURN);
    CheckHighscore();
    EXPECT_EQ(HighscoreName(gHighScores[MARATHON][1]), "Z") << hundredthsLeft;
    EXPECT_GT(gHighScores[MARATHON][1].score, 100U) << "a block and a line, " << hundredthsLeft;
    EXPECT_NE(world->folder.Read("highscores").find(" Z\r\n"), std::string::npos) << hundredthsLeft;
  }
}

// The roll after a line's roll, with the clock at exactly 0:00.00 on the roll's last frame
// (29 hundredths left) or just as the roll ends (30): the game ends there, and the line's time
// bonus, which comes after that roll, does not bring it back. With one hundredth more the roll
// ends on 0:00.01, and the bonus keeps the marathon going until ESC.
TEST_F(PlayGameTest, TheClockAtZeroEndsTheMarathonBeforeALineAddsTime) {
  struct Case {
    int32_t hundredthsLeft;
    bool over;
  };
  for (const Case c : {Case{29, true}, Case{30, true}, Case{31, false}}) {
    Start(MARATHON);
    PrepareOneLine(0);
    int32_t timer = 0;
    At(kPlay, [this, &timer, c] {
      timer = TimeDeltaHundreds(gTime_start, Dovorud::Now()) + c.hundredthsLeft;
      gTimer = timer;
      Platform().Hold(Dovorud::VK_UP);
    });
    Tap(kPlay + 2000, Dovorud::VK_ESCAPE);
    DazoRuza::PlayGame();
    Platform().Release(Dovorud::VK_UP);

    EXPECT_EQ(gLines, 1) << c.hundredthsLeft;
    EXPECT_EQ(DazoRuza::pressed_escape, !c.over) << c.hundredthsLeft;
    EXPECT_EQ(gTimer, c.over ? timer : timer + 1410) << c.hundredthsLeft;
    EXPECT_EQ(Plays("sound/korvex_gameover.mid"), c.over ? 1U : 0U) << c.hundredthsLeft;
  }
}

TEST_F(PlayGameTest, LinesRaiseTheLevelAndMarathonsTime) {
  struct Case {
    int32_t mode;
    int32_t linesBefore;
    int32_t level;
    int32_t timer;
  };
  const Case cases[] = {
      {MARATHON, 9, 2, 12000 + 1410},  // the tenth line, timed at level 1
      {MARATHON, 8, 1, 12000 + 1410},
      {RUSH, 4, 2, 18000},
      {RUSH, 3, 1, 18000},
  };
  for (const Case& c : cases) {
    Start(c.mode);
    PrepareOneLine(c.linesBefore);
    Tap(kPlay, Dovorud::VK_UP);
    Tap(kPlay + 1000, Dovorud::VK_ESCAPE);
    DazoRuza::PlayGame();

    EXPECT_EQ(gLines, c.linesBefore + 1) << "mode " << c.mode << ", lines " << c.linesBefore;
    EXPECT_EQ(gLevel, c.level) << "mode " << c.mode << ", lines " << c.linesBefore;
    EXPECT_EQ(gTimer, c.timer) << "mode " << c.mode << ", lines " << c.linesBefore;
    EXPECT_EQ(FindCubePos(DazoRuza::cube), (PosType{5, 4}));
    for (const int32_t col : {1, 2, 3, 5, 6, 7, 8}) {
      EXPECT_FALSE(gGamefld[5][col].lock) << "row 5 was cleared, column " << col;
      EXPECT_EQ(gGamefld[5][col].clr, kEmptyColour) << "row 5 was cleared, column " << col;
    }
    EXPECT_EQ(SamplePlays("sound/linemade.wav"), 1U);
  }
}

TEST_F(PlayGameTest, SprintEndsAtTwentyLinesWithItsTimeLessThePause) {
  Start(SPRINT);
  PrepareOneLine(19);
  int32_t playStart = 0;
  At(kPlay - 500, [&playStart] { TimeToHundreds(gTime_start, playStart); });
  Tap(kPlay, Dovorud::VK_P);
  Tap(kPlay + 5000, Dovorud::VK_P);  // five seconds paused
  Tap(kPlay + 6000, Dovorud::VK_UP);
  DazoRuza::PlayGame();

  EXPECT_FALSE(DazoRuza::pressed_escape);
  EXPECT_EQ(gLines, 20);
  EXPECT_LT(SinceStart(), kPlay + 6500);
  int32_t end = 0;
  TimeToHundreds(gTime_now, end);
  EXPECT_NEAR(gTimer, end - playStart - 500, 6);
  // One yellow block and one line at once; the time is the game's, pause left out.
  const std::string time = std::to_string(gTimer);
  EXPECT_EQ(world->folder.Read("statistics"), "sprint\ngames 1\nplayed " + time +
                                                  "\nblocks 1 0 0 0 0 0 0\nlines 1 0 0 0 0\nsum " + time + "\nbest " +
                                                  time + "\nresult 2026-12-12 10:00 " + time + "\n");
  // No game-over picture and song after a sprint.
  EXPECT_EQ(Plays("sound/korvex_gameover.mid"), 0U);
  const auto shown = ReadBlock(200, 410, 304, 77);
  EXPECT_NE(shown, PictureAlone(gBMP_gameover, 200, 410, 304, 77));
}

TEST_F(PlayGameTest, PracticeHasNoCountdownNoBoxesAndAClockThatNeverRuns) {
  Start(PRACTICE);
  At(500, [] { gTimer = 100; });  // would end a timed game a second later
  Tap(kPlay, Dovorud::VK_ESCAPE);
  DazoRuza::PlayGame();

  EXPECT_TRUE(DazoRuza::pressed_escape);
  EXPECT_GE(SinceStart(), kPlay);
  EXPECT_LE(TimeDeltaHundreds(gTime_start, gTime_now), 1);
  EXPECT_EQ(SamplePlays("sound/countdown_secs.wav"), 0U);
  // Where the status boxes would be, the background shows.
  const auto statusArea = ReadBlock(20, 162, 660, 71);
  ClearBuffer();
  Dovorud::DrawBitmap(gBMP_background, 1, 1);
  EXPECT_EQ(statusArea, ReadBlock(20, 162, 660, 71));
}

TEST_F(PlayGameTest, APauseWithinFiveSecondsOfTheLastIsRefused) {
  Start(MARATHON);
  const auto pauses = [this] { return SongPauses(Audio()); };
  std::vector<size_t> seen;
  Tap(kPlay, Dovorud::VK_P);         // pauses
  Tap(kPlay + 1000, Dovorud::VK_P);  // resumes
  Tap(kPlay + 3000, Dovorud::VK_P);  // two seconds later: refused
  At(kPlay + 3500, [&] { seen.push_back(pauses()); });
  Tap(kPlay + 7000, Dovorud::VK_P);  // six seconds later: pauses
  At(kPlay + 7500, [&] { seen.push_back(pauses()); });
  Tap(kPlay + 8000, Dovorud::VK_P);  // resumes
  Tap(kPlay + 9000, Dovorud::VK_ESCAPE);
  DazoRuza::PlayGame();

  EXPECT_EQ(seen, (std::vector<size_t>{1, 2}));
  // Two seconds paused in all: the timer lost only the time played.
  const int32_t played = (kPlay + 9000 - 2900 - 2000) / 10;
  EXPECT_NEAR(gTimer - TimeDeltaHundreds(gTime_start, gTime_now), 12000 - played, 15);
}

// Turning to another window pauses a timed game as P does, even within five seconds of the last
// pause; P resumes, and the time away does not count.
TEST_F(PlayGameTest, LosingTheFocusPausesATimedGameWhateverTheGuardSays) {
  for (const int32_t mode : {MARATHON, RUSH, SPRINT}) {
    Start(mode);
    std::vector<size_t> seen;
    Tap(kPlay, Dovorud::VK_P);         // pauses
    Tap(kPlay + 1000, Dovorud::VK_P);  // resumes
    At(kPlay + 2000, [this] { Platform().LoseFocus(); });
    At(kPlay + 2500, [&] { seen.push_back(SongPauses(Audio())); });
    At(kPlay + 3000, [this] { Platform().LoseFocus(); });  // while paused: nothing more
    Tap(kPlay + 4000, Dovorud::VK_P);                      // resumes
    At(kPlay + 4500, [&] { seen.push_back(SongPauses(Audio())); });
    Tap(kPlay + 5000, Dovorud::VK_ESCAPE);
    DazoRuza::PlayGame();

    EXPECT_EQ(seen, (std::vector<size_t>{2, 2})) << "mode " << mode;
    // Sprint's timer is the time played; the others count down from their start.
    const int32_t played = (kPlay + 5000 - 2900 - 1000 - 2000) / 10;
    const int32_t left = gTimer - TimeDeltaHundreds(gTime_start, gTime_now);
    if (mode == SPRINT) {
      EXPECT_NEAR(gTimer, played, 15);
    } else {
      EXPECT_NEAR(left, (mode == RUSH ? 18000 : 12000) - played, 15) << "mode " << mode;
    }
  }
}

TEST_F(PlayGameTest, LosingTheFocusLeavesPracticeRunningAndALossBeforeTheGameIsForgotten) {
  for (const int32_t mode : {PRACTICE, MARATHON}) {
    Start(mode);
    if (mode == PRACTICE) {
      At(kPlay, [this] { Platform().LoseFocus(); });
    } else {
      Platform().LoseFocus();  // on the title screen, before the game
    }
    Tap(kPlay + 1000, Dovorud::VK_ESCAPE);
    DazoRuza::PlayGame();

    EXPECT_EQ(SongPauses(Audio()), 0U) << "mode " << mode;
    EXPECT_LT(SinceStart(), kPlay + 1200) << "mode " << mode;
  }
}

TEST_F(PlayGameTest, EscapeEndsTheGameWithoutGameOver) {
  Start(MARATHON);
  Tap(kPlay, Dovorud::VK_ESCAPE);
  DazoRuza::PlayGame();

  EXPECT_TRUE(DazoRuza::pressed_escape);
  EXPECT_LT(SinceStart(), kPlay + 200);
  EXPECT_FALSE(std::filesystem::exists("statistics")) << "a game left is no game finished";
  EXPECT_EQ(Plays("sound/korvex_gameover.mid"), 0U);
  EXPECT_FALSE(Audio().SongAudible(Audio().SongFrom("sound/korvex_dance.mid")));
}

TEST_F(PlayGameTest, AHeldArrowRollsTheCubeOverAndOver) {
  Start(MARATHON);
  // Where the cube comes to rest, and when.
  std::vector<std::pair<uint64_t, int32_t>> arrivals;
  Platform().OnEveryWait([&] {
    const PosType pos = FindCubePos(DazoRuza::cube);
    if (pos.index1 == 4 && pos.index2 > 0 && (arrivals.empty() || arrivals.back().second != pos.index2)) {
      arrivals.emplace_back(SinceStart(), pos.index2);
    }
  });
  At(kPlay, [this] { Platform().Hold(Dovorud::VK_RIGHT); });
  Tap(kPlay + 1000, Dovorud::VK_ESCAPE);
  DazoRuza::PlayGame();

  // One roll after the other, until the edge of the board stops it: each takes its 150 ms,
  // up to a hundredth to meet the clock's next tick, and a pass's 5 ms wait.
  ASSERT_EQ(arrivals.size(), 5U);
  for (size_t i = 0; i < arrivals.size(); ++i) {
    EXPECT_EQ(arrivals[i].second, 4 + static_cast<int32_t>(i));
  }
  for (size_t i = 2; i < arrivals.size(); ++i) {
    EXPECT_LE(arrivals[i].first - arrivals[i - 1].first, 150U + 10U + 5U) << "roll " << i;
  }
  EXPECT_EQ(FindCubePos(DazoRuza::cube), (PosType{4, 8}));
  for (int32_t col = 4; col <= 8; ++col) {
    EXPECT_NE(gGamefld[4][col].clr, kEmptyColour) << "column " << col;
  }
}

// Keys chosen on the controls page, by their places: D rolls right and the right arrow no more;
// Space pauses and P no more, while the Pause key still does.
TEST_F(PlayGameTest, ChosenKeysRollAndPauseAndTheKeysTheyReplaceDoNot) {
  constexpr Dovorud::KeyboardKey kD{.position = 0x07, .virtualKey = 'D'};
  constexpr Dovorud::KeyboardKey kRight{.position = 0x4F, .virtualKey = Dovorud::VK_RIGHT};
  constexpr Dovorud::KeyboardKey kSpace{.position = 0x2C, .virtualKey = Dovorud::VK_SPACE};
  constexpr Dovorud::KeyboardKey kP{.position = 0x13, .virtualKey = Dovorud::VK_P};
  constexpr Dovorud::KeyboardKey kPauseKey{.position = 0x48, .virtualKey = Dovorud::VK_PAUSE};
  Start(MARATHON);
  ChooseDefaultKeys();
  ChooseActionKey(kRollRight, kD.position);
  ChooseActionKey(kPause, kSpace.position);
  std::vector<int32_t> columns;
  std::vector<size_t> pauses;
  const auto look = [&] {
    columns.push_back(FindCubePos(DazoRuza::cube).index2);
    pauses.push_back(SongPauses(Audio()));
  };
  At(kPlay, [&] { Platform().Hold(kRight); });
  At(kPlay + 300, [&] {
    Platform().Release(kRight);
    look();
  });
  At(kPlay + 400, [&] { Platform().Hold(kD); });
  At(kPlay + 500, [&] { Platform().Release(kD); });
  At(kPlay + 800, look);
  Platform().Tap(base + kPlay + 1000, kP);
  At(kPlay + 1500, look);
  Platform().Tap(base + kPlay + 2000, kSpace);  // pauses
  At(kPlay + 2500, look);
  Platform().Tap(base + kPlay + 3000, kSpace);  // resumes
  Platform().Tap(base + kPlay + 9000, kPauseKey);
  At(kPlay + 9500, look);
  Platform().Tap(base + kPlay + 10000, kPauseKey);  // resumes
  Tap(kPlay + 11000, Dovorud::VK_ESCAPE);
  DazoRuza::PlayGame();

  EXPECT_EQ(columns, (std::vector<int32_t>{4, 5, 5, 5, 5}));
  EXPECT_EQ(pauses, (std::vector<size_t>{0, 0, 0, 1, 2}));
}

TEST_F(PlayGameTest, AClickBesideTheCubeRollsItThatWay) {
  Start(MARATHON);
  struct Step {
    float dx, dy;  // from the cube's footprint centre, in world units
    PosType end;
  };
  const Step steps[] = {{0, 60, {5, 4}}, {60, 0, {5, 5}}, {0, -60, {4, 5}}, {-60, 0, {4, 4}}};
  std::vector<PosType> positions;
  uint64_t t = kPlay;
  for (const Step& step : steps) {
    At(t, [this, step] {
      const Point3D corner = FindStdpt(DazoRuza::cube, 1);
      const Point2DCard p = Point3DTo2D(MakePoint(corner.x + 30 + step.dx, corner.y + 30 + step.dy, 0));
      Platform().MoveMouse(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y));
      Platform().Left(true);
    });
    At(t + 100, [this] { Platform().Left(false); });
    At(t + 400, [&positions] { positions.push_back(FindCubePos(DazoRuza::cube)); });
    t += 500;
  }
  Tap(t, Dovorud::VK_ESCAPE);
  DazoRuza::PlayGame();

  ASSERT_EQ(positions.size(), 4U);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(positions[i], steps[i].end) << "click " << i;
  }
}

}  // namespace
