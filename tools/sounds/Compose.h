// Writing music by hand: pitch names, chord symbols and melodies as short note strings.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "Midi.h"

namespace Sounds {

constexpr uint32_t kSixteenth = kTicksPerBeat / 4;
constexpr uint32_t kBar = 4 * kTicksPerBeat;

// "C4" is middle C (60); sharps and flats as in "F#5", "Bb3".
uint8_t Pitch(std::string_view name);

struct Chord {
  int root = 0;  // pitch class, C = 0
  std::vector<int> intervals;
};

// "D", "Bm", "E7", "Gmaj7", "F#m7", "Asus4", "Cadd9".
Chord ParseChord(std::string_view name);

struct ChordSpan {
  uint32_t start;
  uint32_t length;
  Chord chord;
};

// One string per bar from firstBar on; several chords in a bar ("Asus4 A") share it equally.
std::vector<ChordSpan> Progression(uint32_t firstBar, std::initializer_list<std::string_view> bars);

// The chord's tones placed within the octave from low upward, lowest first. Keeping a part in
// one window moves each voice by the smallest step from chord to chord.
std::vector<uint8_t> Voicing(const Chord& chord, int low);

// The chord's root in the octave from low upward.
uint8_t Root(const Chord& chord, int low);

// Tone i of a voicing, climbing into the octaves above past its last tone.
uint8_t VoicingTone(const std::vector<uint8_t>& voicing, int i);

// The chord held for its whole span.
void AddPad(Track& track, const std::vector<ChordSpan>& spans, int low, uint8_t velocity);

// Chord tones one per step, picked by the pattern's tone numbers (see VoicingTone); the first note of
// each bar a little louder.
void AddArpeggio(Track& track, const std::vector<ChordSpan>& spans, int low, uint32_t step,
                 const std::vector<int>& pattern, uint8_t velocity);

// Notes as "pitch:sixteenths" tokens separated by spaces, "r:4" for a rest, "|" for a bar line (checked to fall on
// one). Notes off the beat are played a little softer; gatePercent is how much of its slot each note sounds. Answers
// the tick after the last token.
uint32_t AddMelody(Track& track, uint32_t start, std::string_view notes, uint8_t velocity, uint32_t gatePercent = 90,
                   int transpose = 0);

}  // namespace Sounds
