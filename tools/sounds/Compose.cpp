/*
 * Turns short text into notes: pitch names become MIDI numbers, chord symbols become a root pitch
 * class plus semitone intervals, and bar strings become timed chord spans. Voicing and Root place
 * chords inside the twelve semitones from a given low pitch. The Add functions turn spans or
 * melody strings into Note entries appended to a Track. Bad text throws std::invalid_argument
 * naming it, and all times are ticks.
 */
#include "Compose.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace Sounds {
namespace {

// Consumes the letter and an optional '#' or 'b' from the front of name, leaving the rest for the
// caller: "Bb3" gives 10 and leaves "3". The +12 before the modulo lets "Cb" wrap to 11.
int PitchClass(std::string_view& name) {
  constexpr int kNaturals[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note " + std::string(name));
  int pitchClass = kNaturals[name[0] - 'A'];
  name.remove_prefix(1);
  if (!name.empty() && (name[0] == '#' || name[0] == 'b')) {
    pitchClass += name[0] == '#' ? 1 : -1;
    name.remove_prefix(1);
  }
  return (pitchClass + 12) % 12;
}

// The whole text must parse, so an empty octave or one like "4x" throws rather than being read as
// 4.
int Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("bad number " + std::string(text));
  return value;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) break;
    const size_t end = std::min(text.find(' ', begin), text.size());
    words.push_back(text.substr(begin, end - begin));
    text.remove_prefix(end);
  }
  return words;
}

}  // namespace

uint8_t Pitch(std::string_view name) {
  const int pitchClass = PitchClass(name);
  return static_cast<uint8_t>(12 * (Number(name) + 1) + pitchClass);
}

Chord ParseChord(std::string_view name) {
  struct Quality {
    std::string_view suffix;
    std::vector<int> intervals;
  };
  static const Quality kQualities[] = {
      {"", {0, 4, 7}},       {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}},   {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}}, {"sus4", {0, 5, 7}}, {"add9", {0, 2, 4, 7}}, {"dim", {0, 3, 6}},
  };
  Chord chord;
  chord.root = PitchClass(name);
  // Whatever follows the root must equal a suffix exactly, so "F#m7" matches "m7", and an empty
  // rest gives the major triad.
  for (const Quality& quality : kQualities) {
    if (quality.suffix == name) {
      chord.intervals = quality.intervals;
      return chord;
    }
  }
  throw std::invalid_argument("bad chord " + std::string(name));
}

std::vector<ChordSpan> Progression(uint32_t firstBar, std::initializer_list<std::string_view> bars) {
  std::vector<ChordSpan> spans;
  uint32_t bar = firstBar;
  for (std::string_view text : bars) {
    const std::vector<std::string_view> names = Words(text);
    const uint32_t share = kBar / static_cast<uint32_t>(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
      spans.push_back({bar * kBar + static_cast<uint32_t>(i) * share, share, ParseChord(names[i])});
    }
    ++bar;
  }
  return spans;
}

std::vector<uint8_t> Voicing(const Chord& chord, int low) {
  std::vector<uint8_t> tones;
  for (int interval : chord.intervals) {
    const int pitchClass = (chord.root + interval) % 12;
    // Picks the lowest pitch at or above low with this pitch class. With low 50, Bm7 gives 59, 50,
    // 54, 57 in interval order, so the sort is what puts the lowest first.
    tones.push_back(static_cast<uint8_t>(low + (pitchClass - low % 12 + 12) % 12));
  }
  std::sort(tones.begin(), tones.end());
  return tones;
}

uint8_t Root(const Chord& chord, int low) { return static_cast<uint8_t>(low + (chord.root - low % 12 + 12) % 12); }

uint8_t VoicingTone(const std::vector<uint8_t>& voicing, int i) {
  const int count = static_cast<int>(voicing.size());
  // Past the voicing's last tone the index wraps and each full pass adds an octave: in a four-tone
  // voicing, i = 5 gives the second tone plus 12.
  return static_cast<uint8_t>(voicing[static_cast<size_t>(i % count)] + 12 * (i / count));
}

void AddPad(Track& track, const std::vector<ChordSpan>& spans, int low, uint8_t velocity) {
  for (const ChordSpan& span : spans) {
    for (uint8_t tone : Voicing(span.chord, low)) track.notes.push_back({span.start, span.length, tone, velocity});
  }
}

void AddArpeggio(Track& track, const std::vector<ChordSpan>& spans, int low, uint32_t step,
                 const std::vector<int>& pattern, uint8_t velocity) {
  constexpr uint8_t kBarAccent = 12;
  for (const ChordSpan& span : spans) {
    const std::vector<uint8_t> voicing = Voicing(span.chord, low);
    // i counts steps from the span's start, so the pattern restarts with each chord. The accent
    // tests the absolute tick, so it lands only on steps that fall on a bar line.
    for (uint32_t at = span.start, i = 0; at < span.start + span.length; at += step, ++i) {
      const uint8_t accent = at % kBar == 0 ? kBarAccent : 0;
      track.notes.push_back(
          {at, step, VoicingTone(voicing, pattern[i % pattern.size()]), static_cast<uint8_t>(velocity + accent)});
    }
  }
}

uint32_t AddMelody(Track& track, uint32_t start, std::string_view notes, uint8_t velocity, uint32_t gatePercent,
                   int transpose) {
  constexpr uint8_t kOffBeatSofter = 10;
  uint32_t now = start;
  for (std::string_view token : Words(notes)) {
    if (token == "|") {
      if ((now - start) % kBar != 0) throw std::invalid_argument("bar line within a bar at " + std::to_string(now));
      continue;
    }
    const size_t colon = token.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument("bad token " + std::string(token));
    // Slot is the token's whole length and the sounding note is gatePercent of it: "F#5:6" at 90
    // takes 720 ticks and sounds for 648. A rest "r" only moves time on.
    const uint32_t slot = static_cast<uint32_t>(Number(token.substr(colon + 1))) * kSixteenth;
    const std::string_view name = token.substr(0, colon);
    if (name != "r") {
      const bool onBeat = now % kTicksPerBeat == 0;
      track.notes.push_back({now, slot * gatePercent / 100, static_cast<uint8_t>(Pitch(name) + transpose),
                             static_cast<uint8_t>(onBeat ? velocity : velocity - kOffBeatSofter)});
    }
    now += slot;
  }
  return now;
}

}  // namespace Sounds
