// Lines, rectangles and polygons, rasterized straight into the off-screen buffer.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "Dovorud/Platform.h"
#include "Layer.h"

namespace Dovorud {
namespace {

using Layer::Box;
using Layer::Image;

// The colour record has no use for its top byte; the buffer never holds one.
constexpr uint32_t CreateColor(uint32_t color) { return color & 0x00FFFFFF; }

// The box clipped to the image; empty when nothing of it lies on the image.
Box FillBox(Image& image, const Box& box, uint32_t color) {
  const Box clipped = Layer::Clip(box, image);
  if (clipped.Empty()) return {};
  for (int32_t y = clipped.y0; y <= clipped.y1; ++y) {
    const auto row = image.pixels.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(y) * image.width);
    std::fill(row + clipped.x0, row + clipped.x1 + 1, color);
  }
  return clipped;
}

// The floor of numerator / denominator, and what remains of it, for a positive denominator.
template <typename Wide>
void FloorDivide(Wide numerator, int64_t denominator, int64_t& quotient, int64_t& remainder) {
  Wide q = numerator / denominator;
  if (numerator % denominator != 0 && numerator < 0) --q;
  quotient = static_cast<int64_t>(q);
  remainder = static_cast<int64_t>(numerator - q * denominator);
}

// Both end points are set, and the line is always walked from the same end, so drawing it in
// either direction gives the same pixels. At step t along the major axis u the minor
// coordinate v is the true one rounded to the nearest pixel, halves upward:
// va + floor((2t·dv + du) / 2du). That fraction is kept as a quotient and a remainder, so a
// step is an add and a compare; only the steps that land on the image are visited.
Box DrawLine(Image& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t color) {
  const Box bounds{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
  const Box clipped = Layer::Clip(bounds, image);
  if (clipped.Empty()) return {};
  const bool steep = std::llabs(int64_t{y1} - y0) > std::llabs(int64_t{x1} - x0);
  int64_t ua = steep ? y0 : x0;
  int64_t va = steep ? x0 : y0;
  int64_t ub = steep ? y1 : x1;
  int64_t vb = steep ? x1 : y1;
  if (ub < ua) {
    std::swap(ua, ub);
    std::swap(va, vb);
  }
  const int64_t du = ub - ua;
  const int64_t dv = vb - va;
  const int64_t first = std::max<int64_t>(ua, steep ? clipped.y0 : clipped.x0);
  const int64_t last = std::min<int64_t>(ub, steep ? clipped.y1 : clipped.x1);
  // A single point has du = 0; any positive denominator gives it v = va.
  const int64_t denominator = std::max<int64_t>(2 * du, 1);
  int64_t quotient = 0;
  int64_t remainder = 0;
  // 64 bits hold the fraction where any line shorter than 2^30 pixels enters the image; longer
  // ones, up to any two 32-bit points, need 128.
  if (du < int64_t{1} << 30) {
    FloorDivide(2 * (first - ua) * dv + du, denominator, quotient, remainder);
  } else {
    FloorDivide(static_cast<__int128>(2 * (first - ua)) * dv + du, denominator, quotient, remainder);
  }
  int64_t v = va + quotient;
  // |2dv| <= 2du: each step moves v by -1, 0 or +1 before the carry of the remainder.
  const int64_t vStep = 2 * dv == denominator ? 1 : dv < 0 ? -1 : 0;
  const int64_t remainderStep = 2 * dv - vStep * denominator;
  // A step along u moves one pixel in the buffer, a step along v one pixel across; only a line
  // that leaves the image needs v tested.
  const int64_t width = image.width;
  const int64_t uStride = steep ? width : 1;
  const int64_t vStride = steep ? 1 : width;
  const int64_t vLimit = steep ? width : int64_t{image.height};
  const bool onImage =
      clipped.x0 == bounds.x0 && clipped.y0 == bounds.y0 && clipped.x1 == bounds.x1 && clipped.y1 == bounds.y1;
  uint32_t* pixels = image.pixels.data();
  int64_t at = first * uStride + v * vStride;
  for (int64_t u = first; u <= last; ++u) {
    if (onImage || (v >= 0 && v < vLimit)) pixels[at] = color;
    at += uStride + vStep * vStride;
    v += vStep;
    remainder += remainderStep;
    if (remainder >= denominator) {
      remainder -= denominator;
      at += vStride;
      ++v;
    }
  }
  return clipped;
}

struct Point {
  int32_t x;
  int32_t y;
};

struct Crossing {
  double x;
  int winding;
};

// Fills every pixel whose centre the outline winds around a non-zero number of times, so an
// outline that crosses itself fills solid.
void FillWinding(Image& image, const std::vector<Point>& points, uint32_t color) {
  int64_t top = points.front().y;
  int64_t bottom = top;
  for (const Point& p : points) {
    top = std::min<int64_t>(top, p.y);
    bottom = std::max<int64_t>(bottom, p.y);
  }
  top = std::max<int64_t>(top, 0);
  bottom = std::min<int64_t>(bottom, int64_t{image.height} - 1);
  static std::vector<Crossing> crossings;
  for (int64_t row = top; row <= bottom; ++row) {
    const double centre = static_cast<double>(row) + 0.5;
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      if (a.y == b.y) continue;
      const bool down = b.y > a.y;
      const double lowY = down ? a.y : b.y;
      const double highY = down ? b.y : a.y;
      if (centre < lowY || centre >= highY) continue;
      const double x = a.x + (centre - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
      crossings.push_back({x, down ? 1 : -1});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    int winding = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
      winding += crossings[i].winding;
      if (winding == 0) continue;
      const double from = std::max(std::ceil(crossings[i].x - 0.5), 0.0);
      const double to = std::min(std::ceil(crossings[i + 1].x - 0.5) - 1, static_cast<double>(image.width) - 1);
      if (from > to) continue;
      const auto rowStart = image.pixels.begin() + static_cast<ptrdiff_t>(row * image.width);
      std::fill(rowStart + static_cast<ptrdiff_t>(from), rowStart + static_cast<ptrdiff_t>(to) + 1, color);
    }
  }
}

}  // namespace

void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t color) {
  if (!Layer::Active()) return;
  Layer::Touched(DrawLine(Layer::Back(), x0, y0, x1, y1, CreateColor(color)));
}

void Rectangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t color, bool fill) {
  if (!Layer::Active()) return;
  const Box box{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
  const uint32_t c = CreateColor(color);
  Image& image = Layer::Back();
  if (fill) {
    Layer::Touched(FillBox(image, box, c));
    return;
  }
  Box touched = FillBox(image, {box.x0, box.y0, box.x1, box.y0}, c);
  touched = Layer::Union(touched, FillBox(image, {box.x0, box.y1, box.x1, box.y1}, c));
  touched = Layer::Union(touched, FillBox(image, {box.x0, box.y0, box.x0, box.y1}, c));
  touched = Layer::Union(touched, FillBox(image, {box.x1, box.y0, box.x1, box.y1}, c));
  Layer::Touched(touched);
}

void Polygon(uint32_t n, const uint32_t* x, const uint32_t* y, uint32_t color, bool fill) {
  if (!Layer::Active() || n == 0 || x == nullptr || y == nullptr) return;
  // The window system takes the coordinates as signed, bits unchanged.
  static std::vector<Point> points;
  points.clear();
  for (uint32_t i = 0; i < n; ++i) points.push_back({static_cast<int32_t>(x[i]), static_cast<int32_t>(y[i])});
  const uint32_t c = CreateColor(color);
  Image& image = Layer::Back();
  if (fill) FillWinding(image, points, c);
  Box touched;
  for (size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % points.size()];
    touched = Layer::Union(touched, DrawLine(image, a.x, a.y, b.x, b.y, c));
  }
  Layer::Touched(touched);
}

}  // namespace Dovorud
