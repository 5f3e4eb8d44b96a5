// The tape's coding. Writer and reader keep the same model of the game's questions and answers
// and code every choice with the same odds, learnt from the choices before it; each choice is
// written once, as a template over the coder, so the two directions cannot drift apart.
#include "TapeCoding.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace Dovorud::Layer {
namespace {

// Odds in 1/65536, learning a thirty-second of the way towards each bit coded with them.
constexpr int kOddsBits = 16;
constexpr uint32_t kOddsOne = 1U << kOddsBits;
constexpr int kLearnShift = 5;
// The coder's range is kept at least this large, so the odds always split it.
constexpr uint32_t kRangeFloor = 1U << 24;
constexpr int kCoderBytes = 5;

// The odds that the next bit coded with them is 0.
struct Odds {
  uint16_t zero = kOddsOne / 2;

  void Learn(bool bit) {
    if (bit) {
      zero = static_cast<uint16_t>(zero - (zero >> kLearnShift));
    } else {
      zero = static_cast<uint16_t>(zero + ((kOddsOne - zero) >> kLearnShift));
    }
  }
};

class Encoder {
 public:
  // Codes the bit and answers it, as the decoder answers what it decodes.
  bool Bit(Odds& odds, bool bit) {
    const uint32_t bound = (range >> kOddsBits) * odds.zero;
    if (bit) {
      low += bound;
      range -= bound;
    } else {
      range = bound;
    }
    odds.Learn(bit);
    while (range < kRangeFloor) {
      range <<= 8;
      ShiftLow();
    }
    return bit;
  }

  std::string Finish() {
    for (int n = 0; n < kCoderBytes; ++n) ShiftLow();
    return std::move(bytes);
  }

 private:
  // Puts out the top byte of low, holding back bytes of 0xFF that a carry may yet change.
  void ShiftLow() {
    if (static_cast<uint32_t>(low) < 0xFF000000U || (low >> 32) != 0) {
      const auto carry = static_cast<uint8_t>(low >> 32);
      uint8_t byte = cache;
      do {
        bytes.push_back(static_cast<char>(static_cast<uint8_t>(byte + carry)));
        byte = 0xFF;
      } while (--heldBack != 0);
      cache = static_cast<uint8_t>(low >> 24);
    }
    ++heldBack;
    low = (low & 0x00FFFFFFU) << 8;
  }

  uint64_t low = 0;
  uint32_t range = 0xFFFFFFFFU;
  uint8_t cache = 0;
  uint64_t heldBack = 1;
  std::string bytes;
};

class Decoder {
 public:
  explicit Decoder(std::string_view tape) : bytes(tape) {
    // The encoder's first byte is always 0; the four after it start the code.
    broken = bytes.empty() || bytes[0] != 0;
    for (int n = 0; n < kCoderBytes; ++n) code = code << 8 | NextByte();
  }

  bool Bit(Odds& odds, bool /*unknown*/) {
    const uint32_t bound = (range >> kOddsBits) * odds.zero;
    const bool bit = code >= bound;
    if (bit) {
      code -= bound;
      range -= bound;
    } else {
      range = bound;
    }
    odds.Learn(bit);
    while (range < kRangeFloor) {
      range <<= 8;
      code = code << 8 | NextByte();
    }
    // No encoder leaves the code outside its range.
    if (code >= range) broken = true;
    return bit;
  }

  bool Broken() const { return broken; }
  bool AllRead() const { return !broken && at == bytes.size(); }

 private:
  uint32_t NextByte() {
    if (at < bytes.size()) return static_cast<uint8_t>(bytes[at++]);
    broken = true;
    return 0;
  }

