#include "RozoRuzavaZed/view/Symbols.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/rules/Colours.h"
#include "RozoRuzavaZed/view/BlockShapes.h"
#include "RozoRuzavaZed/view/Geometry.h"
#include "RozoRuzavaZed/view/Projection.h"

namespace RozoRuzavaZed {

namespace {

// A cell of a mark, so that a three-cell row spans about two thirds of what it marks: a square's
// 39-unit top, a 60-unit cube face, a legend tile's 16-pixel top. That reads on the back row and
// leaves the colour most of its square.
constexpr float kSquareCell = 9.0f;
constexpr float kFaceCell = 13.0f;
constexpr float kLegendCell = 4.0f;

constexpr uint32_t kDarkInk = 0x000000;
constexpr uint32_t kLightInk = 0xFFFFFF;
// By hue: dark on the light colours, light on blue and purple. Red takes the dark ink, which
// stands out more from it for most eyes and as much as the light one for eyes that see red dark.
constexpr std::array<uint32_t, 7> kInks = {kDarkInk, kDarkInk, kLightInk, kDarkInk, kLightInk, kDarkInk, kDarkInk};

// Each face's corners that give its mark's frame as seen from outside the cube: the corner at
// the mark's lower left, the one along its bottom edge, the one up its left edge. The numbers
// travel with the cube, so the frame turns with the face.
struct FaceFrame {
  int origin;
  int right;
  int up;
};
constexpr Arr<FaceFrame, 1, 6> kFaceFrames{{{{3, 4, 1}, {1, 2, 5}, {3, 1, 7}, {2, 4, 6}, {4, 3, 8}, {5, 6, 7}}}};

// The hue of a base colour, or -1 for any other colour.
int HueOf(uint32_t clr) {
  for (uint32_t hue = 0; hue < kBlockShapes.size(); ++hue) {
    if (CARDtoCLR(hue) == clr) return static_cast<int>(hue);
  }
  return -1;
}

Point3D Along(Point3D from, Point3D step, float times) {
  return {from.x + step.x * times, from.y + step.y * times, from.z + step.z * times};
}

// The way from one point to another, scaled.
Point3D Towards(Point3D from, Point3D to, float scale) {
  return {(to.x - from.x) * scale, (to.y - from.y) * scale, (to.z - from.z) * scale};
}

// The legend is flat: its points are pixels already.
Point2DCard LegendPixel(Point3D p) {
  return {static_cast<uint32_t>(std::lround(p.x)), static_cast<uint32_t>(std::lround(p.y))};
}

// A mark is drawn as one polygon, its outline on the grid of its cells (x along the rows, y down
// the rows), rather than cell by cell. Every shape has one or two rows, and the cells of a row lie
// side by side: the outline goes round the top row's run and the bottom row's.
struct Run {
  int left, right;  // right exclusive
};

constexpr Run RunOf(const BlockShape& shape, int row) {
  Run run{shape.columns, 0};
  int cells = 0;
  for (const ShapeCell& cell : shape.cells) {
    if (cell.row != row) continue;
    ++cells;
    run.left = std::min(run.left, cell.column);
    run.right = std::max(run.right, cell.column + 1);
  }
  // Cells with a gap between them would not make a run.
  return cells == run.right - run.left ? run : Run{0, 0};
}

struct MarkOutline {
  std::array<std::array<int, 2>, 8> corners{};
  std::size_t count = 0;

