// The songs and sounds written at build time: well-formed files that loop on whole bars, end
// without a click, and come out the same on every build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Every file these tests read or compare lies under this folder, in its sound subfolder or next to
// the make_sounds tool.
const fs::path kBuild = ZANDOPLEX_BUILD_DIR;

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector, which the
// checks below then reject.
std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// --- Songs

struct MidiSong {
  // division is the header's ticks per beat, microsPerBeat the last tempo event met, and trackEnds
  // the final tick of each track in file order.
  uint32_t division = 0;
  uint32_t microsPerBeat = 0;
  std::vector<uint32_t> trackEnds;
  uint32_t unreleasedNotes = 0;  // note-ons without their note-off in the same track
  uint32_t restruckNotes = 0;    // note-ons of a key still sounding, which cut the note short
  std::map<int, uint32_t> notesPerChannel;

  // Times only the first track, since the test requires every track to end on the same tick; with
  // division 480 and 500000 µs per beat, an end at tick 96000 is 200 beats, or 100 s.
  double Seconds() const { return trackEnds.empty() ? 0.0 : trackEnds[0] * (microsPerBeat / 1e6) / division; }
};

class MidiReader {
 public:
  explicit MidiReader(std::vector<uint8_t> bytes) : data(std::move(bytes)) {}

  // Accepts only a 6-byte header of format 1, reads the announced number of tracks in order, and
  // rejects any bytes left after the last one.
  MidiSong Read() {
    MidiSong song;
    Expect("MThd");
    if (Big(4) != 6 || Big(2) != 1) throw std::runtime_error("not a format 1 file");
    const uint32_t tracks = Big(2);
    song.division = Big(2);
    for (uint32_t t = 0; t < tracks; ++t) ReadTrack(song);
    if (at != data.size()) throw std::runtime_error("bytes after the last track");
    return song;
  }

 private:
  void Expect(const char* tag) {
    for (int i = 0; i < 4; ++i) {
      if (Byte() != static_cast<uint8_t>(tag[i])) throw std::runtime_error(std::string("missing ") + tag);
    }
  }
  uint8_t Byte() {
    if (at >= data.size()) throw std::runtime_error("file ends early");
    return data[at++];
  }
  // Big-endian: the bytes 01 E0 give 480.
  uint32_t Big(int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | Byte();
    return value;
  }
  // Seven bits per byte, and a set high bit means another byte follows: 81 00 gives 128.
  uint32_t VariableLength() {
    uint32_t value = 0;
    uint8_t byte = 0;
    do {
      byte = Byte();
      value = value << 7 | (byte & 0x7F);
    } while (byte & 0x80);
    return value;
  }

  // Counts notes still sounding per channel and pitch across the track; whatever is left at the
  // end-of-track event is counted as unreleased.
  void ReadTrack(MidiSong& song) {
    Expect("MTrk");
    // The chunk length is fixed before any event is read, so that the events' real extent can be
    // checked against it once the track ends.
    const size_t end = Big(4) + at;
    uint32_t tick = 0;
    uint8_t status = 0;
    std::map<int, int> sounding;  // channel * 128 + pitch -> count
    while (true) {
      tick += VariableLength();
      // Running status: a data byte in status position reuses the previous status. data.at throws
      // std::out_of_range, not the runtime_error, when the file ends here.
      if (data.at(at) & 0x80) status = Byte();
      if (status == 0xFF) {
        const uint8_t type = Byte();
        const uint32_t length = VariableLength();
        // A tempo event sets microsPerBeat; every other meta event is skipped by its length, and
        // end-of-track (0x2F) stops the loop.
        if (type == 0x51) {
          song.microsPerBeat = Big(3);
        } else {
          at += length;
        }
        if (type == 0x2F) break;
        continue;
      }
      const int channel = status & 0x0F;
      const uint8_t kind = status & 0xF0;
      const uint8_t first = Byte();
      // Program change and channel pressure carry one data byte; every other channel message
      // carries two.
      const uint8_t second = (kind == 0xC0 || kind == 0xD0) ? 0 : Byte();
      // A note-on with velocity 0 falls to the else branch and releases the note, like a note-off.
      if (kind == 0x90 && second > 0) {
        if (sounding[channel * 128 + first]++ > 0) ++song.restruckNotes;
        ++song.notesPerChannel[channel];
      } else if (kind == 0x80 || kind == 0x90) {
        --sounding[channel * 128 + first];
      }
    }
    if (at != end) throw std::runtime_error("track length does not match its events");
    for (const auto& [note, count] : sounding) song.unreleasedNotes += static_cast<uint32_t>(count);
    song.trackEnds.push_back(tick);
  }

  std::vector<uint8_t> data;
  size_t at = 0;
};

struct SongCase {
  const char* name;
  bool loops;
  bool drums;
  double minSeconds;
  double maxSeconds;
};

// Each entry gives the file name, whether it loops, whether it needs drums, and its length range
// in seconds.
const SongCase kSongs[] = {
    {"korvex_titlescreen.mid", true, false, 60, 180},
    {"korvex_dance.mid", true, true, 60, 180},
    {"korvex_gameover.mid", false, false, 2, 10},
};