  std::string_view bytes;
  std::size_t at = 0;
  uint32_t code = 0;
  uint32_t range = 0xFFFFFFFFU;
  bool broken = false;
};

int BitLength(uint64_t value) {
  int length = 0;
  for (; value != 0; value >>= 1) ++length;
  return length;
}

// Whole numbers: how many bits, then the bits below the top one (Elias' gamma code of value + 1),
// each with odds of its own, so that numbers of the usual size cost little.
struct NumberOdds {
  std::array<Odds, 32> length;
  std::array<Odds, 32> bits;
};

template <typename Coder>
bool CodeNumber(Coder& coder, NumberOdds& odds, uint32_t& value) {
  const uint64_t shifted = uint64_t{value} + 1;
  const int length = BitLength(shifted) - 1;
  int n = 0;
  while (n < 32 && coder.Bit(odds.length[static_cast<std::size_t>(n)], n < length)) ++n;
  uint64_t decoded = 1;
  for (int bit = n - 1; bit >= 0; --bit) {
    const bool one = coder.Bit(odds.bits[static_cast<std::size_t>(bit)], ((shifted >> bit) & 1) != 0);
    decoded = decoded << 1 | (one ? 1U : 0U);
  }
  if (decoded - 1 > std::numeric_limits<uint32_t>::max()) return false;
  value = static_cast<uint32_t>(decoded - 1);
  return true;
}

// A signed difference, as a whole number: 0, -1, 1, -2, 2 ... modulo 2^32.
template <typename Coder>
bool CodeDifference(Coder& coder, NumberOdds& odds, int32_t from, int32_t& value) {
  const uint32_t difference = static_cast<uint32_t>(value) - static_cast<uint32_t>(from);
  uint32_t folded = difference << 1 ^ (difference >> 31 != 0 ? 0xFFFFFFFFU : 0U);
  if (!CodeNumber(coder, odds, folded)) return false;
  const uint32_t unfolded = folded >> 1 ^ ((folded & 1) != 0 ? 0xFFFFFFFFU : 0U);
  value = static_cast<int32_t>(static_cast<uint32_t>(from) + unfolded);
  return true;
}

constexpr uint32_t kEndSymbol = 15;

// Four bits, each with odds of its own at its place in the tree of the bits before it.
template <typename Coder>
uint32_t CodeSymbol(Coder& coder, std::array<Odds, 16>& tree, uint32_t symbol) {
  uint32_t node = 1;
  for (int bit = 3; bit >= 0; --bit) {
    node = node << 1 | (coder.Bit(tree[node], ((symbol >> bit) & 1) != 0) ? 1U : 0U);
  }
  return node - 16;
}

constexpr bool HasDetail(Asked asked) { return asked == Asked::WAIT || asked == Asked::KEY_DOWN; }

constexpr int64_t kHundredthsPerDay = 24 * 60 * 60 * 100;

// Days since 1970-01-01 on the proleptic Gregorian calendar, and back (Howard Hinnant's
// algorithms).
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
  year -= month <= 2 ? 1 : 0;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, int64_t& year, int64_t& month, int64_t& day) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

// Everything the writer and the reader learn alike from the tape so far.
class Model {
 public:
  // The next question, or the end; false where a decoder's bytes make no question.
  template <typename Coder>
  bool CodeQuestion(Coder& coder, Question& question, bool& end) {
    Follower& follower = followers[Context()];
    const bool hit = coder.Bit(follower.hit, follower.known && !end && question == follower.next);
    if (hit) {
      if (!follower.known) return false;
      question = follower.next;
      end = false;
    } else {
      const uint32_t kind = CodeSymbol(coder, kinds, end ? kEndSymbol : static_cast<uint32_t>(question.asked));
      end = kind == kEndSymbol;
      if (end) return true;
      if (kind >= ASKED_KINDS) return false;
      question.asked = static_cast<Asked>(kind);
      if (!HasDetail(question.asked)) {
        question.detail = 0;
      } else if (!CodeNumber(coder, details[kind], question.detail)) {
        return false;
      }
    }
    follower.next = question;
    follower.known = true;
    return true;
  }

  // The answer to the question; false where a decoder's bytes make no answer.
  template <typename Coder>
  bool CodeAnswer(Coder& coder, const Question& question, Answer& answer) {
    bool news = false;
    switch (question.asked) {
      case Asked::NOW:
        if (!CodeTime(coder, answer.time, news)) return false;
        break;
      case Asked::WAIT:
        waited = std::min<uint64_t>(waited + question.detail, std::numeric_limits<uint32_t>::max());
        break;
      case Asked::FLUSH_KEYS:
        break;
      case Asked::MOUSE_POS:
        if (!CodeMouse(coder, answer)) return false;
        break;
      default:
        CodeYes(coder, question, answer.yes);
        news = answer.yes;
        if (question.asked == Asked::READ_KEY && answer.yes && !CodeNumber(coder, keys, answer.key)) return false;
        break;
    }
    before = last;
    last = static_cast<uint32_t>(question.asked) * 0x9E3779B1U + question.detail * 0x85EBCA6BU + (news ? 1U : 0U);
    return true;
  }

 private:
  static constexpr std::size_t kFollowers = 4096;
  static constexpr std::size_t kKeySlots = 256;
  static constexpr std::size_t kYesSlots = kKeySlots + 1 + ASKED_KINDS;
  static constexpr uint32_t kPhases = 10;  // milliseconds in a hundredth
  static constexpr uint32_t kLeads = 4;    // hundredths foreseen: 0, 1, 2, more

  // What came after the last two questions the last time they came.
  struct Follower {
    Question next;
    bool known = false;
    Odds hit;
  };

