// The two full-window pictures. Both share one dark ground; the title adds the logo and a
// faint board with a cube on it, kept low in contrast where buttons, options and the
// highscore table are drawn over it.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Coverage.h"
#include "Painters.h"
#include "Palette.h"
#include "RozoRuzavaZed/Picture.h"
#include "Text.h"

namespace Pictures {

namespace {

constexpr int kWidth = RozoRuzavaZed::PICTURE_WIDTH;
constexpr int kHeight = RozoRuzavaZed::PICTURE_HEIGHT;

// Dark grey with a breath of the blue, lighter around (glowX, glowY).
Canvas Ground(float glowX, float glowY, float glowRadius) {
  Canvas canvas(kWidth, kHeight);
  const Rgb tint = Shade(3, BLUE);
  for (int y = 0; y < kHeight; ++y) {
    const Rgb grey = Mix(kBlack, kDeep, 0.6f + 0.5f * static_cast<float>(y) / kHeight);
    for (int x = 0; x < kWidth; ++x) {
      const float distance = std::hypot(static_cast<float>(x) - glowX, static_cast<float>(y) - glowY) / glowRadius;
      const float glow = std::max(0.0f, 1.0f - distance);
      canvas.Set(x, y, Mix(Mix(grey, tint, 0.16f), kGrid, 0.35f * glow * glow));
    }
  }
  return canvas;
}

// The faint board of the title: eight by eight squares seen from above and in front, with a
// camera tilted down onto it. u runs left to right, v from the front row away, both in
// squares; z is height.
struct Vec {
  float x, y, z;
};

Vec Minus(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Unit(Vec a) {
  const float length = std::sqrt(Dot(a, a));
  return {a.x / length, a.y / length, a.z / length};
}

Point Project(float u, float v, float z) {
  constexpr Vec kEye = {4.0f, -5.0f, 8.5f};
  constexpr Vec kTarget = {4.0f, 4.0f, 0.0f};
  constexpr float kFocal = 900.0f;
  constexpr Point kCentre = {350.0f, 470.0f};
  const Vec forward = Unit(Minus(kTarget, kEye));
  const Vec up = {0.0f, -forward.z, forward.y};  // right is +u, so up = right x forward
  const Vec d = Minus({u, v, z}, kEye);
  const float depth = Dot(d, forward);
  return {kCentre.x + kFocal * d.x / depth, kCentre.y - kFocal * Dot(d, up) / depth};
}

void PaintSquare(Canvas& canvas, int u, int v, Rgb c, float opacity) {
  const float fu = static_cast<float>(u);
  const float fv = static_cast<float>(v);
  PaintPolygon(canvas, {Project(fu, fv, 0), Project(fu + 1, fv, 0), Project(fu + 1, fv + 1, 0), Project(fu, fv + 1, 0)},
               c, opacity);
}

void PaintBoard(Canvas& canvas) {
  constexpr float kGridOpacity = 0.55f;
  for (int v = 0; v < 8; ++v) {
    for (int u = 0; u < 8; ++u) {
      PaintSquare(canvas, u, v, kDeep, 0.45f);
    }
  }
  // A block locked at the right front corner, as a hint of the rules.
  for (const auto& [u, v] : std::array<std::array<int, 2>, 4>{{{5, 0}, {6, 0}, {6, 1}, {7, 1}}}) {
    PaintSquare(canvas, u, v, Shade(2, GREEN), 0.22f);
  }
  for (int i = 0; i <= 8; ++i) {
    const float f = static_cast<float>(i);
    PaintLine(canvas, Project(f, 0, 0), Project(f, 8, 0), 1.2f, kGrid, kGridOpacity);
    PaintLine(canvas, Project(0, f, 0), Project(8, f, 0), 1.2f, kGrid, kGridOpacity);
  }
}

// The cube on the board, seen from the front left like the one in play.
void PaintCube(Canvas& canvas, float u, float v) {
  const auto at = [u, v](float du, float dv, float z) { return Project(u + du, v + dv, z); };
  constexpr float kOpacity = 0.55f;
  PaintPolygon(canvas, {at(0, 0, 0), at(1, 0, 0), at(1, 0, 1), at(0, 0, 1)}, Shade(2, RED), kOpacity);
  PaintPolygon(canvas, {at(1, 0, 0), at(1, 1, 0), at(1, 1, 1), at(1, 0, 1)}, Shade(3, CYAN), kOpacity);
  PaintPolygon(canvas, {at(0, 0, 1), at(1, 0, 1), at(1, 1, 1), at(0, 1, 1)}, Shade(2, YELLOW), kOpacity);
  const std::array<std::array<Point, 2>, 9> edges = {{{at(0, 0, 0), at(1, 0, 0)},
                                                      {at(1, 0, 0), at(1, 1, 0)},
                                                      {at(0, 0, 0), at(0, 0, 1)},
                                                      {at(1, 0, 0), at(1, 0, 1)},
                                                      {at(1, 1, 0), at(1, 1, 1)},
                                                      {at(0, 0, 1), at(1, 0, 1)},
                                                      {at(1, 0, 1), at(1, 1, 1)},
                                                      {at(1, 1, 1), at(0, 1, 1)},
                                                      {at(0, 1, 1), at(0, 0, 1)}}};
  for (const auto& [from, to] : edges) {
    PaintLine(canvas, from, to, 1.5f, kEdge, kOpacity);
  }
}

// "ZANDoPLEX", one colour per letter, raised off the ground with a dark outline.
void PaintLogo(Canvas& canvas) {
  const std::string name = "ZANDoPLEX";
  constexpr std::array<Hue, 9> kHues = {RED, ORANGE, YELLOW, GREEN, CYAN, BLUE, PURPLE, RED, ORANGE};
  constexpr int kGap = 5;
  constexpr int kDepth = 6;
  constexpr int kBaseline = 170;
  const int size = FittingSize(Face::SANS_BOLD, name, 560, 400);
  std::vector<Ink> letters;
  int total = -kGap;
  for (const char letter : name) {
    letters.push_back(RenderText(Face::SANS_BOLD, size, std::string(1, letter)));
    total += letters.back().shape.width + kGap;
  }
  int x = (kWidth - total - kDepth) / 2;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const Coverage& shape = letters[i].shape;
    const int y = kBaseline - letters[i].rise;
    const Hue hue = kHues[i];
    Paint(canvas, Grow(shape, 3), x - 3 + kDepth, y - 3 + kDepth, kBlack);
    for (int step = kDepth; step >= 1; --step) {
      Paint(canvas, Grow(shape, 1), x - 1 + step, y - 1 + step, Mix(Shade(3, hue), kBlack, 0.3f));
    }
    Paint(canvas, Grow(shape, 2), x - 2, y - 2, kDeep);
    PaintGradient(canvas, shape, x, y, Shade(1, hue), Shade(2, hue));
    x += shape.width + kGap;
  }
}

// The seven colours as a row of tiles under the name.
void PaintColourRow(Canvas& canvas) {
  constexpr std::array<Hue, 7> kHues = {YELLOW, CYAN, BLUE, ORANGE, PURPLE, RED, GREEN};
  constexpr int kTile = 18;
  constexpr int kGap = 6;
  int x = (kWidth - 7 * kTile - 6 * kGap) / 2;
  for (const Hue hue : kHues) {
    RaisedTile(canvas, x, 198, kTile, 3, hue);
    x += kTile + kGap;
  }
}

Canvas PaintTitle() {
  Canvas canvas = Ground(350.0f, 130.0f, 420.0f);
  PaintBoard(canvas);
  PaintCube(canvas, 1.0f, 0.0f);
  PaintLogo(canvas);
  PaintColourRow(canvas);
  return canvas;
}

// The play ground, with the seven colours as a quiet strip under the board's panel.
Canvas PaintPlayBackground() {
  Canvas canvas = Ground(350.0f, 84.0f, 520.0f);
  constexpr std::array<Hue, 7> kHues = {YELLOW, CYAN, BLUE, ORANGE, PURPLE, RED, GREEN};
  constexpr int kLeft = 19;
  constexpr int kSpan = 661;
  for (int i = 0; i < 7; ++i) {
    const int x0 = kLeft + kSpan * i / 7;
    const int x1 = kLeft + kSpan * (i + 1) / 7;
    for (int x = x0 + 1; x < x1 - 1; ++x) {
      for (int y = 737; y < 740; ++y) {
        canvas.Blend(x, y, Shade(2, kHues[static_cast<std::size_t>(i)]), 0.45f);
      }
    }
  }
  return canvas;
}

}  // namespace

const Canvas& TitleScreen() {
  static const Canvas title = PaintTitle();
  return title;
}

const Canvas& PlayBackground() {
  static const Canvas background = PaintPlayBackground();
  return background;
}

// Full-window pictures are drawn at (1, 1), one pixel in from the window's corner.
Canvas Behind(const Canvas& backdrop, int windowX, int windowY, int width, int height) {
  Canvas part(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int bx = windowX + x - 1;
      const int by = windowY + y - 1;
      part.Set(x, y, backdrop.Inside(bx, by) ? backdrop.At(bx, by) : kBlack);
    }
  }
  return part;
}

}  // namespace Pictures
