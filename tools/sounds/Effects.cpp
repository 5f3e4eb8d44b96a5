#include "Effects.h"

#include "Compose.h"

namespace Sounds {
namespace {

constexpr double kPeak = 0.89;  // -1 dBFS: loud, with room for the MP3 encoder's overshoot

const std::vector<Partial> kBell = {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}, {4.07, 0.08}};
const std::vector<Partial> kWood = {{1.0, 1.0}, {2.76, 0.4}, {5.4, 0.15}};
const std::vector<Partial> kBrass = {{1.0, 1.0}, {2.0, 0.5}, {3.0, 0.33}, {4.0, 0.25}, {5.0, 0.2}, {6.0, 0.16}};
const std::vector<Partial> kSquare = {{1.0, 1.0}, {3.0, 0.33}, {5.0, 0.2}, {7.0, 0.14}};

// One struck tone with a burst of noise at its front, so that it reads as a tick.
Wave Tick(const char* note, double length, double decay, const std::vector<Partial>& partials, double click) {
  Wave wave;
  wave.Add({0.0, Frequency(Pitch(note)), length, 1.0, 0.0015, decay, partials});
  wave.AddClick(0.0, 0.0025, click);
  wave.Normalise(kPeak);
  return wave;
}

}  // namespace

Wave LineMade() {
  Wave wave;
  double start = 0.0;
  for (const char* note : {"C5", "E5", "G5", "C6", "E6"}) {
    wave.Add({start, Frequency(Pitch(note)), 0.9 - start, 0.3, 0.004, 0.32, kBell});
    start += 0.025;
  }
  wave.Add({0.1, Frequency(Pitch("G7")), 0.5, 0.06, 0.01, 0.12});
  wave.Normalise(kPeak);
  return wave;
}

Wave CountdownSecond() { return Tick("E6", 0.12, 0.03, kWood, 0.3); }

Wave CountdownGo() {
  Wave wave;
  wave.Add({0.0, Frequency(Pitch("G5")), 0.1, 0.5, 0.005, 0.2, kBrass});
  for (const char* note : {"C6", "E6", "G6"}) {
    wave.Add({0.09, Frequency(Pitch(note)), 0.6, 0.35, 0.008, 0.3, kBrass});
  }
  wave.Normalise(kPeak);
  return wave;
}

Wave TimeUp() { return Tick("A6", 0.08, 0.018, kSquare, 0.4); }

}  // namespace Sounds
