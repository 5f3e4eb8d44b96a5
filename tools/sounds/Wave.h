// Mono sound built up from tones, written as 16-bit PCM WAV.
#pragma once

#include <cstdint>
#include <vector>

namespace Sounds {

constexpr uint32_t kSampleRate = 32000;  // the rate the game's mixer runs at, so nothing resamples

struct Partial {
  double ratio;      // of the tone's frequency
  double amplitude;  // of the first partial's
};

struct Tone {
  double start;      // seconds
  double frequency;  // Hz
  double length;     // seconds, including the fade-out at its end
  double amplitude;
  double attack;  // seconds to full
  double decay;   // seconds to fall by 1/e after the attack
  std::vector<Partial> partials = {{1.0, 1.0}};
};

struct Wave {
  std::vector<double> samples;

  void Add(const Tone& tone);
  // A burst of noise fading over its length, for the click at the front of a tick.
  void AddClick(double start, double length, double amplitude);
  // Scales the loudest sample to peak (1.0 is full scale).
  void Normalise(double peak);
  std::vector<uint8_t> ToWav() const;
};

double Frequency(uint8_t midiPitch);

}  // namespace Sounds
