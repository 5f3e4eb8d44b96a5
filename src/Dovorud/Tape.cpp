// The calls by which the game asks the outside world, and the tape beside them: answered live,
// answered live and written down, or answered from a tape played back.
#include "Dovorud/Tape.h"

#include <memory>
#include <utility>

#include "Dovorud/Dovorud.h"
#include "Dovorud/Platform.h"
#include "Layer.h"
#include "TapeCoding.h"

namespace Dovorud {
namespace {

using Layer::Answer;
using Layer::Asked;
using Layer::Question;

// StartRecording and StartPlayback leave LIVE; StopRecording and StopPlayback return to it;
// LeavePlayback and a mismatch lead to LEAVING.
enum class Mode : uint8_t {
  LIVE,
  RECORDING,
  PLAYING,
  PACING,   // playing, with the tape set aside while the viewer's pace runs
  LEAVING,  // playing no more: the game is being ended
};

// Game thread only.
struct Deck {
  Mode mode = Mode::LIVE;
  std::unique_ptr<Layer::TapeWriter> writer;
  // The deck's own copy of the tape bytes, which the reader reads, so the caller's buffer need not
  // outlive the playback.
  std::string tape;
  std::unique_ptr<Layer::TapeReader> reader;
  std::function<void(uint32_t)> pace;
  Playback outcome = Playback::PLAYED;
  bool tapeEnded = false;  // past the last answer: only questions without one may come
  // The clock while leaving: the last reading given, and the waits since.
  DateTime lastReading;
  // In milliseconds; LeavingAnswer turns it into hundredths by dividing by 10.
  uint64_t waitedSince = 0;
};

Deck deck;

void Pace(uint32_t ms) {
  deck.mode = Mode::PACING;
  // While mode is PACING, Answered sends every question live, so pace reaches the real clock, keys
  // and waits.
  deck.pace(ms);
  // If pace called LeavePlayback, the mode is now LEAVING and stays so; otherwise the tape answers
  // again.
  if (deck.mode == Mode::PACING) deck.mode = Mode::PLAYING;
}

// What ends a game at once: Esc held, and the pause keys, should it be paused.
Answer LeavingAnswer(const Question& question) {
  Answer answer;
  switch (question.asked) {
    case Asked::NOW: {
      int64_t hundredths = 0;
      if (!Layer::HundredthsOf(deck.lastReading, hundredths)) hundredths = 0;
      const auto later = static_cast<int64_t>(deck.waitedSince / 10);
      // Runs the last reading on by the waits since; 12:00:00.00 with 250 ms of waits gives
      // 12:00:00.25. A last reading that is not a valid date counts from hundredth 0, the first
      // moment of 1970-01-01.
      answer.time = Layer::ReadingAt(hundredths + later, deck.lastReading.zone, deck.lastReading.SummerTimeFlag);
      break;
    }
    case Asked::WAIT:
      // A wait takes no time while leaving; it only moves the clock on.
      deck.waitedSince += question.detail;
      break;
    case Asked::KEY_DOWN:
      // Only these three keys are held; every other question gets the default answer.
      answer.yes = question.detail == VK_ESCAPE || question.detail == VK_P || question.detail == VK_PAUSE;
      break;
    default:
      break;
  }
  return answer;
}

Answer NotThisGame(const Question& question) {
  // Keeps the mismatch as the outcome; this question and every later one get the answers that end
  // the game.
  deck.outcome = Playback::NOT_THIS_GAME;
  deck.mode = Mode::LEAVING;
  return LeavingAnswer(question);
}

Answer Played(const Question& question) {
  Question onTape;
  Answer answer;
  if (!deck.tapeEnded) {
    switch (deck.reader->Next(onTape, answer)) {
      case Layer::TapeReader::QUESTION:
        // The game asked something other than the next question on the tape, in kind or in detail.
        if (!(onTape == question)) return NotThisGame(question);
        if (question.asked == Asked::NOW) {
          deck.lastReading = answer.time;
          // A new reading becomes the base from which the clock runs on if the viewer leaves.
          deck.waitedSince = 0;
        }
        if (question.asked == Asked::WAIT) {
          deck.waitedSince += question.detail;
          // The tape's wait goes to the viewer's pace instead of sleeping.
          Pace(question.detail);
        }
        return answer;
      case Layer::TapeReader::END:
        deck.tapeEnded = true;
        break;
      case Layer::TapeReader::DAMAGED:
        return NotThisGame(question);
    }
  }
  // After the last answer a game may still wait: the end of a game shows, at the replay's pace.
  if (Layer::HasAnswer(question.asked)) return NotThisGame(question);
  if (question.asked == Asked::WAIT) Pace(question.detail);
  return answer;
}

Answer YesOrNo(bool yes) {
  Answer answer;
  answer.yes = yes;
  return answer;
}

Answer Answered(const Question& question, Answer (*live)(const Question&)) {
  switch (deck.mode) {
    case Mode::RECORDING: {
      const Answer answer = live(question);
      // The live answer is written down only after it is given, so the tape holds what the game
      // saw.
      deck.writer->Write(question, answer);
      return answer;
    }
    case Mode::PLAYING:
      return Played(question);
    case Mode::LEAVING:
      return LeavingAnswer(question);
    default:
      // LIVE and PACING both reach the outside world.
      return live(question);
  }
}

}  // namespace

bool Layer::FramesHidden() { return deck.mode == Mode::LEAVING; }

DateTime Now() {
  return Answered({Asked::NOW}, [](const Question&) { return Answer{.time = Layer::CurrentPlatform().Now()}; }).time;
}

void Wait(uint32_t ms) {
  Answered({Asked::WAIT, ms}, [](const Question& question) {
    Layer::LiveWait(question.detail);
    return Answer{};
  });
}

bool KeyDown(uint32_t k) {
  return Answered({Asked::KEY_DOWN, k},
                  [](const Question& question) { return YesOrNo(Layer::LiveKeyDown(question.detail)); })
      .yes;
}

bool ReadKey(uint32_t& k) {
  const Answer answer = Answered({Asked::READ_KEY}, [](const Question&) {
    Answer live;
    live.yes = Layer::LiveReadKey(live.key);
    return live;
  });
  // k is left untouched when no key is waiting.
  if (answer.yes) k = answer.key;
  return answer.yes;
}

void FlushKeys() {
  Answered({Asked::FLUSH_KEYS}, [](const Question&) {
    Layer::LiveFlushKeys();
    return Answer{};
  });
}

void MousePos(int32_t& x, int32_t& y) {
  const Answer answer = Answered({Asked::MOUSE_POS}, [](const Question&) {
    Answer live;
    Layer::LiveMousePos(live.x, live.y);
    return live;
  });
  x = answer.x;
  y = answer.y;
}

bool MouseMoved() {
  return Answered({Asked::MOUSE_MOVED}, [](const Question&) { return YesOrNo(Layer::LiveMouseMoved()); }).yes;
}

bool MouseLeft() {
  return Answered({Asked::MOUSE_LEFT}, [](const Question&) { return YesOrNo(Layer::LiveMouseLeft()); }).yes;
}

bool FocusLost() {
  return Answered({Asked::FOCUS_LOST}, [](const Question&) { return YesOrNo(Layer::LiveFocusLost()); }).yes;
}

void StartRecording() {
  // Does nothing while playing, leaving or already recording.
  if (deck.mode != Mode::LIVE) return;
  deck.writer = std::make_unique<Layer::TapeWriter>();
  deck.mode = Mode::RECORDING;
}

std::string StopRecording() {
  if (deck.mode != Mode::RECORDING) return {};
  deck.mode = Mode::LIVE;
  std::string tape = deck.writer->Finish();
  deck.writer.reset();
  return tape;
}

bool TapeIsWhole(std::string_view tape) {
  Layer::TapeReader reader(tape);
  Question question;
  Answer answer;
  Layer::TapeReader::Read read = Layer::TapeReader::QUESTION;
  while (read == Layer::TapeReader::QUESTION) read = reader.Next(question, answer);
  // Whole only when the end mark is reached and every byte has been used.
  return read == Layer::TapeReader::END && reader.EndedWithTheBytes();
}

void StartPlayback(std::string_view tape, std::function<void(uint32_t ms)> pace) {
  // Only from LIVE; starting while recording or during another playback does nothing.
  if (deck.mode != Mode::LIVE) return;
  deck.tape.assign(tape);
  deck.reader = std::make_unique<Layer::TapeReader>(deck.tape);
  deck.pace = std::move(pace);
  deck.outcome = Playback::PLAYED;
  deck.tapeEnded = false;
  deck.lastReading = {};
  deck.waitedSince = 0;
  deck.mode = Mode::PLAYING;
}

void LeavePlayback() {
  // A playback already leaving keeps NOT_THIS_GAME as its outcome rather than LEFT.
  if (deck.mode != Mode::PACING && deck.mode != Mode::PLAYING) return;
  deck.outcome = Playback::LEFT;
  deck.mode = Mode::LEAVING;
}

Playback StopPlayback() {
  if (deck.mode == Mode::LIVE || deck.mode == Mode::RECORDING) return Playback::PLAYED;
  // The check runs only when playback is still PLAYING and the end has not yet been read; any
  // further question or damaged bytes mean NOT_THIS_GAME.
  if (deck.mode == Mode::PLAYING && !deck.tapeEnded) {
    // The game is over: so must the tape be.
    Question question;
    Answer answer;
    if (deck.reader->Next(question, answer) != Layer::TapeReader::END) deck.outcome = Playback::NOT_THIS_GAME;
  }
  const Playback outcome = deck.outcome;
  // Resets the mode to LIVE and drops the reader, the tape copy and pace.
  deck = Deck{};
  return outcome;
}

}  // namespace Dovorud
