// Coverage maps: how much of each pixel a shape covers, 0..1. Painters build shapes as
// coverage and then colour them onto a canvas, which gives smooth edges everywhere.
#pragma once

#include <functional>
#include <vector>

#include "Canvas.h"

namespace Pictures {

struct Coverage {
  int width = 0;
  int height = 0;
  std::vector<float> alpha;

  Coverage() = default;
  Coverage(int w, int h)
      : width(w), height(h), alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0f) {}

  float At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
      return 0.0f;
    }
    return alpha[Index(x, y)];
  }
  void Set(int x, int y, float a) { alpha[Index(x, y)] = a; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

struct Point {
  float x = 0, y = 0;
};

// Any shape, given by a test of whether a point (in pixels) lies inside it; sampled 4 x 4 per
// pixel like the shapes below.
Coverage ShapeOf(int width, int height, const std::function<bool(float, float)>& inside);

// A convex or concave polygon, sampled 4 x 4 per pixel.
Coverage PolygonShape(int width, int height, const std::vector<Point>& corners);
Coverage RoundedRect(int width, int height, float radius);

// Coverage grown by `radius` pixels in every direction, for outlines and halos.
Coverage Grow(const Coverage& shape, int radius);
// Full coverage where the shape covers at least `level`, none elsewhere.
Coverage Threshold(const Coverage& shape, float level);

// Colours a shape onto the canvas with its top-left corner at (x, y).
void Paint(Canvas& canvas, const Coverage& shape, int x, int y, Rgb c);
// The same with a colour running from `top` on the shape's first row to `bottom` on its last.
void PaintGradient(Canvas& canvas, const Coverage& shape, int x, int y, Rgb top, Rgb bottom);

// Shapes painted straight onto a large canvas, sampling only the box around them.
void PaintPolygon(Canvas& canvas, const std::vector<Point>& corners, Rgb c, float opacity);
void PaintLine(Canvas& canvas, Point from, Point to, float width, Rgb c, float opacity);

}  // namespace Pictures
