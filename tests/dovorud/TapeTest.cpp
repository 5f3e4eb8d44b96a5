// The tape at the seam: every question and answer recorded comes back the same in playback,
// whatever the clock and input then; waits go to the pace; a game that asks otherwise, or a
// viewer who leaves, gets the answers that end a game; a tape cut short or lengthened is no tape.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Dovorud/Dovorud.h"
#include "Dovorud/Tape.h"
#include "support/VirtualPlatform.h"

namespace {

using Dovorud::DateTime;

enum Kind : uint8_t { NOW, WAIT, KEY_DOWN, READ_KEY, FLUSH_KEYS, MOUSE_POS, MOUSE_MOVED, MOUSE_LEFT, FOCUS_LOST };
constexpr int kKinds = 9;

struct Step {
  Kind kind = NOW;
  uint32_t detail = 0;  // the key or the milliseconds
};

// What the caller of a Dovorud call got back.
struct Heard {
  DateTime time;
  bool yes = false;
  uint32_t key = 0;
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Heard&, const Heard&) = default;
};

uint32_t Draw(std::mt19937& random) { return static_cast<uint32_t>(random()); }

Heard Ask(const Step& step) {
  Heard heard;
  switch (step.kind) {
    case NOW:
      heard.time = Dovorud::Now();
      break;
    case WAIT:
      Dovorud::Wait(step.detail);
      break;
    case KEY_DOWN:
      heard.yes = Dovorud::KeyDown(step.detail);
      break;
    case READ_KEY:
      heard.yes = Dovorud::ReadKey(heard.key);
      break;
    case FLUSH_KEYS:
      Dovorud::FlushKeys();
      break;
    case MOUSE_POS:
      Dovorud::MousePos(heard.x, heard.y);
      break;
    case MOUSE_MOVED:
      heard.yes = Dovorud::MouseMoved();
      break;
    case MOUSE_LEFT:
      heard.yes = Dovorud::MouseLeft();
      break;
    case FOCUS_LOST:
      heard.yes = Dovorud::FocusLost();
      break;
  }
  return heard;
}

std::vector<Heard> AskAll(const std::vector<Step>& steps) {
  std::vector<Heard> heard;
  for (const Step& step : steps) heard.push_back(Ask(step));
  return heard;
}

// Questions of every kind, most of them as a play loop asks them again and again, some odd.
std::vector<Step> RandomSteps(std::mt19937& random, int count) {
  const std::vector<Step> pass{{KEY_DOWN, 37}, {KEY_DOWN, 38}, {KEY_DOWN, 39}, {KEY_DOWN, 40}, {MOUSE_LEFT}, {NOW},
                               {FOCUS_LOST},   {KEY_DOWN, 80}, {KEY_DOWN, 19}, {KEY_DOWN, 27}, {WAIT, 5}};
  std::vector<Step> steps;
  while (static_cast<int>(steps.size()) < count) {
    if (Draw(random) % 4 != 0) {
      steps.insert(steps.end(), pass.begin(), pass.end());
      continue;
    }
    Step step{static_cast<Kind>(Draw(random) % kKinds)};
    if (step.kind == WAIT) step.detail = Draw(random) % 3 == 0 ? Draw(random) % 5000 : Draw(random) % 4;
    if (step.kind == KEY_DOWN) step.detail = Draw(random) % 8 == 0 ? Draw(random) : Draw(random) % 256;
    steps.push_back(step);
  }
  return steps;
}

// Input of every sort, at random times in the recording.
void ScriptInput(VirtualPlatform& platform, std::mt19937& random, uint64_t untilMs) {
  for (uint64_t at = 0; at < untilMs; at += Draw(random) % 300) {
    const uint32_t key = Draw(random) % 3 == 0 ? Dovorud::VK_LEFT + Draw(random) % 4 : Draw(random) % 256;
    switch (Draw(random) % 6) {
      case 0:
        platform.At(at, [&platform, key] { platform.Hold(key); });
        break;
      case 1:
        platform.At(at, [&platform, key] { platform.Release(key); });
        break;
      case 2: {
        const auto x = static_cast<int32_t>(Draw(random) % 800) - 50;
        const auto y = static_cast<int32_t>(Draw(random) % 800) - 50;
        platform.At(at, [&platform, x, y] { platform.MoveMouse(x, y); });
        break;
      }
      case 3: {
        const bool down = Draw(random) % 2 == 0;
        platform.At(at, [&platform, down] { platform.Left(down); });
        break;
      }
      case 4:
        platform.At(at, [&platform] { platform.LoseFocus(); });
        break;
      default:
        platform.Tap(at, key);
        break;
    }
  }
}