TEST(GeneratedSongs, AreWellFormedAndEndTogetherOnAWholeBar) {
  for (const SongCase& expected : kSongs) {
    SCOPED_TRACE(expected.name);
    MidiSong song;
    ASSERT_NO_THROW(song = MidiReader(ReadFile(kBuild / "sound" / expected.name)).Read());
    ASSERT_GT(song.division, 0u);
    ASSERT_GT(song.microsPerBeat, 0u) << "no tempo";
    ASSERT_GE(song.trackEnds.size(), 3u) << "a tempo track and instruments";
    for (uint32_t end : song.trackEnds) EXPECT_EQ(end, song.trackEnds[0]) << "every track ends at the loop point";
    if (expected.loops) {
      // A bar is taken as four beats, so with division 480 a looping song must end on a multiple
      // of 1920 ticks.
      EXPECT_EQ(song.trackEnds[0] % (4 * song.division), 0u) << "the loop keeps its last bar whole";
    }
    EXPECT_EQ(song.unreleasedNotes, 0u);
    EXPECT_EQ(song.restruckNotes, 0u);
    EXPECT_GE(song.Seconds(), expected.minSeconds);
    EXPECT_LE(song.Seconds(), expected.maxSeconds);
    if (expected.drums) {
      // MIDI channels are numbered from 0 here, so index 9 is channel 10.
      EXPECT_GT(song.notesPerChannel.count(9), 0u) << "drums on channel 10";
    }
    EXPECT_GE(song.notesPerChannel.size(), 3u) << "melody, harmony and bass";
  }
}

// --- Sounds

struct WaveFile {
  uint32_t rate = 0;
  uint16_t channels = 0;
  uint16_t bits = 0;
  std::vector<int16_t> samples;
};

// Checks the fixed 44-byte PCM layout, with the data chunk at byte 36 holding the rest of the
// file; any mismatch returns a wave with rate 0, which fails the first assertion.
WaveFile ReadWave(const fs::path& path) {
  const std::vector<uint8_t> bytes = ReadFile(path);
  // Little-endian: the bytes 00 7D at offset 24 give a rate of 32000.
  const auto little = [&bytes](size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes.at(at + static_cast<size_t>(i));
    return value;
  };
  WaveFile wave;
  if (bytes.size() < 44 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 16) != "WAVEfmt " || little(20, 2) != 1 ||
      std::string(bytes.begin() + 36, bytes.begin() + 40) != "data" || little(40, 4) != bytes.size() - 44) {
    return wave;
  }
  wave.channels = static_cast<uint16_t>(little(22, 2));
  wave.rate = little(24, 4);
  wave.bits = static_cast<uint16_t>(little(34, 2));
  for (size_t at = 44; at + 1 < bytes.size(); at += 2) wave.samples.push_back(static_cast<int16_t>(little(at, 2)));
  return wave;
}

struct SoundCase {
  const char* name;
  double maxSeconds;
};

const SoundCase kSounds[] = {{"linemade.wav", 1.5}, {"countdown_secs.wav", 0.2}, {"countdown_go.wav", 1.0}};

TEST(GeneratedSounds, AreLoudShortAndEndWithoutAClick) {
  for (const SoundCase& expected : kSounds) {
    SCOPED_TRACE(expected.name);
    const WaveFile wave = ReadWave(kBuild / "sound" / expected.name);
    ASSERT_EQ(wave.rate, 32000u);
    ASSERT_EQ(wave.channels, 1u);
    ASSERT_EQ(wave.bits, 16u);
    ASSERT_FALSE(wave.samples.empty());
    int peak = 0;
    for (int16_t sample : wave.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_GT(peak, 23000) << "within 3 dB of full scale";
    EXPECT_LT(peak, 32767) << "not clipped";
    EXPECT_LT(std::abs(static_cast<int>(wave.samples.back())), 100) << "a click at the end";
    // The file is mono, so the sample count divided by the rate is its length in seconds.
    EXPECT_LE(static_cast<double>(wave.samples.size()) / wave.rate, expected.maxSeconds);
  }
}

TEST(GeneratedSounds, TheMp3IsMpegAudio) {
  const std::vector<uint8_t> bytes = ReadFile(kBuild / "sound" / "timeup.mp3");
  ASSERT_GT(bytes.size(), 4u);
  const bool id3 = bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3';
  // An MPEG frame starts with 11 set sync bits: all of the first byte and the top three bits of
  // the second.
  const bool frameSync = bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
  EXPECT_TRUE(id3 || frameSync);
}

// --- The same source writes the same files

TEST(GeneratedSongsAndSounds, AreTheSameOnEveryRun) {
  // Runs make_sounds into a fresh folder and compares each output byte for byte with the files the
  // build wrote.
  const TempFolder temp;
  const fs::path folder = temp.Path() / "sound";
  const fs::path timeUp = temp.Path() / "timeup.wav";
  const std::string command =
      (kBuild / "tools" / "sounds" / "make_sounds").string() + " " + folder.string() + " " + timeUp.string();
  // A nonzero result means the tool could not run or reported a failure.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const char* name : {"korvex_titlescreen.mid", "korvex_dance.mid", "korvex_gameover.mid", "linemade.wav",
                           "countdown_secs.wav", "countdown_go.wav"}) {
    EXPECT_EQ(ReadFile(folder / name), ReadFile(kBuild / "sound" / name)) << name;
  }
  EXPECT_EQ(ReadFile(timeUp), ReadFile(kBuild / "tools" / "sounds" / "timeup.wav"));
}

}  // namespace
