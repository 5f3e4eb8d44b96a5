/*
 * Synthesises mono sound into a growing buffer of double samples at kSampleRate and writes it as a
 * 16-bit PCM WAV file. Add mixes in an enveloped sum of sine partials, AddClick mixes in a burst
 * of fading noise, and Normalise scales everything to a peak. ToWav clamps to [-1, 1], so
 * normalising first keeps a loud mix from clipping.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Sounds {
namespace {

constexpr double kFadeOut = 0.01;  // seconds; no tone stops with a click

void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

size_t SampleAt(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

}  // namespace

// Equal temperament with pitch 69 at 440 Hz, so 81 gives 880 Hz.
double Frequency(uint8_t midiPitch) { return 440.0 * std::pow(2.0, (midiPitch - 69) / 12.0); }

void Wave::Add(const Tone& tone) {
  const size_t first = SampleAt(tone.start);
  const size_t count = SampleAt(tone.length);
  if (samples.size() < first + count) samples.resize(first + count, 0.0);
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The envelope rises linearly over attack, then decays exponentially with decay as its time
    // constant. It is multiplied by a linear fade over the last kFadeOut seconds. Each partial
    // sounds at the tone's frequency times its ratio.
    const double rise = std::min(1.0, t / tone.attack);
    const double fall = std::exp(-std::max(0.0, t - tone.attack) / tone.decay);
    const double fade = std::min(1.0, (tone.length - t) / kFadeOut);
    double value = 0.0;
    for (const Partial& partial : tone.partials) {
      value += partial.amplitude * std::sin(2.0 * std::numbers::pi * tone.frequency * partial.ratio * t);
    }
    samples[first + i] += tone.amplitude * rise * fall * fade * value;
  }
}

void Wave::AddClick(double start, double length, double amplitude) {
  const size_t first = SampleAt(start);
  const size_t count = SampleAt(length);
  if (samples.size() < first + count) samples.resize(first + count, 0.0);
  // Our own generator, so that the click is the same on every build.
  uint32_t state = 0x2545F491u;
  for (size_t i = 0; i < count; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const double noise = static_cast<double>(state) / 4294967295.0 * 2.0 - 1.0;
    samples[first + i] += amplitude * noise * (1.0 - static_cast<double>(i) / static_cast<double>(count));
  }
}

void Wave::Normalise(double peak) {
  double loudest = 0.0;
  for (double sample : samples) loudest = std::max(loudest, std::abs(sample));
  // A silent wave is left alone rather than divided by zero.
  if (loudest == 0.0) return;
  for (double& sample : samples) sample *= peak / loudest;
}

std::vector<uint8_t> Wave::ToWav() const {
  constexpr uint32_t kBytesPerSample = 2;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * kBytesPerSample;
  std::vector<uint8_t> file;
  PutTag(file, "RIFF");
  // The RIFF size counts everything after its own eight bytes: the 36 header bytes that follow
  // plus the sample data.
  PutLittleEndian(file, 36 + dataBytes, 4);
  PutTag(file, "WAVE");
  PutTag(file, "fmt ");
  PutLittleEndian(file, 16, 4);
  PutLittleEndian(file, 1, 2);  // PCM
  PutLittleEndian(file, 1, 2);  // mono
  PutLittleEndian(file, kSampleRate, 4);
  PutLittleEndian(file, kSampleRate * kBytesPerSample, 4);
  PutLittleEndian(file, kBytesPerSample, 2);
  PutLittleEndian(file, 8 * kBytesPerSample, 2);
  PutTag(file, "data");
  PutLittleEndian(file, dataBytes, 4);
  for (double sample : samples) {
    // Samples beyond ±1 are clamped, then scaled to signed 16-bit and written as their
    // two's-complement bytes.
    const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0));
    PutLittleEndian(file, static_cast<uint16_t>(value), 2);
  }
  return file;
}

}  // namespace Sounds
