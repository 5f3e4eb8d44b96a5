/*
 * Integer geometry for a picture of fixed size shown at the largest size that fits the window's
 * drawable area, centred, and for mapping window points back to picture pixels. FitPicture fixes
 * the shown size and offsets. ToPicture then maps a point to a drawable pixel, and from there to
 * the picture pixel whose span holds that pixel's centre.
 */
#include "Fit.h"

#include <algorithm>
#include <cmath>

namespace Dovorud {
namespace {

// Room left beside the window for its frame and title bar, in points: the usable bounds a
// screen reports include the area the frame will take.
constexpr Size FRAME_ROOM{16, 48};

// Rounds towards minus infinity, as pixel positions left of or above the picture need.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// FloorDiv(-3, 2) is -2, so CeilDiv(3, 2) is 2.
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

int32_t Narrow(int64_t v) { return static_cast<int32_t>(v); }

// The drawable pixel under a window point.
int32_t DrawableOf(int32_t point, int32_t points, int32_t pixels) {
  // Points scale to pixels rounded down: point 10 of 800 points over 1600 pixels is pixel 20. With
  // no width in points the point is kept as it is.
  if (points <= 0) return point;
  return Narrow(FloorDiv(int64_t{point} * pixels, points));
}

}  // namespace

int32_t FirstShownOf(int32_t pictureCoordinate, int32_t length, int32_t shown) {
  // Finds the least shown s with PictureOf(s) ≥ p. For 320 shown at 960, p = 1 gives ceil(1600 /
  // 640) = 3.
  return Narrow(CeilDiv(2 * int64_t{pictureCoordinate} * shown - length, 2 * int64_t{length}));
}

int32_t PictureOf(int32_t shownCoordinate, int32_t length, int32_t shown) {
  // Takes the centre of shown pixel s, (s + 0.5) · length / shown, rounded down. For 320 shown at
  // 960, s = 4 gives floor(1.5) = 1.
  return Narrow(FloorDiv((2 * int64_t{shownCoordinate} + 1) * length, 2 * int64_t{shown}));
}

Fit FitPicture(Size picture, Size drawable, Size window) {
  Fit fit{picture, drawable, window, {}, 0, 0};
  const int64_t dw = std::max(drawable.width, 1);
  const int64_t dh = std::max(drawable.height, 1);
  // The width limits when the drawable is relatively narrower, and the other side is rounded to
  // nearest. For 320×200 in 1000×700 this gives 1000×625 with top 37. Picture sides must be
  // positive, since they divide.
  if (dw * picture.height <= dh * picture.width) {
    fit.shown = {Narrow(dw), Narrow((2 * dw * picture.height + picture.width) / (2 * int64_t{picture.width}))};
  } else {
    fit.shown = {Narrow((2 * dh * picture.width + picture.height) / (2 * int64_t{picture.height})), Narrow(dh)};
  }
  fit.shown = {std::max(fit.shown.width, 1), std::max(fit.shown.height, 1)};
  fit.left = (drawable.width - fit.shown.width) / 2;
  fit.top = (drawable.height - fit.shown.height) / 2;
  return fit;
}

Point ToPicture(const Fit& fit, Point window) {
  const int32_t x = DrawableOf(window.x, fit.window.width, fit.drawable.width) - fit.left;
  const int32_t y = DrawableOf(window.y, fit.window.height, fit.drawable.height) - fit.top;
  return {PictureOf(x, fit.picture.width, fit.shown.width), PictureOf(y, fit.picture.height, fit.shown.height)};
}

Size MinimumSize(Size picture) { return {picture.width / 2, picture.height / 2}; }

Size MaximumSize(Size picture, Size largestDisplay) {
  constexpr int32_t UNKNOWN_DISPLAY_FACTOR = 8;
  int32_t factor = UNKNOWN_DISPLAY_FACTOR;
  if (largestDisplay.width > 0 && largestDisplay.height > 0) {
    // Uses a scale at which the picture covers the display on both sides: 320×200 on 1920×1080
    // gives 6.
    factor = std::max<int32_t>({1, Narrow(CeilDiv(largestDisplay.width, picture.width)),
                                Narrow(CeilDiv(largestDisplay.height, picture.height))});
  }
  return {picture.width * factor, picture.height * factor};
}

Size FirstStartSize(Size picture, Size usable, double pixelsPerPoint) {
  const double ratio = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0;
  const Size room{static_cast<int32_t>(std::floor((usable.width - FRAME_ROOM.width) * ratio)),
                  static_cast<int32_t>(std::floor((usable.height - FRAME_ROOM.height) * ratio))};
  // Uses the largest whole scale that fits, and FitPicture only below 1. With 320×200 and usable
  // 1440×900 points at 2 pixels per point, the scale is 8, which gives 1280×800 points.
  const int32_t whole = std::min(room.width / picture.width, room.height / picture.height);
  const Size pixels =
      whole >= 1 ? Size{picture.width * whole, picture.height * whole} : FitPicture(picture, room, room).shown;
  const Size minimum = MinimumSize(picture);
  return {std::max(static_cast<int32_t>(std::lround(pixels.width / ratio)), minimum.width),
          std::max(static_cast<int32_t>(std::lround(pixels.height / ratio)), minimum.height)};
}

}  // namespace Dovorud
