// The legend of the seven shapes, each in its colour, as raised tiles like the locked squares
// on the board: the light bevel at the back (top), the dark one at the front (bottom).
#include <array>
#include <vector>

#include "Coverage.h"
#include "Painters.h"
#include "Palette.h"

namespace Pictures {

namespace {

constexpr int kTile = 24;
constexpr int kBevel = 4;

struct ShapeCells {
  Hue hue;
  int columns;
  std::vector<std::array<int, 2>> cells;  // column, row
};

void DrawRow(Canvas& canvas, const std::vector<ShapeCells>& row, int left, int right, int top) {
  int cells = 0;
  for (const ShapeCells& shape : row) {
    cells += shape.columns;
  }
  const int gap = (right - left - cells * kTile) / static_cast<int>(row.size() + 1);
  int x = left + gap;
  for (const ShapeCells& shape : row) {
    for (const auto& [column, line] : shape.cells) {
      RaisedTile(canvas, x + column * kTile, top + line * kTile, kTile, kBevel, shape.hue);
    }
    x += shape.columns * kTile + gap;
  }
}

}  // namespace

void RaisedTile(Canvas& canvas, int x, int y, int size, int bevel, Hue hue) {
  const float s = static_cast<float>(size);
  const float b = static_cast<float>(bevel);
  canvas.FillRect(x, y, size, size, Shade(2, hue));
  Paint(canvas, PolygonShape(size, size, {{0, s}, {s, s}, {s - b, s - b}, {b, s - b}}), x, y, Shade(3, hue));
  Paint(canvas, PolygonShape(size, size, {{0, 0}, {s, 0}, {s - b, b}, {b, b}}), x, y, Shade(1, hue));
  canvas.FillRect(x + bevel, y + bevel, size - 2 * bevel, size - 2 * bevel, Shade(0, hue));
  // The grid grey outline the board gives every square.
  for (int i = 0; i < size; ++i) {
    canvas.Set(x + i, y, kGrid);
    canvas.Set(x + i, y + size - 1, kGrid);
    canvas.Set(x, y + i, kGrid);
    canvas.Set(x + size - 1, y + i, kGrid);
  }
}

Canvas Shapes() {
  Canvas canvas(380, 140, kPanel);
  // The panel's shadow takes the first 13 rows and columns; the tiles keep clear of it.
  constexpr int kLeft = 14;
  constexpr int kRight = 380;
  const std::vector<ShapeCells> upper = {
      {YELLOW, 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
      {CYAN, 4, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
      {PURPLE, 3, {{0, 1}, {1, 1}, {2, 1}, {1, 0}}},
  };
  const std::vector<ShapeCells> lower = {
      {BLUE, 3, {{0, 0}, {0, 1}, {1, 1}, {2, 1}}},
      {ORANGE, 3, {{2, 0}, {0, 1}, {1, 1}, {2, 1}}},
      {RED, 3, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}},
      {GREEN, 3, {{1, 0}, {2, 0}, {0, 1}, {1, 1}}},
  };
  DrawRow(canvas, upper, kLeft, kRight, 23);
  DrawRow(canvas, lower, kLeft, kRight, 23 + 2 * kTile + 12);
  return canvas;
}

}  // namespace Pictures
