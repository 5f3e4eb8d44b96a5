// A tape in bytes: the questions the game asked the outside world and their answers, written
// down and read back. Nearly every answer is the one a game of this kind makes likely (a key
// still up, the clock a hundredth on, the question after this one the same as last time), and
// an adaptive binary range coder makes what is likely cost next to nothing: a busy two-minute
// game takes a few kilobytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Dovorud/DateTime.h"

namespace Dovorud::Layer {

// What the game can ask the outside world.
enum class Asked : uint8_t {
  NOW,
  WAIT,
  KEY_DOWN,
  READ_KEY,
  FLUSH_KEYS,
  MOUSE_POS,
  MOUSE_MOVED,
  MOUSE_LEFT,
  FOCUS_LOST
};
constexpr uint32_t ASKED_KINDS = 9;

struct Question {
  Asked asked = Asked::NOW;
  uint32_t detail = 0;  // the key of KEY_DOWN, the milliseconds of WAIT; 0 for the others
  friend bool operator==(const Question&, const Question&) = default;
};

// The fields that answer the question: time for NOW; yes for KEY_DOWN, READ_KEY, MOUSE_MOVED,
// MOUSE_LEFT and FOCUS_LOST, and key as well for READ_KEY; x and y for MOUSE_POS. A wait and a
// flush only act: the rest stays as it is.
struct Answer {
  DateTime time;
  bool yes = false;
  uint32_t key = 0;
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Answer&, const Answer&) = default;
};

constexpr bool HasAnswer(Asked asked) { return asked != Asked::WAIT && asked != Asked::FLUSH_KEYS; }

// A clock reading as hundredths of a second since 1970-01-01 00:00 of its own calendar; false
// when its fields are no date and time of day there.
bool HundredthsOf(const DateTime& time, int64_t& hundredths);
// The reading that many hundredths after 1970-01-01 00:00, in this zone.
DateTime ReadingAt(int64_t hundredths, int32_t zone, bool summer);

class TapeWriter {
 public:
  TapeWriter();
  ~TapeWriter();
  TapeWriter(const TapeWriter&) = delete;
  TapeWriter& operator=(const TapeWriter&) = delete;

  void Write(const Question& question, const Answer& answer);
  // The tape, with its end marked. Questions without an answer after the last answered one are
  // left off: they change nothing a tape reproduces.
  std::string Finish();

 private:
  struct State;
  std::unique_ptr<State> state;
};

class TapeReader {
 public:
  explicit TapeReader(std::string_view tape);
  ~TapeReader();
  TapeReader(const TapeReader&) = delete;
  TapeReader& operator=(const TapeReader&) = delete;

  enum Read : uint8_t { QUESTION, END, DAMAGED };
  // The next question on the tape and its answer; END at its marked end, DAMAGED where the bytes
  // make no tape, and from then on.
  Read Next(Question& question, Answer& answer);
  // After END: the end came where the bytes end.
  bool EndedWithTheBytes() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace Dovorud::Layer
