// The instruments a standard MIDI file asks a General MIDI synthesiser for, read from the file
// before it plays.
#pragma once

#include <compare>
#include <span>
#include <vector>

namespace Music {

// A soundfont preset: bank 128 holds the drum kits.
struct Preset {
  int bank = 0;
  int program = 0;
  friend auto operator<=>(const Preset&, const Preset&) = default;
};

inline constexpr int kDrumBank = 128;

// Every preset the file's program changes select, sorted, each once: on the drum channel (the
// tenth) from the drum bank, elsewhere from the bank the channel's last bank select (controller
// 0) chose. What follows a damaged event is not read.
std::vector<Preset> PresetsOf(std::span<const char> midi);

}  // namespace Music
