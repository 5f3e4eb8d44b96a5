/*
 * Turns shape tests into coverage maps by counting how many of 4 x 4 evenly spaced points in each
 * pixel fall inside. It also paints such maps, or polygons and lines sampled on the spot, onto a
 * canvas through Canvas::Blend, with coverage as opacity. ShapeOf, PolygonShape and RoundedRect
 * all go through Sample, while Grow and Threshold reshape an existing map before it is painted.
 * Reads outside a map give 0, which Grow relies on at its borders.
 */
#include "Coverage.h"

#include <algorithm>
#include <cmath>

namespace Pictures {

namespace {

// 16 samples per pixel at offsets 0.125, 0.375, 0.625 and 0.875, so coverage moves in steps of
// 1/16.
constexpr int kSamples = 4;

// Even-odd rule, so a polygon may be given in either winding.
bool InsidePolygon(const std::vector<Point>& corners, float x, float y) {
  bool inside = false;
  // j trails i by one, starting at the last corner, so every edge, including the closing one from
  // last to first, is tested once.
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Point& a = corners[i];
    const Point& b = corners[j];
    // The first test passes only for edges that straddle the sample's row, which also keeps b.y -
    // a.y from being zero; the second counts the edge when it crosses that row to the right of the
    // point.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

template <typename Test>
Coverage Sample(int width, int height, const Test& inside) {
  Coverage shape(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples;
          const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples;
          hits += inside(px, py) ? 1 : 0;
        }
      }
      // E.g. 12 of 16 points inside gives 0.75.
      shape.Set(x, y, static_cast<float>(hits) / (kSamples * kSamples));
    }
  }
  return shape;
}

}  // namespace

Coverage ShapeOf(int width, int height, const std::function<bool(float, float)>& inside) {
  return Sample(width, height, inside);
}

Coverage PolygonShape(int width, int height, const std::vector<Point>& corners) {
  return Sample(width, height, [&corners](float x, float y) { return InsidePolygon(corners, x, y); });
}

Coverage RoundedRect(int width, int height, float radius) {
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  return Sample(width, height, [w, h, radius](float x, float y) {
    // dx and dy are how far the point lies outside the rectangle shrunk by radius on each side;
    // e.g. radius 3, point (0.125, 0.125) gives 2.875 each, 16.5 > 9, so that corner sample is
    // outside.
    const float dx = std::max({radius - x, x - (w - radius), 0.0f});
    const float dy = std::max({radius - y, y - (h - radius), 0.0f});
    return dx * dx + dy * dy <= radius * radius;
  });
}

Coverage Grow(const Coverage& shape, int radius) {
  // Pixel (x, y) of the grown map looks around shape pixel (x - radius, y - radius); the extra
  // border of radius pixels holds the halo.
  Coverage grown(shape.width + 2 * radius, shape.height + 2 * radius);
  const float reach = static_cast<float>(radius) + 0.5f;
  for (int y = 0; y < grown.height; ++y) {
    for (int x = 0; x < grown.width; ++x) {
      float strongest = 0.0f;
      for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
          const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
          if (distance <= reach) {
            // Full strength out to radius, fading to 0.5 at reach; e.g. radius 2, offset (2, 1):
            // distance 2.236, falloff 0.764.
            const float falloff = std::clamp(reach - distance + 0.5f, 0.0f, 1.0f);
            strongest = std::max(strongest, shape.At(x - radius + dx, y - radius + dy) * falloff);
          }
        }
      }
      grown.Set(x, y, strongest);
    }
  }
  return grown;
}

Coverage Threshold(const Coverage& shape, float level) {
  Coverage hard(shape.width, shape.height);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      // A pixel exactly at level counts as covered.
      hard.Set(x, y, shape.At(x, y) >= level ? 1.0f : 0.0f);
    }
  }
  return hard;
}

void Paint(Canvas& canvas, const Coverage& shape, int x, int y, Rgb c) { PaintGradient(canvas, shape, x, y, c, c); }

void PaintGradient(Canvas& canvas, const Coverage& shape, int x, int y, Rgb top, Rgb bottom) {
  for (int row = 0; row < shape.height; ++row) {
    // E.g. height 5: row 2 gets t 0.5, midway between top and bottom; a one-row shape gets top
    // only.
    const float t = shape.height > 1 ? static_cast<float>(row) / static_cast<float>(shape.height - 1) : 0.0f;
    const Rgb c = Mix(top, bottom, t);
    for (int col = 0; col < shape.width; ++col) {
      canvas.Blend(x + col, y + row, c, shape.At(col, row));
    }
  }
}

void PaintPolygon(Canvas& canvas, const std::vector<Point>& corners, Rgb c, float opacity) {
  // front() is read, so corners must not be empty.
  float minX = corners.front().x, maxX = minX, minY = corners.front().y, maxY = minY;
  for (const Point& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const int left = static_cast<int>(std::floor(minX));
  const int top = static_cast<int>(std::floor(minY));
  std::vector<Point> local;
  for (const Point& p : corners) {
    local.push_back({p.x - static_cast<float>(left), p.y - static_cast<float>(top)});
  }
  const Coverage shape =
      PolygonShape(static_cast<int>(std::ceil(maxX)) - left + 1, static_cast<int>(std::ceil(maxY)) - top + 1, local);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      canvas.Blend(left + x, top + y, c, shape.At(x, y) * opacity);
    }
  }
}

void PaintLine(Canvas& canvas, Point from, Point to, float width, Rgb c, float opacity) {
  // The box is widened by half the width plus one pixel so the fading edge fits, then clamped to
  // the canvas by the loops below.
  const float reach = width / 2.0f + 1.0f;
  const int left = static_cast<int>(std::floor(std::min(from.x, to.x) - reach));
  const int right = static_cast<int>(std::ceil(std::max(from.x, to.x) + reach));
  const int top = static_cast<int>(std::floor(std::min(from.y, to.y) - reach));
  const int bottom = static_cast<int>(std::ceil(std::max(from.y, to.y) + reach));
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  // The floor keeps a zero-length line from dividing by zero; t is then 0 and a round dot of the
  // given width is drawn.
  const float length2 = std::max(dx * dx + dy * dy, 1e-6f);
  for (int y = std::max(top, 0); y <= std::min(bottom, canvas.Height() - 1); ++y) {
    for (int x = std::max(left, 0); x <= std::min(right, canvas.Width() - 1); ++x) {
      const float px = static_cast<float>(x) + 0.5f - from.x;
      const float py = static_cast<float>(y) + 0.5f - from.y;
      // Clamping t to the segment measures distance to the nearest end beyond it, which gives
      // round ends.
      const float t = std::clamp((px * dx + py * dy) / length2, 0.0f, 1.0f);
      const float distance = std::hypot(px - t * dx, py - t * dy);
      // Opacity is full up to half the width less 0.5 and falls to 0 over one pixel; e.g. width 4:
      // distances 1.5, 2 and 2.5 give 1, 0.5 and 0.
      canvas.Blend(x, y, c, std::clamp(width / 2.0f + 0.5f - distance, 0.0f, 1.0f) * opacity);
    }
  }
}

}  // namespace Pictures
