// The replay file: what the game writes reads back as it was; a file of another version, cut off,
// lengthened, damaged or forged is no replay, and the player is told which in words.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <string_view>
#include <vector>

#include "Dovorud/Dovorud.h"
#include "Dovorud/Tape.h"
#include "RozoRuzavaZed/Version.h"
#include "RozoRuzavaZed/screens/ReplayFile.h"
#include "support/TempFolder.h"
#include "support/VirtualPlatform.h"

using namespace RozoRuzavaZed;

namespace {

// A short game's tape: a few passes, one with an arrow held.
std::string SomeTape() {
  // The Dovorud calls between StartRecording and StopRecording are answered by this
  // VirtualPlatform and go onto the tape; holding the up arrow from pass 20 makes KeyDown's
  // answers change partway through.
  VirtualPlatform platform;
  Dovorud::StartRecording();
  for (int pass = 0; pass < 50; ++pass) {
    if (pass == 20) platform.Hold(Dovorud::VK_UP);
    Dovorud::KeyDown(Dovorud::VK_UP);
    Dovorud::Now();
    Dovorud::Wait(5);
  }
  return Dovorud::StopRecording();
}

Replay SomeReplay() {
  Replay replay;
  // The score 1234 and this date are the fixed bytes that LaidOut writes, so LaidOut matches only
  // this entry, apart from its mode, name and tape.
  replay.entry = {RUSH, "ZAXQ", 1234, {2026, 12, 12, 10, 4, 59, 0, 0, false}};
  replay.tape = SomeTape();
  return replay;
}

// The layout written out by hand, with zlib's CRC-32 at its end.
std::string LaidOut(std::string_view version, uint8_t format, uint8_t mode, std::string_view name,
                    std::string_view tape) {
  // Every file opens with this 16-character mark; the lower-case case below reuses everything
  // after these 16 bytes.
  std::string bytes = "ZANDoPLEX replay";
  bytes += static_cast<char>(format);
  // The version's length is held in a single byte ahead of it, as the name's is below.
  bytes += static_cast<char>(version.size());
  bytes += version;
  bytes += static_cast<char>(mode);
  bytes += static_cast<char>(name.size());
  bytes += name;
  bytes += std::string("\xD2\x04\x00\x00", 4);           // 1234
  bytes += std::string("\xEA\x07\x0C\x0C\x0A\x04\x3B");  // 2026-12-12 10:04:59
  const auto length = static_cast<uint32_t>(tape.size());
  // The tape's length goes into four bytes, lowest first: a 300-byte tape gives 2C 01 00 00.
  for (int k = 0; k < 4; ++k) bytes += static_cast<char>(length >> (8 * k) & 0xFF);
  bytes += tape;
  // crc32 starting from 0 covers every byte before the checksum, which is then added lowest byte
  // first, so a hand-laid file of any content still carries a matching checksum.
  const auto crc =
      static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
  for (int k = 0; k < 4; ++k) bytes += static_cast<char>(crc >> (8 * k) & 0xFF);
  return bytes;
}

TEST(ReplayFile, IsLaidOutAsDocumentedAndReadsBackAsWritten) {
  const Replay replay = SomeReplay();
  const std::string bytes = ReplayBytes(replay);
  // ReplayBytes must give exactly this hand layout with format 1, byte for byte.
  EXPECT_EQ(bytes, LaidOut(kVersion, 1, RUSH, "ZAXQ", replay.tape));
  const ReplayReading reading = ReadReplay(bytes);
  ASSERT_EQ(reading.fault, ReplayFault::NONE);
  EXPECT_EQ(reading.replay.entry.mode, RUSH);
  EXPECT_EQ(reading.replay.entry.name, "ZAXQ");
  EXPECT_EQ(reading.replay.entry.score, 1234U);
  EXPECT_EQ(reading.replay.entry.played, (DateTime{2026, 12, 12, 10, 4, 59, 0, 0, false}));
  EXPECT_EQ(reading.replay.tape, replay.tape);
  EXPECT_EQ(ReplayFaultWords(reading, "x"), "");
}

TEST(ReplayFile, NoReplayIsPlayedFromAFaultyFileAndThePlayerIsToldWhy) {
  const std::string tape = SomeTape();
  const std::string good = LaidOut(kVersion, 1, MARATHON, "AB", tape);
  const std::string ours = kVersion;
  // XORs the byte at at with by; by is never zero here, so that byte always differs while the
  // checksum stays as it was.
  auto changed = [&good](std::size_t at, uint8_t by) {
    std::string bytes = good;
    bytes[at] = static_cast<char>(static_cast<uint8_t>(bytes[at]) ^ by);
    return bytes;
  };
  std::string tapeChanged = tape;
  // The middle byte of the tape is altered before LaidOut computes the checksum, so the checksum
  // matches and only the tape's own content can show that it was forged.
  tapeChanged[tape.size() / 2] = static_cast<char>(tapeChanged[tape.size() / 2] ^ 0x55);
  // This is where the tape starts: the file's size less the four checksum bytes and the tape. The
  // score's last byte lies 12 bytes before it, past the 4 length bytes and 7 date bytes, as the
  // score case uses.
  const std::size_t tapeAt = good.size() - 4 - tape.size();

  const std::string cut = "The replay \"shared\" is cut off: the file ends before the replay does.";
  const std::string damaged = "The replay \"shared\" is damaged: it is not as the game wrote it.";
  struct Case {
    const char* what;
    std::string bytes;
    ReplayFault fault;
    std::string words;
  };
  // Offset 16, XORed with 3, is the format byte after the mark, which turns 1 into 2 and reads as
  // another version with none named. A cut after 9 bytes ends inside the mark yet still counts as
  // cut off, while an empty file is no replay.
  const std::vector<Case> cases{
      {"empty", "", ReplayFault::NOT_A_REPLAY, "\"shared\" is not a ZANDoPLEX replay."},
      {"a table", "1\r\n  1234 ZAXQ\r\n", ReplayFault::NOT_A_REPLAY, "\"shared\" is not a ZANDoPLEX replay."},
      {"a lower-case name", "zandoplex replay" + good.substr(16), ReplayFault::NOT_A_REPLAY,
       "\"shared\" is not a ZANDoPLEX replay."},
      {"another version", LaidOut("0.9.0", 1, MARATHON, "AB", tape), ReplayFault::OTHER_VERSION,
       "The replay \"shared\" was made by ZANDoPLEX 0.9.0; this is ZANDoPLEX " + ours + ", which cannot play it."},
      {"another layout", changed(16, 3), ReplayFault::OTHER_VERSION,
       "The replay \"shared\" was made by another version of ZANDoPLEX; this is ZANDoPLEX " + ours +
           ", which cannot play it."},
      {"a version that says nothing printable", LaidOut("\x01\n", 1, MARATHON, "AB", tape), ReplayFault::OTHER_VERSION,
       "The replay \"shared\" was made by ZANDoPLEX ??; this is ZANDoPLEX " + ours + ", which cannot play it."},
      {"cut in its name", good.substr(0, 9), ReplayFault::CUT_OFF, cut},
      {"cut in its entry", good.substr(0, 30), ReplayFault::CUT_OFF, cut},
      {"cut in its tape", good.substr(0, tapeAt + 3), ReplayFault::CUT_OFF, cut},
      {"without its checksum", good.substr(0, good.size() - 4), ReplayFault::CUT_OFF, cut},
      {"a byte longer", good + '\n', ReplayFault::DAMAGED, damaged},
      {"a byte of the tape changed", changed(tapeAt + 5, 0x10), ReplayFault::DAMAGED, damaged},
      {"a byte of the score changed", changed(tapeAt - 12, 1), ReplayFault::DAMAGED, damaged},
      {"its checksum changed", changed(good.size() - 1, 0x80), ReplayFault::DAMAGED, damaged},
      {"a forged mode", LaidOut(kVersion, 1, 4, "AB", tape), ReplayFault::DAMAGED, damaged},
      {"a forged name of six", LaidOut(kVersion, 1, MARATHON, "ABCDEF", tape), ReplayFault::DAMAGED, damaged},
      {"a forged name with a line end", LaidOut(kVersion, 1, MARATHON, "A\nB", tape), ReplayFault::DAMAGED, damaged},
      {"a forged tape", LaidOut(kVersion, 1, MARATHON, "AB", tapeChanged), ReplayFault::DAMAGED, damaged},
      {"a forged tape cut short", LaidOut(kVersion, 1, MARATHON, "AB", tape.substr(0, tape.size() - 1)),
       ReplayFault::DAMAGED, damaged},
      {"no tape at all", LaidOut(kVersion, 1, MARATHON, "AB", ""), ReplayFault::DAMAGED, damaged},
  };
  // The unaltered file must read without fault, so each case's fault comes from its own change.
  ASSERT_EQ(ReadReplay(good).fault, ReplayFault::NONE);
  for (const Case& c : cases) {
    const ReplayReading reading = ReadReplay(c.bytes);
    EXPECT_EQ(reading.fault, c.fault) << c.what;
    // The words name the replay by the name given here, not by anything in the file.
    EXPECT_EQ(ReplayFaultWords(reading, "shared"), c.words) << c.what;
  }
}

// From the disk: a file the game cannot read says why; the game's own file reads back whole.
TEST(ReplayFile, ReadsAFileWholeOrSaysWhyItCannot) {
  // Nothing named gone exists in the new folder, so reading it fails with the system's message for
  // a missing file.
  const TempFolder folder;
  const ReplayReading missing = ReadReplayFile(folder.Path() / "gone");
  EXPECT_EQ(missing.fault, ReplayFault::UNREADABLE);
  EXPECT_EQ(ReplayFaultWords(missing, "gone"), "The replay \"gone\" cannot be read: No such file or directory.");
  const Replay replay = SomeReplay();
  folder.Write("sent", ReplayBytes(replay));
  const ReplayReading sent = ReadReplayFile(folder.Path() / "sent");
  EXPECT_EQ(sent.fault, ReplayFault::NONE);
  EXPECT_EQ(sent.replay.tape, replay.tape);
}

TEST(ReplayFile, EveryCutIsCutOff) {
  const std::string good = ReplayBytes(SomeReplay());
  // Every prefix from one byte up to one short of the whole reads as cut off; length 0 is left out
  // because an empty file reads as no replay.
  for (std::size_t length = 1; length < good.size(); ++length) {
    EXPECT_EQ(ReadReplay(good.substr(0, length)).fault, ReplayFault::CUT_OFF) << length;
  }
}

// Whose replay a file is can be read from its start alone, also from another version's.
TEST(ReplayFile, TheEntryComesFromTheStart) {
  const std::string good = ReplayBytes(SomeReplay());
  // The first 48 bytes of this replay are enough to give its entry.
  const ReplayReading ours = ReadReplayEntry(good.substr(0, 48));
  EXPECT_TRUE(ours.hasEntry);
  EXPECT_EQ(ours.fault, ReplayFault::NONE);
  EXPECT_EQ(ours.replay.entry.name, "ZAXQ");
  // A file from another version still yields its mode and score, with OTHER_VERSION as its fault.
  const ReplayReading theirs = ReadReplayEntry(LaidOut("9.9.9", 1, SPRINT, "Q", "whatever they keep"));
  EXPECT_TRUE(theirs.hasEntry);
  EXPECT_EQ(theirs.fault, ReplayFault::OTHER_VERSION);
  EXPECT_EQ(theirs.replay.entry.mode, SPRINT);
  EXPECT_EQ(theirs.replay.entry.score, 1234U);
  // Thirty bytes stop before the entry is complete, so no entry is given.
  EXPECT_FALSE(ReadReplayEntry(good.substr(0, 30)).hasEntry);
  // A file laid out with mode 0 gives no entry.
  EXPECT_FALSE(ReadReplayEntry(LaidOut(kVersion, 1, 0, "AB", "")).hasEntry);
}

}  // namespace