struct Recorded {
  std::string tape;
  std::vector<Heard> heard;
};

Recorded Record(const std::vector<Step>& steps) {
  Dovorud::StartRecording();
  Recorded recorded;
  recorded.heard = AskAll(steps);
  recorded.tape = Dovorud::StopRecording();
  return recorded;
}

// Plays the tape back to the steps, noting every wait that reached the pace.
struct Played {
  std::vector<Heard> heard;
  std::vector<uint32_t> paced;
  Dovorud::Playback outcome = Dovorud::Playback::PLAYED;
};

Played Play(const std::string& tape, const std::vector<Step>& steps) {
  Played played;
  Dovorud::StartPlayback(tape, [&played](uint32_t ms) { played.paced.push_back(ms); });
  played.heard = AskAll(steps);
  played.outcome = Dovorud::StopPlayback();
  return played;
}

std::vector<uint32_t> WaitsOf(const std::vector<Step>& steps) {
  std::vector<uint32_t> waits;
  for (const Step& step : steps) {
    if (step.kind == WAIT) waits.push_back(step.detail);
  }
  return waits;
}

// The first answer that differs, for a failure message.
std::string FirstDifference(const std::vector<Heard>& a, const std::vector<Heard>& b) {
  for (std::size_t n = 0; n < a.size() && n < b.size(); ++n) {
    if (!(a[n] == b[n])) return "answer " + std::to_string(n) + " differs";
  }
  return a.size() == b.size() ? "" : "the answers differ in number";
}

DateTime Reading(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second,
                 uint32_t fractions, int32_t zone = -60, bool summer = false) {
  return {year, month, day, hour, minute, second, fractions, zone, summer};
}

// A clock that reads as it is told, in turn, and then stands at its last reading.
class ToldClock : public VirtualPlatform {
 public:
  explicit ToldClock(std::vector<DateTime> told) : readings(std::move(told)) {}
  DateTime Now() override { return readings[std::min(next++, readings.size() - 1)]; }

 private:
  std::vector<DateTime> readings;
  std::size_t next = 0;
};

TEST(Tape, PlaysBackEveryAnswerWhateverTheInputAndClockThen) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    std::mt19937 random(seed);
    const std::vector<Step> steps = RandomSteps(random, 3000);
    Recorded recorded;
    {
      VirtualPlatform platform(Reading(2026, 12, 31, 23, 59, 58, 0));
      ScriptInput(platform, random, 60000);
      recorded = Record(steps);
    }
    ASSERT_TRUE(Dovorud::TapeIsWhole(recorded.tape)) << "seed " << seed;
    // Another day, nothing held: only the tape answers.
    VirtualPlatform later(Reading(2030, 6, 1, 8, 0, 0, 0));
    later.Hold(Dovorud::VK_ESCAPE);
    const Played played = Play(recorded.tape, steps);
    EXPECT_EQ(played.outcome, Dovorud::Playback::PLAYED) << "seed " << seed;
    EXPECT_EQ(FirstDifference(played.heard, recorded.heard), "") << "seed " << seed;
    EXPECT_EQ(played.paced, WaitsOf(steps)) << "seed " << seed;
    EXPECT_EQ(later.Elapsed(), 0U) << "the pace decides how long a replay waits, seed " << seed;
  }
}

TEST(Tape, KeepsEveryClockReadingExactly) {
  const std::vector<DateTime> readings{
      Reading(2026, 12, 31, 23, 59, 59, 99),
      Reading(2027, 1, 1, 0, 0, 0, 3),                   // a new year
      Reading(2027, 1, 1, 0, 0, 0, 1),                   // the clock set back
      Reading(2027, 3, 28, 1, 59, 59, 99),               // summer time begins
      Reading(2027, 3, 28, 3, 0, 0, 0, -120, true),      //
      Reading(2027, 3, 28, 3, 0, 0, 0, -120, true),      // standing still
      Reading(2028, 2, 29, 12, 0, 0, 50, -120, true),    // a leap day, a year on
      Reading(2027, 2, 29, 12, 0, 0, 50, -120, true),    // no such day
      Reading(2027, 2, 28, 12, 0, 59, 100, -120, true),  // no such hundredth
      Reading(2027, 2, 28, 12, 0, 60, 0),                // a leap second
      Reading(4000000000U, 13, 40, 99, 99, 99, 999, INT32_MIN, true),
      Reading(0, 0, 0, 0, 0, 0, 0, INT32_MAX),
      Reading(2027, 2, 28, 12, 0, 0, 0),
      Reading(2027, 2, 28, 12, 0, 0, 0),
  };
  std::vector<Step> steps;
  for (std::size_t n = 0; n < readings.size(); ++n) steps.insert(steps.end(), {{NOW}, {WAIT, 7}});
  Recorded recorded;
  {
    ToldClock clock(readings);
    recorded = Record(steps);
  }
  for (std::size_t n = 0; n < readings.size(); ++n) ASSERT_EQ(recorded.heard[2 * n].time, readings[n]) << n;
  VirtualPlatform later;
  const Played played = Play(recorded.tape, steps);
  EXPECT_EQ(played.outcome, Dovorud::Playback::PLAYED);
  EXPECT_EQ(FirstDifference(played.heard, recorded.heard), "");
}

