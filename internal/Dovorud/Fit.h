// How the game's fixed picture sits in a window of any size: scaled by the largest factor that
// fits, its shape kept, centred between black bars. Sizes of the drawable are in pixels, those
// of the window in the points that pointer positions come in, which differ on a high-DPI
// desktop. Free of SDL, so the arithmetic can be checked on its own.
#pragma once

#include <cstdint>

namespace Dovorud {

struct Size {
  int32_t width = 0;
  int32_t height = 0;

  bool operator==(const Size&) const = default;
};

struct Point {
  int32_t x = 0;
  int32_t y = 0;

  bool operator==(const Point&) const = default;
};

struct Fit {
  Size picture;
  Size drawable;
  Size window;
  Size shown;  // the scaled picture, in drawable pixels
  int32_t left = 0;
  int32_t top = 0;

  // The same whole factor on both axes: every picture pixel becomes a square of drawable pixels.
  bool Sharp() const {
    return shown.width % picture.width == 0 && shown.width / picture.width == shown.height / picture.height &&
           shown.height % picture.height == 0;
  }
};

Fit FitPicture(Size picture, Size drawable, Size window);

// The picture pixel shown at a window point, or the one it would be beyond the picture's
// edges: negative left of or above it, past the last column or row right of or below it.
Point ToPicture(const Fit& fit, Point window);

// The first drawable pixel of a picture column or row, counted from the picture's own edge:
// `shown` drawable pixels stand for `length` picture pixels, and each drawable pixel shows the
// picture pixel its middle falls on. FirstShownOf(length, ...) is `shown`.
int32_t FirstShownOf(int32_t pictureCoordinate, int32_t length, int32_t shown);
// The picture pixel the middle of this drawable pixel falls on; the inverse of FirstShownOf.
int32_t PictureOf(int32_t shownCoordinate, int32_t length, int32_t shown);

// The window size for a first start, in points: the picture at the largest whole factor whose
// window, with room for its frame, fits the usable part of the screen (in points, with
// `pixelsPerPoint` drawable pixels to a point); else at the largest factor that does; never
// below the minimum size.
Size FirstStartSize(Size picture, Size usable, double pixelsPerPoint);

// The smallest window the player can make: half the picture.
Size MinimumSize(Size picture);

// The largest window the player can make: the picture at the smallest whole factor that covers
// the largest display, so any window a display can hold is allowed and none much larger; 8x when
// no display's size is known.
Size MaximumSize(Size picture, Size largestDisplay);

}  // namespace Dovorud
