// Scales boxes of the picture onto the drawable as a Fit places it: nearest pixel at a whole
// factor, so the picture stays sharp, and linear filtering at any other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Dovorud/Platform.h"
#include "Fit.h"
#include "Layer.h"

namespace Dovorud {

class Scaler {
 public:
  explicit Scaler(const Fit& fit);

  // The drawable pixels, counted from the shown picture's top left, that show a changed box
  // of the picture: filtered ones a pixel further, as their neighbours blend into them. Empty
  // when the box shows on no drawable pixel, as at factors below one.
  Layer::Box ShownBoxOf(const FrameBox& box) const;

  // Writes the shown pixels of `box` (from ShownBoxOf) into `out`, row by row, `pitch` pixels
  // apart, in the picture's own pixel format.
  void Scale(const uint32_t* picture, const Layer::Box& box, uint32_t* out, size_t pitch) const;

 private:
  // Where a drawable column or row takes its picture pixels: `index` and the one `step` on, the
  // latter weighing `weight` of 256.
  struct Tap {
    int32_t index = 0;
    int32_t step = 0;
    uint32_t weight = 0;
  };

  static std::vector<Tap> Taps(int32_t length, int32_t shown, bool sharp);

  Fit fit;
  bool sharp;
  std::vector<Tap> columns;
  std::vector<Tap> rows;
};

}  // namespace Dovorud
