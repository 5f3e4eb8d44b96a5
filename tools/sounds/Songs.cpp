/*
 * Composes the game's three songs as Song values built from chord progressions and note strings.
 * Each builder names its sections by bar number and builds their chords once with Progression and
 * Join. It hands the same spans to several parts, so pad, arpeggio and bass follow one harmony.
 * Melodies start at each section's first tick, and drums are sixteenth-long hits on the drum
 * channel. The song length is where every track is cut off.
 */
#include "Songs.h"

#include "Compose.h"

namespace Sounds {
namespace {

namespace Program {
constexpr uint8_t kGrandPiano = 0;
constexpr uint8_t kElectricPiano = 4;
constexpr uint8_t kElectricPiano2 = 5;
constexpr uint8_t kVibraphone = 11;
constexpr uint8_t kAcousticBass = 32;
constexpr uint8_t kFretlessBass = 35;
constexpr uint8_t kSynthBass = 38;
constexpr uint8_t kStrings = 48;
constexpr uint8_t kSynthStrings = 50;
constexpr uint8_t kFlute = 73;
constexpr uint8_t kSquareLead = 80;
constexpr uint8_t kWarmPad = 89;
}  // namespace Program

namespace Drum {
// General MIDI percussion key numbers, played as pitches on the drum channel.
constexpr uint8_t kKick = 36;
constexpr uint8_t kSnare = 38;
constexpr uint8_t kClap = 39;
constexpr uint8_t kClosedHat = 42;
constexpr uint8_t kOpenHat = 46;
constexpr uint8_t kCrash = 49;
constexpr uint8_t kShaker = 70;
}  // namespace Drum

// Concatenates the sections in the order given, without merging or reordering spans.
std::vector<ChordSpan> Join(std::initializer_list<std::vector<ChordSpan>> sections) {
  std::vector<ChordSpan> all;
  for (const auto& section : sections) all.insert(all.end(), section.begin(), section.end());
  return all;
}

Track Instrument(std::string name, uint8_t channel, uint8_t program, uint8_t volume, uint8_t pan, uint8_t reverb) {
  return Track{std::move(name), channel, program, volume, pan, reverb, {}};
}

void Hit(Track& drums, uint32_t at, uint8_t drum, uint8_t velocity) {
  drums.notes.push_back({at, kSixteenth, drum, velocity});
}

// --- Title: D major, 76 beats a minute; electric piano, warm pad, fretless bass, flute and
// vibraphone. Four bars of accompaniment, a tune, a bridge, the tune again.

constexpr std::string_view kTitleTune =
    "F#5:6 E5:2 D5:4 A4:4 | B4:6 C#5:2 D5:4 F#5:4 | G5:6 F#5:2 E5:4 D5:4 | E5:12 r:4 | "
    "F#5:6 A5:2 A5:4 F#5:4 | E5:6 C#5:2 A4:8 | B4:4 D5:4 G5:4 F#5:4 | E5:8 r:8";
// Each tune and bridge is eight bars of sixteen sixteenths, matching the eight-bar sections it is
// placed at.
constexpr std::string_view kTitleBridge =
    "G5:4 F#5:4 E5:4 D5:4 | C#5:8 A4:8 | B4:4 D5:4 F#5:4 A5:4 | G5:8 E5:8 | "
    "F#5:4 E5:4 D5:4 C#5:4 | D5:4 C#5:4 A4:8 | B4:4 C#5:4 D5:4 E5:4 | C#5:8 E5:4 G5:4";

std::vector<ChordSpan> TitleTuneChords(uint32_t bar) {
  return Progression(bar, {"Dmaj7", "Bm7", "Gmaj7", "A", "Dmaj7", "F#m7", "Gmaj7", "Asus4 A"});
}

// Full-bar spans get a half-note root, a quarter-note root and a quarter-note fifth above it;
// split spans such as "Asus4 A" get one root per chord. With the window from 38, Bm7's root is 47
// and its fifth 54.
void AddTitleBass(Track& bass, const std::vector<ChordSpan>& spans) {
  for (const ChordSpan& span : spans) {
    const uint8_t root = Root(span.chord, 38);
    if (span.length < kBar) {
      bass.notes.push_back({span.start, span.length, root, 90});
      continue;
    }
    bass.notes.push_back({span.start, 2 * kTicksPerBeat, root, 96});
    bass.notes.push_back({span.start + 2 * kTicksPerBeat, kTicksPerBeat, root, 84});
    bass.notes.push_back({span.start + 3 * kTicksPerBeat, kTicksPerBeat, static_cast<uint8_t>(root + 7), 84});
  }
}

// --- Dance: A minor, 124 beats a minute; four-on-the-floor drums, octave synth bass, synth
// strings, a square lead and an electric piano running in sixteenths.

constexpr std::string_view kDanceTune =
    "A4:2 C5:2 E5:2 A5:4 G5:2 E5:4 | F5:4 E5:2 C5:2 A4:4 C5:4 | G4:2 C5:2 E5:2 G5:4 F5:2 E5:4 | D5:6 B4:2 G4:4 r:4 | "
    "A4:2 C5:2 E5:2 A5:4 B5:2 C6:4 | A5:4 G5:2 F5:2 E5:4 C5:4 | E5:2 G5:2 E5:2 C5:4 D5:2 E5:4 | D5:8 B4:4 G4:4";
constexpr std::string_view kDanceBridge =
    "F5:4 A5:4 D6:4 C6:4 | C6:4 B5:2 A5:2 E5:8 | F5:4 A5:4 C6:4 A5:4 | B5:8 D6:4 B5:4 | "
    "A5:4 F5:4 D5:4 F5:4 | E5:4 A5:4 C6:4 A5:4 | G#5:8 B5:4 G#5:4 | E5:4 G#5:4 B5:4 D6:4";

std::vector<ChordSpan> DanceTuneChords(uint32_t bar) {
  return Progression(bar, {"Am", "F", "C", "G", "Am", "F", "C", "G"});
}

std::vector<ChordSpan> DanceBridgeChords(uint32_t bar) {
  return Progression(bar, {"Dm", "Am", "F", "G", "Dm", "Am", "E", "E7"});
}

// Roots sit in the window from 33, so A is 33 and F is 41. The parity of the absolute eighth picks
// root or the octave above, the higher one softer, each sounding 180 ticks of its 240.
void AddOctaveBass(Track& bass, const std::vector<ChordSpan>& spans) {
  constexpr uint32_t kEighth = kTicksPerBeat / 2;
  for (const ChordSpan& span : spans) {
    const uint8_t root = Root(span.chord, 33);
    for (uint32_t at = span.start; at < span.start + span.length; at += kEighth) {
      const bool up = (at / kEighth) % 2 == 1;
      bass.notes.push_back(
          {at, kEighth * 3 / 4, static_cast<uint8_t>(up ? root + 12 : root), up ? uint8_t{96} : uint8_t{110}});
    }
  }
}

void AddHeldBass(Track& bass, const std::vector<ChordSpan>& spans) {
  for (const ChordSpan& span : spans) bass.notes.push_back({span.start, span.length, Root(span.chord, 33), 100});
}

struct Groove {
  bool kick = true;
  bool backbeat = true;
  bool sixteenthHats = false;
};

// On each beat: a kick if enabled, clap and snare together on the second and fourth beats, and a
// hat on every off-beat eighth whatever the flags. The last off-beat of each odd-numbered bar is
// an open hat. Sixteenth hats add two soft hits, one either side of the off-beat eighth.
void AddGroove(Track& drums, uint32_t firstBar, uint32_t bars, Groove groove) {
  constexpr uint32_t kEighth = kTicksPerBeat / 2;
  for (uint32_t bar = firstBar; bar < firstBar + bars; ++bar) {
    const uint32_t start = bar * kBar;
    for (uint32_t beat = 0; beat < 4; ++beat) {
      const uint32_t at = start + beat * kTicksPerBeat;
      if (groove.kick) Hit(drums, at, Drum::kKick, 112);
      if (groove.backbeat && beat % 2 == 1) {
        Hit(drums, at, Drum::kClap, 96);
        Hit(drums, at, Drum::kSnare, 78);
      }
      const bool openHat = beat == 3 && bar % 2 == 1;
      Hit(drums, at + kEighth, openHat ? Drum::kOpenHat : Drum::kClosedHat, 84);
      if (groove.sixteenthHats) {
        Hit(drums, at + kSixteenth, Drum::kClosedHat, 44);
        Hit(drums, at + 3 * kSixteenth, Drum::kClosedHat, 50);
      }
    }
  }
}

// Two bars of snare rising from eighths to sixteenths into the last section.
void AddSnareBuild(Track& drums, uint32_t firstBar) {
  const uint32_t start = firstBar * kBar;
  const uint32_t end = start + 2 * kBar;
  // The step is an eighth through the first bar and a sixteenth through the second, 24 hits in
  // all. Velocity climbs linearly from 50 on the first hit to 117 on the last.
  for (uint32_t at = start; at < end; at += at < start + kBar ? 2 * kSixteenth : kSixteenth) {
    Hit(drums, at, Drum::kSnare, static_cast<uint8_t>(50 + 70 * (at - start) / (end - start)));
  }
}

// --- Game over: C minor, 90 beats a minute; piano, strings and bass falling to a held chord.

constexpr std::string_view kGameOverTune = "G5:4 Eb5:4 F5:2 D5:2 B4:4 | C5:16";

}  // namespace

Song TitleSong() {
  constexpr uint32_t kIntro = 0, kTune = 4, kBridge = 12, kReprise = 20, kBars = 28;
  const std::vector<ChordSpan> chords =
      Join({Progression(kIntro, {"Dmaj7", "Bm7", "Gmaj7", "Asus4 A"}), TitleTuneChords(kTune),
            Progression(kBridge, {"Em7", "F#m7", "Gmaj7", "A", "Bm7", "F#m7", "G", "A7"}), TitleTuneChords(kReprise)});

  Track piano = Instrument("Electric piano", 0, Program::kElectricPiano, 120, 52, 50);
  // Eighths climbing to tone 4 and back. For a four-tone chord that is its lowest tone an octave
  // up; for a triad it is its second tone an octave up.
  AddArpeggio(piano, chords, 50, kTicksPerBeat / 2, {0, 1, 2, 3, 4, 3, 2, 1}, 72);

  Track pad = Instrument("Pad", 1, Program::kWarmPad, 104, 76, 70);
  AddPad(pad, chords, 57, 64);

  Track bass = Instrument("Bass", 2, Program::kFretlessBass, 124, 64, 30);
  AddTitleBass(bass, chords);

  Track flute = Instrument("Flute", 3, Program::kFlute, 124, 70, 60);
  AddMelody(flute, kTune * kBar, kTitleTune, 104);
  AddMelody(flute, kBridge * kBar, kTitleBridge, 104);
  // The flute plays the reprise softer while the vibraphone doubles it at gate 100, so its notes
  // fill their whole slots.
  AddMelody(flute, kReprise * kBar, kTitleTune, 80);

  Track vibes = Instrument("Vibraphone", 4, Program::kVibraphone, 120, 44, 70);
  AddMelody(vibes, kReprise * kBar, kTitleTune, 108, 100);

  Track shaker = Instrument("Shaker", kDrumChannel, 0, 90, 84, 40);
  // Shaker on every eighth from the bridge to the song's end, louder on the beat.
  for (uint32_t at = kBridge * kBar; at < kBars * kBar; at += kTicksPerBeat / 2) {
    Hit(shaker, at, Drum::kShaker, at % kTicksPerBeat == 0 ? uint8_t{52} : uint8_t{36});
  }

  return Song{76, kBars * kBar, {piano, pad, bass, flute, vibes, shaker}};
}

Song DanceSong() {
  constexpr uint32_t kIntro = 0, kTune = 8, kTuneAgain = 16, kBridge = 24, kBreak = 32, kLast = 40, kBars = 48;
  const std::vector<ChordSpan> intro = DanceTuneChords(kIntro);
  const std::vector<ChordSpan> full =
      Join({DanceTuneChords(kTune), DanceTuneChords(kTuneAgain), DanceBridgeChords(kBridge)});
  const std::vector<ChordSpan> pause = DanceTuneChords(kBreak);
  const std::vector<ChordSpan> last = DanceTuneChords(kLast);

  Track drums = Instrument("Drums", kDrumChannel, 0, 122, 64, 30);
  // The intro has four bars of kick only, then four with the backbeat. The sixteen-bar call at
  // kTuneAgain also covers the bridge. The break drops kick and backbeat for six bars before the
  // two-bar snare build.
  AddGroove(drums, kIntro, 4, {true, false, false});
  AddGroove(drums, kIntro + 4, 4, {true, true, false});
  AddGroove(drums, kTune, 8, {true, true, false});
  AddGroove(drums, kTuneAgain, 16, {true, true, true});
  AddGroove(drums, kBreak, 6, {false, false, true});
  AddSnareBuild(drums, kBreak + 6);
  AddGroove(drums, kLast, 8, {true, true, true});
  // Crash on the first tick of the tune, its repeat, the bridge and the last section.
  for (uint32_t bar : {kTune, kTuneAgain, kBridge, kLast}) Hit(drums, bar * kBar, Drum::kCrash, 104);

  Track bass = Instrument("Bass", 0, Program::kSynthBass, 118, 64, 20);
  // The bass runs in octaves everywhere but the break, where it holds each root for its bar.
  AddOctaveBass(bass, Join({intro, full, last}));
  AddHeldBass(bass, pause);

  Track strings = Instrument("Strings", 1, Program::kSynthStrings, 100, 40, 70);
  // Strings enter with the tune and the keys with its repeat, each part getting only the spans it
  // plays over.
  AddPad(strings, Join({full, pause, last}), 55, 70);

  Track keys = Instrument("Keys", 2, Program::kElectricPiano2, 96, 92, 50);
  AddArpeggio(keys, Join({DanceTuneChords(kTuneAgain), DanceBridgeChords(kBridge), pause, last}), 57, kSixteenth,
              {0, 1, 2, 1, 3, 2, 1, 2}, 58);

  Track lead = Instrument("Lead", 3, Program::kSquareLead, 110, 64, 50);
  AddMelody(lead, kTune * kBar, kDanceTune, 100, 85);
  AddMelody(lead, kTuneAgain * kBar, kDanceTune, 100, 85);
  AddMelody(lead, kBridge * kBar, kDanceBridge, 100, 85);
  AddMelody(lead, kLast * kBar, kDanceTune, 104, 85);

  return Song{124, kBars * kBar, {drums, bass, strings, keys, lead}};
}

Song GameOverSong() {
  // The last chord rings for a beat after the bars so that it dies away rather than stops.
  constexpr uint32_t kLength = 2 * kBar + kTicksPerBeat;
  // The first bar has four chords a beat each; the second holds Cm.
  const std::vector<ChordSpan> chords = Progression(0, {"Cm Ab Fm G", "Cm"});

  Track piano = Instrument("Piano", 0, Program::kGrandPiano, 112, 56, 50);
  AddMelody(piano, 0, kGameOverTune, 104, 95);
  for (const ChordSpan& span : chords) {
    for (uint8_t tone : Voicing(span.chord, 52)) piano.notes.push_back({span.start, span.length, tone, 70});
  }
  // A rolled low C minor under the held note.
  int roll = 0;
  for (const char* name : {"C2", "G2", "C3", "Eb3"}) {
    // Each low note enters half a sixteenth (60 ticks) after the one before, starting at bar one,
    // and rings a bar. The last ends at 4020, inside the song's 4320.
    piano.notes.push_back({kBar + static_cast<uint32_t>(roll++) * kSixteenth / 2, kBar, Pitch(name), 84});
  }

  Track strings = Instrument("Strings", 1, Program::kStrings, 96, 72, 70);
  AddPad(strings, chords, 55, 80);

  Track bass = Instrument("Bass", 2, Program::kAcousticBass, 110, 64, 30);
  for (const ChordSpan& span : chords) bass.notes.push_back({span.start, span.length, Root(span.chord, 36), 100});

  return Song{90, kLength, {piano, strings, bass}};
}

}  // namespace Sounds
