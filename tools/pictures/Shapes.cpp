// The legend of the seven shapes, each in its colour, as raised tiles like the locked squares
// on the board: the light bevel at the back (top), the dark one at the front (bottom).
#include <cstddef>

#include "Coverage.h"
#include "Painters.h"
#include "Palette.h"
#include "RozoRuzavaZed/view/BlockShapes.h"

namespace Pictures {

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
  using RozoRuzavaZed::kBlockShapes;
  using RozoRuzavaZed::kLegendPlaces;
  using RozoRuzavaZed::kLegendTile;
  Canvas canvas(RozoRuzavaZed::kLegendWidth, RozoRuzavaZed::kLegendHeight, kPanel);
  for (std::size_t hue = 0; hue < kBlockShapes.size(); ++hue) {
    for (const auto& [column, row] : kBlockShapes[hue].cells) {
      RaisedTile(canvas, kLegendPlaces[hue].x + column * kLegendTile, kLegendPlaces[hue].y + row * kLegendTile,
                 kLegendTile, RozoRuzavaZed::kLegendBevel, static_cast<Hue>(hue));
    }
  }
  return canvas;
}

}  // namespace Pictures