TEST(Tape, WaitsAfterTheLastAnswerAreTheGamesOwn) {
  VirtualPlatform platform;
  const Recorded recorded = Record({{KEY_DOWN, 27}, {WAIT, 5}, {WAIT, 50}, {WAIT, 2200}});
  // Played back where the game's end waits otherwise (as it does with the music off).
  const Played played = Play(recorded.tape, {{KEY_DOWN, 27}, {WAIT, 5}, {WAIT, 2200}, {FLUSH_KEYS}});
  EXPECT_EQ(played.outcome, Dovorud::Playback::PLAYED);
  EXPECT_EQ(played.paced, (std::vector<uint32_t>{5, 2200}));
}

// Asked otherwise than the tape holds, at any question, the game gets the answers that end it:
// Esc and the pause keys held and nothing else, the clock running on by the waits and taking no
// time; and nothing shows.
TEST(Tape, AGameThatAsksOtherwiseIsEndedFromThatQuestionOn) {
  const std::vector<Step> recorded{{KEY_DOWN, 37}, {NOW}, {WAIT, 5}, {MOUSE_LEFT}, {NOW}, {WAIT, 5}, {KEY_DOWN, 27}};
  struct Case {
    const char* what;
    std::vector<Step> asked;
    std::size_t firstOther;
  };
  const std::vector<Case> cases{
      {"another key", {{KEY_DOWN, 38}, {NOW}, {WAIT, 5}}, 0},
      {"another wait", {{KEY_DOWN, 37}, {NOW}, {WAIT, 6}, {MOUSE_LEFT}}, 2},
      {"a question left out", {{KEY_DOWN, 37}, {NOW}, {WAIT, 5}, {NOW}}, 3},
      {"beyond the tape", {{KEY_DOWN, 37}, {NOW}, {WAIT, 5}, {MOUSE_LEFT}, {NOW}, {WAIT, 5}, {KEY_DOWN, 27}, {NOW}}, 7},
  };
  for (const Case& c : cases) {
    VirtualPlatform platform(Reading(2026, 12, 12, 10, 0, 0, 0));
    platform.Hold(Dovorud::VK_LEFT);
    platform.Hold(Dovorud::VK_ESCAPE);
    const Recorded tape = Record(recorded);
    platform.Release(Dovorud::VK_LEFT);
    platform.Release(Dovorud::VK_ESCAPE);
    const uint64_t frames = platform.Frames();
    const uint64_t elapsed = platform.Elapsed();

    std::vector<Step> asked = c.asked;
    asked.insert(asked.end(), {{WAIT, 30},
                               {NOW},
                               {KEY_DOWN, 27},
                               {KEY_DOWN, 80},
                               {KEY_DOWN, 19},
                               {KEY_DOWN, 37},
                               {MOUSE_LEFT},
                               {FOCUS_LOST},
                               {READ_KEY}});
    Played played;
    Dovorud::StartPlayback(tape.tape, [&played](uint32_t ms) { played.paced.push_back(ms); });
    for (const Step& step : asked) {
      played.heard.push_back(Ask(step));
      Dovorud::UpdateWindow();
    }
    played.outcome = Dovorud::StopPlayback();

    EXPECT_EQ(played.outcome, Dovorud::Playback::NOT_THIS_GAME) << c.what;
    for (std::size_t n = 0; n < c.firstOther; ++n) EXPECT_EQ(played.heard[n], tape.heard[n]) << c.what << " " << n;
    const auto ending = played.heard.end() - 9;
    // The last reading given before, 10:00:00.00 as every reading of the recording, 30 ms on.
    const DateTime lastGiven = c.firstOther > 1 ? Reading(2026, 12, 12, 10, 0, 0, 0) : DateTime{};
    EXPECT_EQ(ending[1].time.fractions, lastGiven.fractions + 3) << c.what;
    EXPECT_EQ(ending[1].time.second, lastGiven.second) << c.what;
    for (int k = 2; k <= 4; ++k) EXPECT_TRUE(ending[k].yes) << c.what << ", Esc, P and Pause are held";
    for (int k = 5; k <= 8; ++k) EXPECT_FALSE(ending[k].yes) << c.what << ", nothing else is";
    const std::vector<Step> before(c.asked.begin(), c.asked.begin() + static_cast<std::ptrdiff_t>(c.firstOther));
    EXPECT_EQ(played.paced, WaitsOf(before)) << c.what;
    EXPECT_EQ(platform.Frames(), frames) << c.what << ": frames of a game being ended are not shown";
    EXPECT_EQ(platform.Elapsed(), elapsed) << c.what;
  }
}

