/*
 * Scales the picture to its drawn size, either by taking the nearest picture pixel or by blending
 * the two-by-two picture pixels around each drawn pixel's middle. The constructor works out one
 * tap per drawn column and per drawn row from the fit. Scale reads only those taps. ShownBoxOf
 * widens a changed picture box into the drawn pixels it touches.
 */
#include "Scaler.h"

#include <algorithm>

namespace Dovorud {
namespace {

// Weights and positions count 256ths of a pixel.
constexpr uint32_t ONE = 256;

// Both pixels weighed, the red and blue channels together and the green one apart.
uint32_t Blend(uint32_t a, uint32_t b, uint32_t weight) {
  const uint32_t keep = ONE - weight;
  // Masking leaves eight spare bits above each channel, and keep plus weight is 256, so each sum
  // fits in 32 bits; the top byte is dropped.
  const uint32_t redBlue = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8) & 0xFF00FFu;
  const uint32_t green = (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight) >> 8) & 0x00FF00u;
  return redBlue | green;
}

}  // namespace

Scaler::Scaler(const Fit& placed)
    : fit(placed),
      sharp(placed.Sharp()),
      columns(Taps(placed.picture.width, placed.shown.width, sharp)),
      rows(Taps(placed.picture.height, placed.shown.height, sharp)) {}

std::vector<Scaler::Tap> Scaler::Taps(int32_t length, int32_t shown, bool sharp) {
  std::vector<Tap> taps(static_cast<size_t>(shown));
  for (int32_t d = 0; d < shown; ++d) {
    Tap& tap = taps[static_cast<size_t>(d)];
    if (sharp) {
      tap.index = PictureOf(d, length, shown);
      continue;
    }
    // The drawable pixel's middle in picture pixels, whose own middles lie at whole numbers.
    const int64_t at = (2 * int64_t{d} + 1) * length * ONE / (2 * int64_t{shown}) - ONE / 2;
    if (at <= 0) continue;
    tap.index = static_cast<int32_t>(at / ONE);
    // From the last middle on there is no right neighbour, so the tap takes that pixel alone.
    if (tap.index >= length - 1) {
      tap.index = length - 1;
      continue;
    }
    tap.step = 1;
    tap.weight = static_cast<uint32_t>(at % ONE);
  }
  return taps;
}

Layer::Box Scaler::ShownBoxOf(const FrameBox& box) const {
  // A smoothed drawn pixel mixes a picture pixel with its neighbour, so a change reaches one pixel
  // further each way.
  const int32_t margin = sharp ? 0 : 1;
  const int32_t x0 = std::max(static_cast<int32_t>(box.x0) - margin, 0);
  const int32_t y0 = std::max(static_cast<int32_t>(box.y0) - margin, 0);
  const int32_t x1 = std::min(static_cast<int32_t>(box.x1) + margin, fit.picture.width - 1);
  const int32_t y1 = std::min(static_cast<int32_t>(box.y1) + margin, fit.picture.height - 1);
  // The last drawn pixel of x1 is the one just before the first drawn pixel of x1 + 1.
  return {FirstShownOf(x0, fit.picture.width, fit.shown.width), FirstShownOf(y0, fit.picture.height, fit.shown.height),
          FirstShownOf(x1 + 1, fit.picture.width, fit.shown.width) - 1,
          FirstShownOf(y1 + 1, fit.picture.height, fit.shown.height) - 1};
}

void Scaler::Scale(const uint32_t* picture, const Layer::Box& box, uint32_t* out, size_t pitch) const {
  const auto width = static_cast<size_t>(fit.picture.width);
  for (int32_t y = box.y0; y <= box.y1; ++y, out += pitch) {
    const Tap& row = rows[static_cast<size_t>(y)];
    const uint32_t* above = picture + static_cast<size_t>(row.index) * width;
    uint32_t* to = out;
    if (sharp) {
      for (int32_t x = box.x0; x <= box.x1; ++x) *to++ = above[columns[static_cast<size_t>(x)].index];
      continue;
    }
    const uint32_t* below = above + static_cast<size_t>(row.step) * width;
    for (int32_t x = box.x0; x <= box.x1; ++x) {
      const Tap& column = columns[static_cast<size_t>(x)];
      const auto i = static_cast<size_t>(column.index);
      const auto j = i + static_cast<size_t>(column.step);
      *to++ = Blend(Blend(above[i], above[j], column.weight), Blend(below[i], below[j], column.weight), row.weight);
    }
  }
}

}  // namespace Dovorud
