// The seven colours' block shapes as the player sees them: in the legend at the top left of the
// play screen, and as each colour's mark when symbols are on. The picture generator draws the
// legend from this header too, so the marks land on its tiles.
#pragma once

#include <array>
#include <cstddef>

namespace RozoRuzavaZed {

struct ShapeCell {
  int column;
  int row;  // 0 at the top: the board's far side, a face's upper edge
};

struct BlockShape {
  int columns;
  int rows;
  std::array<ShapeCell, 4> cells;
};

// By hue, in the colour table's order.
constexpr std::array<BlockShape, 7> kBlockShapes = {{
    {2, 2, {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}},  // yellow: a 2 x 2 square
    {4, 1, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}},  // cyan: a straight line
    {3, 2, {{{0, 0}, {0, 1}, {1, 1}, {2, 1}}}},  // blue: J
    {3, 2, {{{2, 0}, {0, 1}, {1, 1}, {2, 1}}}},  // orange: L
    {3, 2, {{{1, 0}, {0, 1}, {1, 1}, {2, 1}}}},  // purple: T
    {3, 2, {{{0, 0}, {1, 0}, {1, 1}, {2, 1}}}},  // red: Z
    {3, 2, {{{1, 0}, {2, 0}, {0, 1}, {1, 1}}}},  // green: S
}};

// The legend picture: the shapes as tiles of kLegendTile pixels in two rows, each row spread
// evenly right of the panel's shadow and standing on the bottom of a band two tiles high.
constexpr int kLegendWidth = 380;
constexpr int kLegendHeight = 140;
constexpr int kLegendTile = 24;
constexpr int kLegendBevel = 4;  // the light and dark edges around a tile's top

struct LegendPlace {
  int x;  // the shape's top-left cell in the picture
  int y;
};

namespace legend_layout {

constexpr int kLeft = 14;  // the panel's shadow takes the first 13 columns
constexpr std::array<int, 2> kBandTops = {23, 23 + 2 * kLegendTile + 12};
constexpr std::array<std::array<int, 4>, 2> kRows = {{{0, 1, 4, -1}, {2, 3, 5, 6}}};  // hues, -1 for none

constexpr std::array<LegendPlace, 7> Places() {
  std::array<LegendPlace, 7> places{};
  for (std::size_t band = 0; band < kRows.size(); ++band) {
    int shapes = 0;
    int columns = 0;
    for (const int hue : kRows[band]) {
      if (hue < 0) continue;
      ++shapes;
      columns += kBlockShapes[static_cast<std::size_t>(hue)].columns;
    }
    const int gap = (kLegendWidth - kLeft - columns * kLegendTile) / (shapes + 1);
    int x = kLeft + gap;
    for (const int hue : kRows[band]) {
      if (hue < 0) continue;
      const BlockShape& shape = kBlockShapes[static_cast<std::size_t>(hue)];
      places[static_cast<std::size_t>(hue)] = {x, kBandTops[band] + (2 - shape.rows) * kLegendTile};
      x += shape.columns * kLegendTile + gap;
    }
  }
  return places;
}

}  // namespace legend_layout

// By hue, as kBlockShapes.
constexpr std::array<LegendPlace, 7> kLegendPlaces = legend_layout::Places();

}  // namespace RozoRuzavaZed
