// The presets a MIDI file selects, read from hand-made files byte by byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Music/MidiPresets.h"

namespace Music {
namespace {

// Wraps a body in a MIDI chunk: the four-byte type, the body's length as four big-endian bytes,
// then the body. A two-byte body gets the length bytes 00 00 00 02.
std::string Chunk(const std::string& type, const std::string& body) {
  const auto size = static_cast<uint32_t>(body.size());
  return type +
         std::string{static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
                     static_cast<char>(size)} +
         body;
}

// Format 1, two tracks, 96 ticks a beat.
const std::string kHeader = Chunk("MThd", std::string("\x00\x01\x00\x02\x00\x60", 6));

// Builds the file from ints, so that 0x00 and bytes of 0x80 and up need no escapes in a string
// literal; each int is narrowed to a char.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (const int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

// Passes pointer and size rather than a C string, so the zero bytes the files are full of count.
std::vector<Preset> Read(const std::string& file) { return PresetsOf({file.data(), file.size()}); }

// Channel 10 (status 0xC9) is always read as bank 128. A bank select counts only for the programs
// on its own channel. The unknown "XFIH" chunk is skipped by its length.
TEST(MidiPresets, ProgramChangesFromTheirBanksAndTheDrumsFromTheDrumBank) {
  const std::string first = Bytes({
      0x00, 0xFF, 0x03, 0x04, 'L',  'e',  'a', 'd',  // track name
      0x00, 0xC0, 0x04,                              // channel 1: program 4
      0x10, 0x05,                                    // running status: program 5
      0x00, 0xB1, 0x00, 0x08,                        // channel 2: bank 8
      0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7,            // a system exclusive message
      0x00, 0xC1, 0x32,                              // channel 2: program 50 of bank 8
      0x00, 0xB9, 0x00, 0x05,                        // the drum channel's bank select counts for nothing
      0x00, 0xC9, 0x19,                              // drums: kit 25
      0x00, 0x90, 0x3C, 0x64,                        // a note
      0x20, 0x3C, 0x00,                              // running status: its release
      0x00, 0xFF, 0x2F, 0x00,                        // end of track
  });
  // Channel 3 selects program 32, and channel 1 selects program 4 again.
  const std::string second = Bytes({0x00, 0xC2, 0x20, 0x00, 0xC0, 0x04, 0x00, 0xFF, 0x2F, 0x00});
  // The result is ordered by bank, then program, and program 4, chosen in both tracks, appears
  // once.
  const std::vector<Preset> expected = {{0, 4}, {0, 5}, {0, 32}, {8, 50}, {128, 25}};
  EXPECT_EQ(Read(kHeader + Chunk("MTrk", first) + Chunk("XFIH", "\x01\x02") + Chunk("MTrk", second)), expected);
}

// Presets read before the damage are kept; nothing after it counts, not even the program 7 of a
// later, sound track.
TEST(MidiPresets, ADamagedEventEndsTheReading) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<Preset> presets;
  };
  const std::string program4 = Bytes({0x00, 0xC0, 0x04});
  const std::string program7 = Chunk("MTrk", Bytes({0x00, 0xC0, 0x07}));
  // "A track longer than the file" keeps the 8-byte chunk header and 2 of the body's 3 bytes. The
  // meta event declares 9 bytes but has 1.
  const Case cases[] = {
      {"data without a status", kHeader + Chunk("MTrk", Bytes({0x00, 0x04})) + program7, {}},
      {"a data byte with its top bit",
       kHeader + Chunk("MTrk", program4 + Bytes({0x00, 0xC0, 0x84})) + program7,
       {{0, 4}}},
      {"a note cut off by the track's end",
       kHeader + Chunk("MTrk", program4 + Bytes({0x00, 0x90, 0x3C})) + program7,
       {{0, 4}}},
      {"a meta event longer than its track",
       kHeader + Chunk("MTrk", program4 + Bytes({0x00, 0xFF, 0x03, 0x09, 'x'})),
       {{0, 4}}},
      {"a track longer than the file", kHeader + Chunk("MTrk", program4).substr(0, 10), {}},
      {"a clock tick, which belongs in no file",
       kHeader + Chunk("MTrk", program4 + Bytes({0x00, 0xF8})) + program7,
       {{0, 4}}},
      {"no file at all", "", {}},
  };
  for (const Case& c : cases) {
    // The description names the failing case.
    EXPECT_EQ(Read(c.file), c.presets) << c.what;
  }
}

}  // namespace
}  // namespace Music
