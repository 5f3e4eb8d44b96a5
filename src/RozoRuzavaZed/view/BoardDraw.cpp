/*
 * Draws the board, the cube and the panels into Dovorud's buffer. Squares use the five 2D outlines
 * precomputed in each GameSqrRC, grid lines are projected one by one, and the cube shows the faces
 * meeting at its corner nearest a fixed eye point. Every polygon is a 1-based ring of five points
 * whose fifth repeats the first. DrawCubeFaces works on a copy, filling that copy's projected
 * corners and face rings, so the caller's cube is not changed.
 */
#include "RozoRuzavaZed/view/BoardDraw.h"

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/rules/Colours.h"
#include "RozoRuzavaZed/rules/Diagnostics.h"
#include "RozoRuzavaZed/view/Projection.h"
#include "RozoRuzavaZed/view/Symbols.h"

namespace RozoRuzavaZed {

namespace {

// Edge shadows start this far from the corner, past the corner picture.
constexpr int32_t kCornerShadow = 14;  // the shadow corner picture is 14 x 14

// Corners of each face in outline order; the numbers travel with the cube as it rolls.
// clang-format off
constexpr Arr<Arr<int, 1, 4>, 1, 6> kFaceCorners{{
    Arr<int, 1, 4>{{1, 2, 4, 3}}, Arr<int, 1, 4>{{1, 2, 6, 5}}, Arr<int, 1, 4>{{1, 3, 7, 5}},
    Arr<int, 1, 4>{{2, 4, 8, 6}}, Arr<int, 1, 4>{{3, 4, 8, 7}}, Arr<int, 1, 4>{{5, 6, 8, 7}},
}};
// clang-format on

// The three faces that meet at each corner, in ascending order.
// clang-format off
constexpr Arr<Arr<int, 1, 3>, 1, 8> kFacesAtCorner{{
    Arr<int, 1, 3>{{1, 2, 3}}, Arr<int, 1, 3>{{1, 2, 4}}, Arr<int, 1, 3>{{1, 3, 5}},
    Arr<int, 1, 3>{{1, 4, 5}}, Arr<int, 1, 3>{{2, 3, 6}}, Arr<int, 1, 3>{{2, 4, 6}},
    Arr<int, 1, 3>{{3, 5, 6}}, Arr<int, 1, 3>{{4, 5, 6}},
}};
// clang-format on

const Point3D kEye{0.0f, -1500.0f, 1800.0f};

// Both ends are projected, then the line is shifted by dx, dy screen pixels.
void ProjectedLine(Point3D from, Point3D to, int32_t dx, int32_t dy) {
  const Point2DCard a = Point3DTo2D(from);
  const Point2DCard b = Point3DTo2D(to);
  Dovorud::Line(static_cast<int32_t>(a.x) + dx, static_cast<int32_t>(a.y) + dy, static_cast<int32_t>(b.x) + dx,
                static_cast<int32_t>(b.y) + dy, kGridColour);
}

// A border line is drawn three pixels wide: itself and one pixel to either side.
void GridLine(Point3D from, Point3D to, bool border, int32_t dx, int32_t dy) {
  // Callers pass dx, dy across the line: 1, 0 for lines running front to back and 0, 1 for lines
  // running left to right.
  ProjectedLine(from, to, 0, 0);
  if (border) {
    ProjectedLine(from, to, -dx, -dy);
    ProjectedLine(from, to, dx, dy);
  }
}

// Copies face f's projected corners in outline order and closes the ring. An f outside 1..6 is
// reported and the face is skipped.
bool FillFaceArray(CubeRC& cube, int f) {
  if (f < 1 || f > 6) {
    ReportInvalidCase("FillFaceArray", f);
    return false;
  }
  for (int n = 1; n <= 4; ++n) {
    cube.face[f][n] = cube.pt2D[kFaceCorners[f][n]];
  }
  cube.face[f][5] = cube.face[f][1];
  return true;
}

// Order matters: fill first, then the symbol on the fill, then the outline last so the edges lie
// on top.
void DrawFaceAndRibs(const CubeRC& cube, int f, uint32_t colouredges) {
  Polygon2(cube.face[f], cube.clr[f], false, true);
  if (gSymbols) DrawFaceSymbol(cube, f);
  Polygon2(cube.face[f], colouredges, false, false);
}

}  // namespace

void Polygon2(const Arr<Point2DCard, 1, 5>& array, uint32_t colour, bool thick, bool fill) {
  Arr<uint32_t, 1, 5> xs;
  Arr<uint32_t, 1, 5> ys;
  for (int n = 1; n <= 5; ++n) {
    xs[n] = array[n].x;
    ys[n] = array[n].y;
  }
  Dovorud::Polygon(5, xs.data(), ys.data(), colour, fill);
  // Thick redraws the same ring one pixel right and one pixel down.
  if (thick) {
    for (int n = 1; n <= 5; ++n) {
      ++xs[n];
      ++ys[n];
    }
    Dovorud::Polygon(5, xs.data(), ys.data(), colour, fill);
  }
}

void DrawGrid() {
  // Nine lines each way divide the board into 8 x 8 squares; only the outer lines (i 0 and 8) get
  // the wider border.
  for (int i = 0; i <= 8; ++i) {
    const float x = kBoardLeft + kBoardSize * static_cast<float>(i) / 8.0f;
    GridLine(MakePoint(x, kBoardFront, 0.0f), MakePoint(x, kBoardFront + kBoardSize, 0.0f), i == 0 || i == 8, 1, 0);
  }
  for (int i = 0; i <= 8; ++i) {
    const float y = kBoardFront + kBoardSize * static_cast<float>(i) / 8.0f;
    GridLine(MakePoint(kBoardLeft, y, 0.0f), MakePoint(kBoardLeft + kBoardSize, y, 0.0f), i == 0 || i == 8, 0, 1);
  }
}

void DrawGameSqr(const GameSqrRC& position) {
  if (!position.lock) {
    Polygon2(position.polarr[1], kEmptyColour, false, true);
    Polygon2(position.polarr[5], position.clr, false, true);
    Polygon2(position.polarr[1], kGridColour, false, false);
    if (position.clr != kEmptyColour) {
      Polygon2(position.polarr[5], kGridColour, true, false);
    }
    if (gSymbols) DrawSquareSymbol(position);
    return;
  }
  // A raised tile: outer area darker, front bevel darkest, top the colour, back bevel light.
  const uint32_t base = CLRtoCARD(position.clr);
  for (int k = 1; k <= 4; ++k) {
    // Per ring: outer square (k 1) +14, front bevel (k 2) +21, top (k 3) +0, back bevel (k 4) +7,
    // added to the colour's numeric value.
    const uint32_t shade = static_cast<uint32_t>((k + 1) * 7 % 28);
    Polygon2(position.polarr[k], CARDtoCLR(base + shade), false, true);
  }
  Polygon2(position.polarr[1], kGridColour, false, false);
  if (gSymbols) DrawSquareSymbol(position);
}

void DrawGameFld() {
  // Every square first, then the grid over them all.
  for (const auto& row : gGamefld) {
    for (const GameSqrRC& square : row) {
      DrawGameSqr(square);
    }
  }
  DrawGrid();
}

void DrawCubeFaces(CubeRC cube, uint32_t colouredges) {
  for (int l = 1; l <= 8; ++l) {
    cube.pt2D[l] = Point3DTo2D(cube.pt3D[l]);
  }
  // The three faces meeting at the corner nearest the eye are the ones drawn. An index outside
  // 1..8 is reported and nothing is drawn.
  const int32_t n = ClosestPtIndex(kEye, cube);
  if (n < 1 || n > 8) {
    ReportInvalidCase("DrawCubeFaces", n);
    return;
  }
  for (const int f : kFacesAtCorner[n]) {
    if (FillFaceArray(cube, f)) {
      DrawFaceAndRibs(cube, f, colouredges);
    }
  }
}

// Draws the cube's faces and edges in the empty colour on a copy, erasing the cube from the
// buffer.
void DrawCubeBlack(CubeRC cube) {
  for (uint32_t& c : cube.clr) {
    c = kEmptyColour;
  }
  DrawCubeFaces(cube, kEmptyColour);
}

// Filled box, a shadow corner at top left, shadow along the top and left past the corner, and a
// line bitmap along the bottom and right. The right edge stops one row short because the bottom
// loop already covered (x2, y2).
void DrawShadowRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Dovorud::Rectangle(x1, y1, x2, y2, kEmptyColour, true);
  Dovorud::DrawBitmap(gBMP_cnrshadowtl, x1, y1);
  for (int32_t x = x1; x <= x2; ++x) {
    if (x >= x1 + kCornerShadow) {
      Dovorud::DrawBitmap(gBMP_bdrshadowtop, x, y1);
    }
    Dovorud::DrawBitmap(gBMP_line, x, y2);
  }
  for (int32_t y = y1; y <= y2 - 1; ++y) {
    if (y >= y1 + kCornerShadow) {
      Dovorud::DrawBitmap(gBMP_bdrshadowleft, x1, y);
    }
    Dovorud::DrawBitmap(gBMP_line, x2, y);
  }
}

void DrawGameArea(const CubeRC& cube) {
  DrawGamePanel();
  DrawGrid();
  DrawCubeFaces(cube, kEdgeColour);
  Dovorud::UpdateWindow();
}

void DrawGamePanel() { DrawShadowRect(20, 240, 680, 730); }

void DrawShapesPanel() {
  DrawShadowRect(20, 14, 400, 154);
  // The shapes picture is masked onto the panel at its top-left corner; symbols go over it when
  // gSymbols is set.
  Dovorud::DrawMaskBitmap(gBMP_bmp1, gBMP_bmp1mask, 20, 14);
  if (gSymbols) DrawLegendSymbols(20, 14);
}

void DrawKeyHelpPanel() { DrawShadowRect(420, 14, 680, 154); }

}  // namespace RozoRuzavaZed