  std::size_t Context() const { return ((before * 0x27D4EB2FU) ^ last) % kFollowers; }

  static std::size_t YesSlot(const Question& question) {
    if (question.asked != Asked::KEY_DOWN) return kKeySlots + 1 + static_cast<std::size_t>(question.asked);
    return std::min<std::size_t>(question.detail, kKeySlots);
  }

  // A key, a button or the focus is as it was the last time the same was asked, nearly always.
  template <typename Coder>
  void CodeYes(Coder& coder, const Question& question, bool& yes) {
    const std::size_t slot = YesSlot(question);
    yes = coder.Bit(yesOdds[slot][lastYes[slot] ? 1 : 0], yes);
    lastYes[slot] = yes;
  }

  template <typename Coder>
  bool CodeMouse(Coder& coder, Answer& answer) {
    if (coder.Bit(mouseStill, answer.x == mouse.x && answer.y == mouse.y)) {
      answer.x = mouse.x;
      answer.y = mouse.y;
      return true;
    }
    if (!CodeDifference(coder, mouseMoves, mouse.x, answer.x) ||
        !CodeDifference(coder, mouseMoves, mouse.y, answer.y)) {
      return false;
    }
    mouse.x = answer.x;
    mouse.y = answer.y;
    return true;
  }

  // The clock as the writer saw it: the same reading, or one some hundredths on, about as many
  // as the waits asked for since, in the same zone; rarely anything else.
  template <typename Coder>
  bool CodeTime(Coder& coder, DateTime& time, bool& news) {
    int64_t hundredths = 0;
    const bool plain = haveTime && lastValid && time.zone == lastTime.zone &&
                       time.SummerTimeFlag == lastTime.SummerTimeFlag && HundredthsOf(time, hundredths) &&
                       hundredths >= lastHundredths &&
                       hundredths - lastHundredths <= std::numeric_limits<uint32_t>::max();
    if (coder.Bit(plainOdds, plain)) {
      if (!haveTime || !lastValid) return false;
      uint32_t step = static_cast<uint32_t>(hundredths - lastHundredths);
      if (!CodeStep(coder, step)) return false;
      lastHundredths += step;
      time = ReadingAt(lastHundredths, lastTime.zone, lastTime.SummerTimeFlag);
      news = step != 0;
    } else {
      if (!CodeReading(coder, time)) return false;
      lastValid = HundredthsOf(time, lastHundredths);
      phase = 0;
      news = true;
    }
    haveTime = true;
    lastTime = time;
    waited = 0;
    return true;
  }

  // How many hundredths the clock moved: foreseen from the waits since the last reading and
  // where in its hundredth the clock then seemed to be.
  template <typename Coder>
  bool CodeStep(Coder& coder, uint32_t& step) {
    const uint64_t foreseen = (phase + waited) / kPhases;
    const uint32_t lead = static_cast<uint32_t>(std::min<uint64_t>(foreseen, kLeads - 1));
    StepOdds& odds = stepOdds[lead][phase];
    if (!coder.Bit(odds.asForeseen, step == foreseen)) {
      const bool ahead = coder.Bit(odds.ahead, step > foreseen);
      uint32_t off = static_cast<uint32_t>(ahead ? step - foreseen - 1 : foreseen - step - 1);
      if (!CodeNumber(coder, ahead ? aheadBy : behindBy, off)) return false;
      const uint64_t decoded = ahead ? foreseen + 1 + off : foreseen - 1 - off;
      if ((!ahead && off >= foreseen) || decoded > std::numeric_limits<uint32_t>::max()) return false;
      step = static_cast<uint32_t>(decoded);
    } else {
      step = static_cast<uint32_t>(foreseen);
    }
    // Where in its hundredth the clock now is, as far as the waits tell: just into it when it
    // moved further than they foresaw, at its end when it moved less.
    const int64_t into = static_cast<int64_t>(phase + waited) - int64_t{kPhases} * step;
    phase = static_cast<uint32_t>(std::clamp<int64_t>(into, 0, kPhases - 1));
    return true;
  }

  // A reading in full, field by field.
  template <typename Coder>
  bool CodeReading(Coder& coder, DateTime& time) {
    for (uint32_t* field :
         {&time.year, &time.month, &time.day, &time.hour, &time.minute, &time.second, &time.fractions}) {
      if (!CodeNumber(coder, readings, *field)) return false;
    }
    if (!CodeDifference(coder, readings, 0, time.zone)) return false;
    time.SummerTimeFlag = coder.Bit(summer, time.SummerTimeFlag);
    return true;
  }

  struct StepOdds {
    Odds asForeseen;
    Odds ahead;
  };

