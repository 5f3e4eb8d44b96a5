// The layout of a replay file, numbers little-endian:
//   "ZANDoPLEX replay"            what the file is
//   format (1 byte)               of this layout, 1
//   version (1 byte n, n bytes)   of the game that made it
//   mode (1), name (1 byte n, n bytes, n <= 5), score (4)
//   played: year (2), month, day, hour, minute, second (1 each)
//   tape (4 bytes n, n bytes)
//   checksum (4)                  CRC-32 of everything before it
#include "RozoRuzavaZed/screens/ReplayFile.h"

#include <array>

#include "Dovorud/SavedFiles.h"
#include "Dovorud/Tape.h"
#include "RozoRuzavaZed/Version.h"

namespace RozoRuzavaZed {

namespace {

constexpr std::string_view kMagic = "ZANDoPLEX replay";
constexpr uint8_t kFormat = 1;
// Longer names are cut to this length when written and refused when read, so a written name always
// passes the length check in ShowableName.
constexpr std::size_t kNameLength = 5;

// CRC-32 as zip and PNG have it: reflected, polynomial 0xEDB88320.
constexpr std::array<uint32_t, 256> kCrcTable = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    // Each entry is byte n put through eight shift-and-xor steps, so Crc32 needs one lookup per
    // byte instead of eight steps.
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

uint32_t Crc32(std::string_view bytes) {
  // The register starts at all ones and is inverted at the end, so leading zero bytes still change
  // the result.
  uint32_t crc = 0xFFFFFFFFU;
  for (const char byte : bytes) crc = kCrcTable[(crc ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFU;
}

void PutNumber(std::string& bytes, uint32_t value, int size) {
  // Low byte first, and only size bytes: 2026 in two bytes goes out as 0xEA then 0x07, and any
  // higher bits of value are dropped.
  for (int k = 0; k < size; ++k) bytes.push_back(static_cast<char>(value >> (8 * k) & 0xFF));
}

void PutText(std::string& bytes, std::string_view text) {
  // The length takes one byte and the text follows it; Bytes::Text reads the pair back.
  PutNumber(bytes, static_cast<uint32_t>(text.size()), 1);
  bytes.append(text);
}

// Reading the layout from the front; once the bytes run out, every read fails.
struct Bytes {
  std::string_view rest;
  // Once set it stays set, so a caller can read a run of fields and check once at the end.
  bool ranOut = false;

  uint32_t Number(int size) {
    if (rest.size() < static_cast<std::size_t>(size)) {
      ranOut = true;
      return 0;
    }
    uint32_t value = 0;
    // Builds the little-endian value from the last byte back: 0x34 0x12 with size 2 gives 0x12,
    // then 0x1234.
    for (int k = size - 1; k >= 0; --k) value = value << 8 | static_cast<uint8_t>(rest[static_cast<std::size_t>(k)]);
    rest.remove_prefix(static_cast<std::size_t>(size));
    return value;
  }

  std::string_view Take(std::size_t size) {
    if (rest.size() < size) {
      ranOut = true;
      return {};
    }
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(size);
    return taken;
  }

  // When the length byte is missing, Number gives 0 and the text comes back empty.
  std::string_view Text() { return Take(Number(1)); }
};

// A name as a table may show it: one to five characters, none that ends a line of the file.
bool ShowableName(std::string_view name) {
  for (const char c : name) {
    if (c == '\0' || c == '\r' || c == '\n' || c == 0x1A) return false;
  }
  return name.size() <= kNameLength;
}

// Up to the entry, which a file of this format holds whichever version made it. Leaves the bytes
// at the tape's length.
ReplayReading ReadHeader(Bytes& in) {
  ReplayReading reading;
  const std::string_view magic = in.Take(kMagic.size());
  if (in.ranOut) {
    // A failed Take leaves rest untouched, so rest here is the whole short file. Five bytes that
    // begin the magic count as cut off; an empty file, or other bytes, as not a replay.
    const bool start = !in.rest.empty() && kMagic.starts_with(in.rest);
    reading.fault = start ? ReplayFault::CUT_OFF : ReplayFault::NOT_A_REPLAY;
    return reading;
  }
  if (magic != kMagic) {
    reading.fault = ReplayFault::NOT_A_REPLAY;
    return reading;
  }
  const uint32_t format = in.Number(1);
  // A missing format byte falls through, and the later ranOut check then reports the file as cut
  // off.
  if (!in.ranOut && format != kFormat) {
    // The version is left empty here, so ReplayFaultWords names no version for a format mismatch.
    reading.fault = ReplayFault::OTHER_VERSION;
    return reading;
  }
  // The header is read up to the entry even when the version differs, so ReadReplayEntry can still
  // name the replay of another version.
  reading.version = in.Text();
  ReplayEntry& entry = reading.replay.entry;
  entry.mode = static_cast<int32_t>(in.Number(1));
  entry.name = in.Text();
  entry.score = in.Number(4);
  entry.played.year = in.Number(2);
  for (uint32_t* field :
       {&entry.played.month, &entry.played.day, &entry.played.hour, &entry.played.minute, &entry.played.second}) {
    *field = in.Number(1);
  }
  reading.hasEntry = !in.ranOut && entry.mode >= MARATHON && entry.mode <= SPRINT && ShowableName(entry.name);
  // Another version is reported first, then a file that ran short, then an entry out of range or
  // with a bad name.
  if (!in.ranOut && reading.version != kVersion) {
    reading.fault = ReplayFault::OTHER_VERSION;
  } else if (in.ranOut) {
    reading.fault = ReplayFault::CUT_OFF;
  } else if (!reading.hasEntry) {
    reading.fault = ReplayFault::DAMAGED;
  }
  return reading;
}

// Printable, whatever a damaged file holds.
std::string Printable(std::string_view text) {
  std::string printable(text);
  for (char& c : printable) {
    // Signed chars above 127 are negative and so also fall below ' '; every such byte becomes '?'.
    if (c < ' ' || c > '~') c = '?';
  }
  return printable;
}

}  // namespace

std::string ReplayBytes(const Replay& replay) {
  const ReplayEntry& entry = replay.entry;
  std::string bytes(kMagic);
  PutNumber(bytes, kFormat, 1);
  PutText(bytes, kVersion);
  PutNumber(bytes, static_cast<uint32_t>(entry.mode), 1);
  // Cut to five characters, the most ReadHeader accepts.
  PutText(bytes, std::string_view(entry.name).substr(0, kNameLength));
  PutNumber(bytes, entry.score, 4);
  PutNumber(bytes, entry.played.year, 2);
  for (const uint32_t field :
       {entry.played.month, entry.played.day, entry.played.hour, entry.played.minute, entry.played.second}) {
    PutNumber(bytes, field, 1);
  }
  PutNumber(bytes, static_cast<uint32_t>(replay.tape.size()), 4);
  bytes += replay.tape;
  // The checksum covers every byte appended so far, magic through tape.
  PutNumber(bytes, Crc32(bytes), 4);
  return bytes;
}

ReplayReading ReadReplay(std::string_view bytes) {
  Bytes in{bytes};
  ReplayReading reading = ReadHeader(in);
  if (reading.fault != ReplayFault::NONE) return reading;
  const uint32_t tapeLength = in.Number(4);
  reading.replay.tape = in.Take(tapeLength);
  // The offset where the checksum begins: the CRC covers everything before it.
  const std::size_t checked = bytes.size() - in.rest.size();
  const uint32_t checksum = in.Number(4);
  // Bytes that run short mean cut off. Bytes after the checksum, a checksum mismatch, or a tape
  // Dovorud does not find whole all mean damaged.
  if (in.ranOut) {
    reading.fault = ReplayFault::CUT_OFF;
  } else if (!in.rest.empty() || checksum != Crc32(bytes.substr(0, checked)) ||
             !Dovorud::TapeIsWhole(reading.replay.tape)) {
    reading.fault = ReplayFault::DAMAGED;
  }
  return reading;
}

ReplayReading ReadReplayEntry(std::string_view bytes) {
  // Only this prefix is parsed; ShelvedReplays reads no more than this many bytes from each file.
  Bytes in{bytes.substr(0, kReplayHeaderLimit)};
  return ReadHeader(in);
}

ReplayReading ReadReplayFile(const std::string& file) {
  std::string bytes;
  bool whole = false;
  // A FileError that tests true means the read failed, and its reason goes on to ReplayFaultWords.
  if (const Dovorud::FileError error = Dovorud::ReadFile(file.c_str(), kLongestReplay, bytes, whole)) {
    ReplayReading reading;
    reading.fault = ReplayFault::UNREADABLE;
    reading.reason = error.reason;
    return reading;
  }
  ReplayReading reading = ReadReplay(bytes);
  // A file that ReadFile did not read whole counts as damaged, even when the bytes it gave pass
  // every check.
  if (!whole && reading.fault == ReplayFault::NONE) reading.fault = ReplayFault::DAMAGED;
  return reading;
}

std::string ReplayFaultWords(const ReplayReading& reading, const std::string& file) {
  // The name is quoted and made printable, so an odd file name puts no control bytes on the
  // console.
  const std::string named = "\"" + Printable(file) + "\"";
  switch (reading.fault) {
    case ReplayFault::NONE:
      return {};
    case ReplayFault::UNREADABLE:
      return "The replay " + named + " cannot be read: " + reading.reason + ".";
    case ReplayFault::NOT_A_REPLAY:
      return named + " is not a ZANDoPLEX replay.";
    case ReplayFault::OTHER_VERSION:
      return "The replay " + named + " was made by " +
             (reading.version.empty() ? std::string("another version of ZANDoPLEX")
                                      : "ZANDoPLEX " + Printable(reading.version)) +
             "; this is ZANDoPLEX " + kVersion + ", which cannot play it.";
    case ReplayFault::CUT_OFF:
      return "The replay " + named + " is cut off: the file ends before the replay does.";
    case ReplayFault::DAMAGED:
      return "The replay " + named + " is damaged: it is not as the game wrote it.";
  }
  return {};
}

std::string_view ReplayFaultCaption(ReplayFault fault) {
  switch (fault) {
    case ReplayFault::UNREADABLE:
      return "REPLAY UNREADABLE";
    case ReplayFault::NOT_A_REPLAY:
      return "NOT A REPLAY";
    case ReplayFault::OTHER_VERSION:
      return "OTHER VERSION";
    case ReplayFault::CUT_OFF:
      return "REPLAY CUT OFF";
    case ReplayFault::DAMAGED:
      return "REPLAY DAMAGED";
    // NONE lands here and gives an empty caption.
    default:
      return {};
  }
}

std::string_view ModeName(int32_t mode) {
  switch (mode) {
    case MARATHON:
      return "marathon";
    case RUSH:
      return "rush";
    // Every mode other than MARATHON and RUSH, whatever its value, is named sprint.
    default:
      return "sprint";
  }
}

}  // namespace RozoRuzavaZed