TEST(Tape, AGameThatEndsBeforeItsTapeIsNotThisGame) {
  VirtualPlatform platform;
  const Recorded recorded = Record({{NOW}, {KEY_DOWN, 37}, {WAIT, 5}, {NOW}});
  EXPECT_EQ(Play(recorded.tape, {{NOW}, {KEY_DOWN, 37}}).outcome, Dovorud::Playback::NOT_THIS_GAME);
  EXPECT_EQ(Play(recorded.tape, {{NOW}, {KEY_DOWN, 37}, {WAIT, 5}, {NOW}}).outcome, Dovorud::Playback::PLAYED);
}

TEST(Tape, AViewerWhoLeavesEndsTheGame) {
  VirtualPlatform platform;
  platform.Hold(Dovorud::VK_UP);
  const Recorded recorded = Record({{KEY_DOWN, 38}, {WAIT, 900}, {KEY_DOWN, 38}, {WAIT, 5}, {KEY_DOWN, 38}});
  platform.Release(Dovorud::VK_UP);
  int paced = 0;
  Dovorud::StartPlayback(recorded.tape, [&paced](uint32_t) {
    ++paced;
    Dovorud::LeavePlayback();
  });
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_UP));
  Dovorud::Wait(900);
  EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_UP));
  Dovorud::Wait(5);
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_ESCAPE));
  EXPECT_EQ(Dovorud::StopPlayback(), Dovorud::Playback::LEFT);
  EXPECT_EQ(paced, 1);
  // Live again.
  platform.Hold(Dovorud::VK_UP);
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_UP));
  EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_ESCAPE));
}

// While the pace runs, the calls reach the real input: the viewer's keys, not the tape's.
TEST(Tape, ThePaceReadsTheRealInput) {
  VirtualPlatform platform;
  const Recorded recorded = Record({{READ_KEY}, {WAIT, 5}, {READ_KEY}});
  const uint64_t elapsed = platform.Elapsed();
  platform.Hold(Dovorud::VK_RIGHT);
  std::vector<uint32_t> viewerKeys;
  Dovorud::StartPlayback(recorded.tape, [&viewerKeys](uint32_t ms) {
    uint32_t key = 0;
    while (Dovorud::ReadKey(key)) viewerKeys.push_back(key);
    Dovorud::Wait(ms);
  });
  uint32_t key = 0;
  EXPECT_FALSE(Dovorud::ReadKey(key));
  Dovorud::Wait(5);
  EXPECT_FALSE(Dovorud::ReadKey(key));
  EXPECT_EQ(Dovorud::StopPlayback(), Dovorud::Playback::PLAYED);
  EXPECT_EQ(viewerKeys, (std::vector<uint32_t>{Dovorud::VK_RIGHT}));
  EXPECT_EQ(platform.Elapsed(), elapsed + 5);
}

TEST(Tape, IsWholeOnlyAsRecorded) {
  std::mt19937 random(7);
  VirtualPlatform platform;
  ScriptInput(platform, random, 20000);
  const Recorded recorded = Record(RandomSteps(random, 2000));
  ASSERT_TRUE(Dovorud::TapeIsWhole(recorded.tape));
  for (std::size_t length = 0; length < recorded.tape.size(); ++length) {
    EXPECT_FALSE(Dovorud::TapeIsWhole(recorded.tape.substr(0, length))) << "cut to " << length;
  }
  EXPECT_FALSE(Dovorud::TapeIsWhole(recorded.tape + '\0'));
  EXPECT_FALSE(Dovorud::TapeIsWhole(recorded.tape + recorded.tape));
}

}  // namespace
