#include "Icon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Coverage.h"
#include "Palette.h"
#include "Png.h"

namespace Pictures {

namespace {

// The icon is drawn on a square of this many units, the SVG's view box.
constexpr float kUnits = 256.0f;

struct IconShape {
  enum Kind { BOX, POLYGON, LINE };
  Kind kind;
  std::vector<Point> points;  // BOX: top-left and bottom-right; POLYGON: corners; LINE: both ends
  float size;                 // BOX: corner radius; LINE: width, with round ends
  Rgb colour;
};

// The cube stands on a dark tile with the board's grid grey around it, showing its front,
// top and left faces in three of the game's colours with the light edges of the cube in play.
std::vector<IconShape> IconShapes() {
  constexpr float kSide = 104.0f;
  constexpr Point kDepth = {-44.0f, -36.0f};  // from a front corner to the one behind it
  constexpr Point kFront = {98.0f, 98.0f};    // top-left corner of the front face
  const auto front = [&](float dx, float dy) { return Point{kFront.x + dx, kFront.y + dy}; };
  const auto back = [&](float dx, float dy) { return Point{kFront.x + dx + kDepth.x, kFront.y + dy + kDepth.y}; };
  const Point f0 = front(0, 0), f1 = front(kSide, 0), f2 = front(kSide, kSide), f3 = front(0, kSide);
  const Point b0 = back(0, 0), b1 = back(kSide, 0), b3 = back(0, kSide);
  constexpr float kEdgeWidth = 5.0f;

  std::vector<IconShape> shapes = {
      {IconShape::BOX, {{12, 12}, {244, 244}}, 40, kGrid},
      {IconShape::BOX, {{19, 19}, {237, 237}}, 33, kPanel},
      {IconShape::POLYGON, {f0, f1, b1, b0}, 0, Shade(0, ORANGE)},
      {IconShape::POLYGON, {f0, f3, b3, b0}, 0, Shade(0, RED)},
      {IconShape::POLYGON, {f0, f1, f2, f3}, 0, Shade(0, BLUE)},
  };
  for (const auto& [from, to] : std::vector<std::pair<Point, Point>>{
           {f0, f1}, {f1, f2}, {f2, f3}, {f3, f0}, {f0, b0}, {f1, b1}, {f3, b3}, {b0, b1}, {b0, b3}}) {
    shapes.push_back({IconShape::LINE, {from, to}, kEdgeWidth, kEdge});
  }
  return shapes;
}

bool InsideBox(const IconShape& box, float x, float y) {
  const Point a = box.points[0];
  const Point b = box.points[1];
  const float r = box.size;
  const float dx = std::max({a.x + r - x, x - (b.x - r), 0.0f});
  const float dy = std::max({a.y + r - y, y - (b.y - r), 0.0f});
  return x >= a.x && x <= b.x && y >= a.y && y <= b.y && dx * dx + dy * dy <= r * r;
}

bool InsideLine(const IconShape& line, float x, float y) {
  const Point a = line.points[0];
  const Point b = line.points[1];
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(x - a.x - t * dx, y - a.y - t * dy) <= line.size / 2.0f;
}

// How much of each of the size x size pixels the shape covers.
Coverage Cover(const IconShape& shape, int size) {
  const float scale = static_cast<float>(size) / kUnits;
  if (shape.kind == IconShape::POLYGON) {
    std::vector<Point> corners;
    for (const Point& p : shape.points) corners.push_back({p.x * scale, p.y * scale});
    return PolygonShape(size, size, corners);
  }
  return ShapeOf(size, size, [&shape, scale](float x, float y) {
    return shape.kind == IconShape::BOX ? InsideBox(shape, x / scale, y / scale)
                                        : InsideLine(shape, x / scale, y / scale);
  });
}

// The shapes laid over each other on a clear ground, as red, green, blue and opacity bytes.
std::vector<uint8_t> Render(const std::vector<IconShape>& shapes, int size) {
  const std::size_t count = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
  // Colour weighted by opacity, so that laying a shape over is one mix per channel.
  std::vector<std::array<float, 4>> pixels(count, {0, 0, 0, 0});
  for (const IconShape& shape : shapes) {
    const Coverage cover = Cover(shape, size);
    const std::array<float, 4> colour = {static_cast<float>(shape.colour.r), static_cast<float>(shape.colour.g),
                                         static_cast<float>(shape.colour.b), 255.0f};
    for (std::size_t i = 0; i < count; ++i) {
      const float a = cover.alpha[i];
      for (std::size_t c = 0; c < 4; ++c) pixels[i][c] = colour[c] * a + pixels[i][c] * (1.0f - a);
    }
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(4 * count);
  for (const auto& [r, g, b, a] : pixels) {
    const float unweight = a > 0.0f ? 255.0f / a : 0.0f;
    for (const float channel : {r * unweight, g * unweight, b * unweight, a}) {
      bytes.push_back(static_cast<uint8_t>(std::clamp(std::lround(channel), 0L, 255L)));
    }
  }
  return bytes;
}

std::string Hex(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

std::string Number(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::string Svg(const std::vector<IconShape>& shapes) {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
  for (const IconShape& shape : shapes) {
    const Point a = shape.points[0];
    if (shape.kind == IconShape::BOX) {
      const Point b = shape.points[1];
      svg += "  <rect x=\"" + Number(a.x) + "\" y=\"" + Number(a.y) + "\" width=\"" + Number(b.x - a.x) +
             "\" height=\"" + Number(b.y - a.y) + "\" rx=\"" + Number(shape.size) + "\" fill=\"" + Hex(shape.colour) +
             "\"/>\n";
    } else if (shape.kind == IconShape::POLYGON) {
      std::string points;
      for (const Point& p : shape.points) points += (points.empty() ? "" : " ") + Number(p.x) + "," + Number(p.y);
      svg += "  <polygon points=\"" + points + "\" fill=\"" + Hex(shape.colour) + "\"/>\n";
    } else {
      const Point b = shape.points[1];
      svg += "  <line x1=\"" + Number(a.x) + "\" y1=\"" + Number(a.y) + "\" x2=\"" + Number(b.x) + "\" y2=\"" +
             Number(b.y) + "\" stroke=\"" + Hex(shape.colour) + "\" stroke-width=\"" + Number(shape.size) +
             "\" stroke-linecap=\"round\"/>\n";
    }
  }
  return svg + "</svg>\n";
}

}  // namespace

bool WriteIcons(const std::filesystem::path& folder) {
  const std::vector<IconShape> shapes = IconShapes();
  const std::filesystem::path theme = folder / "hicolor";
  std::error_code error;
  bool written = true;
  for (const int size : kIconSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path apps = theme / name / "apps";
    std::filesystem::create_directories(apps, error);
    written = SavePng((apps / "zandoplex.png").string(), size, size, Render(shapes, size)) && written;
  }
  const std::filesystem::path scalable = theme / "scalable" / "apps";
  std::filesystem::create_directories(scalable, error);
  std::ofstream svg(scalable / "zandoplex.svg", std::ios::trunc);
  svg << Svg(shapes);
  return static_cast<bool>(svg.flush()) && written;
}

}  // namespace Pictures