  // A corner where the runs end alike is no corner.
  constexpr void Add(int x, int y) {
    if (count > 0 && corners[count - 1][0] == x && corners[count - 1][1] == y) return;
    corners[count++] = {x, y};
  }
};

constexpr MarkOutline OutlineOf(const BlockShape& shape) {
  const Run top = RunOf(shape, 0);
  const Run bottom = RunOf(shape, shape.rows - 1);
  MarkOutline outline;
  outline.Add(top.left, 0);
  outline.Add(top.right, 0);
  if (top.left != bottom.left || top.right != bottom.right) {
    outline.Add(top.right, 1);
    outline.Add(bottom.right, 1);
  }
  outline.Add(bottom.right, shape.rows);
  outline.Add(bottom.left, shape.rows);
  if (top.left != bottom.left || top.right != bottom.right) {
    outline.Add(bottom.left, 1);
    outline.Add(top.left, 1);
  }
  return outline;
}

constexpr bool OutlinesFit() {
  for (const BlockShape& shape : kBlockShapes) {
    const Run top = RunOf(shape, 0);
    const Run bottom = RunOf(shape, shape.rows - 1);
    const bool runs = top.right > top.left && bottom.right > bottom.left;
    const bool touching = top.left < bottom.right && bottom.left < top.right;
    if (shape.rows < 1 || shape.rows > 2 || !runs || !touching) return false;
  }
  return true;
}
static_assert(OutlinesFit(), "every shape has one or two rows of cells side by side, the rows touching");

constexpr std::array<MarkOutline, 7> kOutlines = [] {
  std::array<MarkOutline, 7> all{};
  for (std::size_t hue = 0; hue < all.size(); ++hue) all[hue] = OutlineOf(kBlockShapes[hue]);
  return all;
}();

// The mark of a colour on a surface: its cells centred on `centre`, one cell `right` along the
// shape's rows and `up` towards its top row, each corner put on the window by `place`.
template <typename Place>
void DrawMark(uint32_t clr, Point3D centre, Point3D right, Point3D up, Place place) {
  const int hue = HueOf(clr);
  if (hue < 0) return;
  const BlockShape& shape = kBlockShapes[static_cast<std::size_t>(hue)];
  // The straight line is as long as the others are wide.
  if (shape.columns > 3) {
    const float shrink = 3.0f / static_cast<float>(shape.columns);
    right = Along({}, right, shrink);
    up = Along({}, up, shrink);
  }
  const float left = -0.5f * static_cast<float>(shape.columns);
  const float top = 0.5f * static_cast<float>(shape.rows);
  const MarkOutline& outline = kOutlines[static_cast<std::size_t>(hue)];
  std::array<uint32_t, 8> xs{};
  std::array<uint32_t, 8> ys{};
  for (std::size_t n = 0; n < outline.count; ++n) {
    const float s = left + static_cast<float>(outline.corners[n][0]);
    const float t = top - static_cast<float>(outline.corners[n][1]);
    const Point2DCard p = place(Along(Along(centre, right, s), up, t));
    xs[n] = p.x;
    ys[n] = p.y;
  }
  Dovorud::Polygon(static_cast<uint32_t>(outline.count), xs.data(), ys.data(), kInks[static_cast<std::size_t>(hue)],
                   true);
}

}  // namespace

void DrawSquareSymbol(const GameSqrRC& square) {
  const float half = kSquareSize / 2;
  const Point3D centre{square.pt.x + half, square.pt.y + half, square.lock ? kTopHeight : 0.0f};
  DrawMark(square.clr, centre, {kSquareCell, 0, 0}, {0, kSquareCell, 0}, Point3DTo2D);
}

void DrawFaceSymbol(const CubeRC& cube, int f) {
  const FaceFrame& frame = kFaceFrames[f];
  const Point3D origin = cube.pt3D[frame.origin];
  const Point3D right = Towards(origin, cube.pt3D[frame.right], kFaceCell / kSquareSize);
  const Point3D up = Towards(origin, cube.pt3D[frame.up], kFaceCell / kSquareSize);
  const float half = 0.5f * kSquareSize / kFaceCell;  // half a face, in cells
  DrawMark(cube.clr[f], Along(Along(origin, right, half), up, half), right, up, Point3DTo2D);
}

void DrawLegendSymbols(int32_t x, int32_t y) {
  const float half = 0.5f * static_cast<float>(kLegendTile);
  for (std::size_t hue = 0; hue < kBlockShapes.size(); ++hue) {
    const LegendPlace& place = kLegendPlaces[hue];
    for (const auto& [column, row] : kBlockShapes[hue].cells) {
      const Point3D centre{static_cast<float>(x + place.x + column * kLegendTile) + half,
                           static_cast<float>(y + place.y + row * kLegendTile) + half, 0};
      // Pixels grow downward, so the mark's up is a step to smaller y.
      DrawMark(CARDtoCLR(static_cast<uint32_t>(hue)), centre, {kLegendCell, 0, 0}, {0, -kLegendCell, 0}, LegendPixel);
    }
  }
}

}  // namespace RozoRuzavaZed
