#include "Music/MidiPresets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace Music {
namespace {

constexpr int kDrumChannel = 9;
constexpr uint8_t kControlChange = 0xB0;
constexpr uint8_t kProgramChange = 0xC0;
constexpr uint8_t kBankSelect = 0;

// Reads a file front to back; every read past its end fails.
class Reader {
 public:
  explicit Reader(std::span<const char> file) : bytes(file) {}

  bool AtEnd() const { return at >= bytes.size(); }

  std::optional<uint8_t> Byte() {
    if (AtEnd()) return std::nullopt;
    return static_cast<uint8_t>(bytes[at++]);
  }

  std::optional<uint32_t> BigEndian(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
      const auto byte = Byte();
      if (!byte) return std::nullopt;
      value = value << 8 | *byte;
    }
    return value;
  }

  // A variable-length quantity: seven bits a byte, at most four bytes.
  std::optional<uint32_t> VariableLength() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = Byte();
      if (!byte) return std::nullopt;
      value = value << 7 | (*byte & 0x7Fu);
      if ((*byte & 0x80) == 0) return value;
    }
    return std::nullopt;
  }

  bool Skip(uint32_t count) {
    if (count > bytes.size() - std::min(at, bytes.size())) return false;
    at += count;
    return true;
  }

  // The next count bytes as a reader of their own.
  std::optional<Reader> Part(uint32_t count) {
    const size_t from = at;
    if (!Skip(count)) return std::nullopt;
    return Reader(bytes.subspan(from, count));
  }

 private:
  std::span<const char> bytes;
  size_t at = 0;
};

struct ChannelBanks {
  std::array<int, 16> bank{};
};

// One track's events; false at a damaged one. Tracks are read one after the other, so a bank
// select counts for the program changes after it in its own track and in the tracks after.
bool ReadTrack(Reader track, ChannelBanks& banks, std::vector<Preset>& presets) {
  uint8_t running = 0;
  while (!track.AtEnd()) {
    if (!track.VariableLength()) return false;
    auto status = track.Byte();
    if (!status) return false;
    if (*status == 0xFF) {  // meta event: type, length, data
      const auto length = track.Byte() ? track.VariableLength() : std::nullopt;
      if (!length || !track.Skip(*length)) return false;
      running = 0;
      continue;
    }
    if (*status == 0xF0 || *status == 0xF7) {  // system exclusive: length, data
      const auto length = track.VariableLength();
      if (!length || !track.Skip(*length)) return false;
      running = 0;
      continue;
    }
    if ((*status & 0xF0) == 0xF0) return false;  // no other system message belongs in a file
    std::optional<uint8_t> first;
    if ((*status & 0x80) != 0) {
      running = *status;
      first = track.Byte();
    } else if (running != 0) {
      first = status;  // running status: the byte was the first data byte
    }
    if (!first || *first > 0x7F) return false;
    const uint8_t kind = running & 0xF0;
    const int channel = running & 0x0F;
    if (kind == kProgramChange) {
      presets.push_back({channel == kDrumChannel ? kDrumBank : banks.bank[static_cast<size_t>(channel)], *first});
      continue;
    }
    if (kind == 0xD0) continue;  // channel pressure: one data byte
    const auto second = track.Byte();
    if (!second || *second > 0x7F) return false;
    if (kind == kControlChange && *first == kBankSelect) banks.bank[static_cast<size_t>(channel)] = *second;
  }
  return true;
}

}  // namespace

std::vector<Preset> PresetsOf(std::span<const char> midi) {
  Reader file(midi);
  std::vector<Preset> presets;
  ChannelBanks banks;
  while (!file.AtEnd()) {
    const auto type = file.BigEndian(4);
    const auto length = type ? file.BigEndian(4) : std::nullopt;
    if (!length) break;
    auto chunk = file.Part(*length);
    if (!chunk) break;
    constexpr uint32_t kTrack = 0x4D54726B;  // "MTrk"
    if (*type == kTrack && !ReadTrack(*chunk, banks, presets)) break;
  }
  std::sort(presets.begin(), presets.end());
  presets.erase(std::unique(presets.begin(), presets.end()), presets.end());
  return presets;
}

}  // namespace Music