  std::array<Follower, kFollowers> followers{};
  std::array<Odds, 16> kinds{};
  std::array<NumberOdds, ASKED_KINDS> details{};
  uint32_t last = 0;
  uint32_t before = 0;

  std::array<std::array<Odds, 2>, kYesSlots> yesOdds{};
  std::array<bool, kYesSlots> lastYes{};
  NumberOdds keys{};
  Odds mouseStill;
  NumberOdds mouseMoves{};
  struct {
    int32_t x = 0;
    int32_t y = 0;
  } mouse;

  Odds plainOdds;
  std::array<std::array<StepOdds, kPhases>, kLeads> stepOdds{};
  NumberOdds aheadBy{};
  NumberOdds behindBy{};
  NumberOdds readings{};
  Odds summer;
  bool haveTime = false;
  bool lastValid = false;
  DateTime lastTime;
  int64_t lastHundredths = 0;
  uint64_t waited = 0;
  uint32_t phase = 0;
};

}  // namespace

bool HundredthsOf(const DateTime& time, int64_t& hundredths) {
  constexpr std::array<uint32_t, 13> kDaysIn{0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (time.month < 1 || time.month > 12 || time.day < 1 || time.day > kDaysIn[time.month] || time.hour > 23 ||
      time.minute > 59 || time.second > 59 || time.fractions > 99 || time.year > 99999) {
    return false;
  }
  const int64_t days = DaysFromCivil(time.year, time.month, time.day);
  hundredths = ((days * 24 + time.hour) * 60 + time.minute) * 6000 + time.second * 100 + time.fractions;
  // The 29th of February of a year without one.
  return ReadingAt(hundredths, time.zone, time.SummerTimeFlag) == time;
}

DateTime ReadingAt(int64_t hundredths, int32_t zone, bool summer) {
  const int64_t days = (hundredths >= 0 ? hundredths : hundredths - kHundredthsPerDay + 1) / kHundredthsPerDay;
  int64_t within = hundredths - days * kHundredthsPerDay;
  int64_t year = 0;
  int64_t month = 0;
  int64_t day = 0;
  CivilFromDays(days, year, month, day);
  DateTime time;
  time.year = static_cast<uint32_t>(year);
  time.month = static_cast<uint32_t>(month);
  time.day = static_cast<uint32_t>(day);
  time.fractions = static_cast<uint32_t>(within % 100);
  within /= 100;
  time.second = static_cast<uint32_t>(within % 60);
  within /= 60;
  time.minute = static_cast<uint32_t>(within % 60);
  time.hour = static_cast<uint32_t>(within / 60);
  time.zone = zone;
  time.SummerTimeFlag = summer;
  return time;
}

struct TapeWriter::State {
  Model model;
  Encoder encoder;
  std::vector<Question> unanswered;
};

TapeWriter::TapeWriter() : state(std::make_unique<State>()) {}

TapeWriter::~TapeWriter() = default;

void TapeWriter::Write(const Question& question, const Answer& answer) {
  if (!HasAnswer(question.asked)) {
    state->unanswered.push_back(question);
    return;
  }
  bool end = false;
  for (Question waiting : state->unanswered) {
    Answer none;
    state->model.CodeQuestion(state->encoder, waiting, end);
    state->model.CodeAnswer(state->encoder, waiting, none);
  }
  state->unanswered.clear();
  Question asked = question;
  Answer given = answer;
  state->model.CodeQuestion(state->encoder, asked, end);
  state->model.CodeAnswer(state->encoder, asked, given);
}

std::string TapeWriter::Finish() {
  Question none;
  bool end = true;
  state->model.CodeQuestion(state->encoder, none, end);
  return state->encoder.Finish();
}

struct TapeReader::State {
  explicit State(std::string_view tape) : decoder(tape) {}

  Model model;
  Decoder decoder;
  bool damaged = false;
  bool ended = false;
};

TapeReader::TapeReader(std::string_view tape) : state(std::make_unique<State>(tape)) {}

TapeReader::~TapeReader() = default;

TapeReader::Read TapeReader::Next(Question& question, Answer& answer) {
  if (state->damaged || state->decoder.Broken()) {
    state->damaged = true;
    return DAMAGED;
  }
  if (state->ended) return END;
  bool end = false;
  Answer decoded;
  if (!state->model.CodeQuestion(state->decoder, question, end) ||
      (!end && !state->model.CodeAnswer(state->decoder, question, decoded)) || state->decoder.Broken()) {
    state->damaged = true;
    return DAMAGED;
  }
  if (end) {
    state->ended = true;
    return END;
  }
  answer = decoded;
  return QUESTION;
}

bool TapeReader::EndedWithTheBytes() const { return state->ended && state->decoder.AllRead(); }

}  // namespace Dovorud::Layer
