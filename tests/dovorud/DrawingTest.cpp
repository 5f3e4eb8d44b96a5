/*
 * Tests the Dovorud drawing calls and how finished frames reach the window, on the CanvasTest
 * fixture's buffer. Most checks read back the set of pixels in one colour with PixelsOf, so cases
 * that share a buffer first clear it with a filled black rectangle over all of it. Line is held to
 * RoundedLine, a separate statement of its rounding rule. The hand-over tests switch buffering on
 * and off and compare what the platform was given, counted by platform.Frames and read by
 * ShownFrame, with Snapshot of the buffer. WindowCopy stands for the window's side and takes
 * changed boxes through TakeFrameChanges.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "Canvas.h"

namespace {

// The top byte is zero because drawing drops that byte, as the colour test below shows, so
// ReadPixel and PixelsOf see INK exactly as written.
constexpr uint32_t INK = 0x00336699;

using LineTest = CanvasTest;

// End points of a line; both are included in what is drawn.
struct Segment {
  int32_t x0, y0, x1, y1;
};

// For {2,1,3,7}, dy is 6 and dx is 1, so the line is steep and needs 7 pixels, one on each row
// from 1 to 7.
TEST_F(LineTest, SetsBothEndsAndOnePixelPerStepTheSameInEitherDirection) {
  const Segment segments[] = {{10, 5, 10, 5}, {3, 8, 20, 8}, {20, 8, 3, 8},  {0, 0, 29, 29}, {2, 1, 3, 7},
                              {35, 2, 4, 9},  {7, 25, 9, 0}, {0, 29, 39, 0}, {5, 5, 6, 6},   {1, 10, 30, 13}};
  for (const Segment& s : segments) {
    SCOPED_TRACE(::testing::Message() << "(" << s.x0 << "," << s.y0 << ")-(" << s.x1 << "," << s.y1 << ")");
    // Clears the whole buffer, since PixelsOf would also collect ink left by the previous segment
    // or direction.
    Dovorud::Rectangle(0, 0, WIDTH - 1, HEIGHT - 1, 0, true);
    Dovorud::Line(s.x0, s.y0, s.x1, s.y1, INK);
    const Pixels forward = PixelsOf(INK);
    Dovorud::Rectangle(0, 0, WIDTH - 1, HEIGHT - 1, 0, true);
    Dovorud::Line(s.x1, s.y1, s.x0, s.y0, INK);
    EXPECT_EQ(PixelsOf(INK), forward);

    EXPECT_TRUE(forward.count({s.x0, s.y0}));
    EXPECT_TRUE(forward.count({s.x1, s.y1}));
    // A tie, as in {0,0,29,29}, is not steep, so the walk goes along x.
    const bool steep = std::abs(s.y1 - s.y0) > std::abs(s.x1 - s.x0);
    // Steps along the longer axis; a single point such as {10,5,10,5} has 0 steps and so one
    // pixel.
    const int32_t steps = std::max(std::abs(s.x1 - s.x0), std::abs(s.y1 - s.y0));
    // ASSERT stops the test at a wrong count instead of going on to the per-pixel checks.
    ASSERT_EQ(forward.size(), static_cast<size_t>(steps + 1));
    // Major coordinates seen; as many of them as pixels means no step of the walk holds two
    // pixels.
    std::set<int32_t> major;
    for (const auto& [x, y] : forward) {
      major.insert(steep ? y : x);
      // Within half a pixel of the true line, along the minor axis.
      const double t = steps == 0 ? 0.0 : double((steep ? y - s.y0 : x - s.x0)) / (steep ? s.y1 - s.y0 : s.x1 - s.x0);
      // The true minor coordinate at fraction t of the way along the major axis; t is 0 for a
      // single point, whose span is zero.
      const double ideal = steep ? s.x0 + t * (s.x1 - s.x0) : s.y0 + t * (s.y1 - s.y0);
      EXPECT_LE(std::abs((steep ? x : y) - ideal), 0.5);
    }
    EXPECT_EQ(major.size(), forward.size());
  }
}

// The rule itself: walked from the end with the smaller major coordinate, step t lands on the
// true minor coordinate rounded to the nearest pixel, halves toward the larger.
Pixels RoundedLine(const Segment& s, int32_t width, int32_t height) {
  // Works in 64 bits because a difference such as INT32_MAX minus INT32_MIN does not fit in 32.
  const bool steep = std::abs(int64_t{s.y1} - s.y0) > std::abs(int64_t{s.x1} - s.x0);
  int64_t ua = steep ? s.y0 : s.x0, va = steep ? s.x0 : s.y0;
  int64_t ub = steep ? s.y1 : s.x1, vb = steep ? s.x1 : s.y1;
  // Walking from the smaller major end makes a half round toward the larger minor value whichever
  // way the line was given, so {0,0,4,1} and {4,1,0,0} give the same pixels.
  if (ub < ua) {
    std::swap(ua, ub);
    std::swap(va, vb);
  }
  Pixels pixels;
  // Only steps on the buffer can set a pixel.
  for (int64_t u = std::max<int64_t>(ua, 0); u <= std::min<int64_t>(ub, std::max(width, height)); ++u) {
    const int64_t du = ub - ua;
    // v is va plus (u − ua)(vb − va)/du rounded half up, done exactly as floor((2(u − ua)(vb − va)
    // + du) / 2du). For {0,0,4,1} at u = 2 that is floor(8/8) = 1, so the 0.5 tie goes to row 1;
    // at u = 1 it is floor(6/8) = 0. For lines near the 32-bit extremes the product passes 64
    // bits, hence __int128.
    const __int128 numerator = static_cast<__int128>(2 * (u - ua)) * (vb - va) + du;
    const __int128 twice = 2 * du;
    // Integer division truncates toward zero, so a negative numerator is rounded down by hand: −3
    // over 8 gives −((3 + 7) / 8) = −1.
    const __int128 floor = numerator >= 0 ? numerator / twice : -((-numerator + twice - 1) / twice);
    // A segment that is a single point keeps its own minor coordinate.
    const int64_t v = du == 0 ? va : va + static_cast<int64_t>(floor);
    const int64_t x = steep ? v : u, y = steep ? u : v;
    // Clipping comes after the rounding, so the pixels that show are the ones the whole line would
    // have.
    if (x >= 0 && y >= 0 && x < width && y < height) pixels.insert({static_cast<int32_t>(x), static_cast<int32_t>(y)});
  }
  return pixels;
}

// Compares the drawn pixels exactly with RoundedLine, for the listed ties and extremes and for
// random segments.
TEST_F(LineTest, EachStepIsTheTrueLineRoundedHalvesUpward) {
  // Ties on both axes and both slopes, then lines of every slope inside, across and far beyond
  // the buffer, where drawing starts part-way along the line.
  std::vector<Segment> segments = {{0, 0, 4, 1},
                                   {4, 1, 0, 0},
                                   {0, 0, 1, 4},
                                   {2, 9, 6, 8},
                                   {9, 2, 8, 6},
                                   {0, 0, 6, 3},
                                   {-3, 17, 39, 3},
                                   {-1000003, -7, 1000, 20},
                                   {5, -999999, 30, 999999},
                                   {39, 29, -2000000, -1999999}};
  // A fixed seed gives the same random segments on every run, so a failure repeats with its traced
  // end points.
  std::mt19937 random(12);
  // The ranges start left of and above the buffer, so many random segments are clipped before they
  // reach it.
  std::uniform_int_distribution<int32_t> x(-50, 90), y(-40, 70);
  for (int i = 0; i < 300; ++i) segments.push_back({x(random), y(random), x(random), y(random)});
  for (const Segment& s : segments) {
    SCOPED_TRACE(::testing::Message() << "(" << s.x0 << "," << s.y0 << ")-(" << s.x1 << "," << s.y1 << ")");
    Dovorud::Rectangle(0, 0, WIDTH - 1, HEIGHT - 1, 0, true);
    Dovorud::Line(s.x0, s.y0, s.x1, s.y1, INK);
    EXPECT_EQ(PixelsOf(INK), RoundedLine(s, WIDTH, HEIGHT));
  }
}

// Drawn right to left, yet the whole row from x 3 to 20 is set, 18 pixels.
TEST_F(LineTest, HorizontalLineCoversItsRowBothEndsIncluded) {
  Dovorud::Line(20, 8, 3, 8, INK);
  EXPECT_EQ(PixelsOf(INK), BoxPixels(3, 8, 20, 8));
}

// A span such as INT32_MIN to INT32_MAX, 2^32 − 1 steps, must clip without overflowing; the lines
// wholly above or right of the buffer set nothing, so only rows 4 and 6 show ink.
TEST_F(LineTest, IsClippedAtTheBufferEdgesWhateverItsLength) {
  Dovorud::Line(-100, 4, 100, 4, INK);
  Dovorud::Line(INT32_MIN, 6, INT32_MAX, 6, INK);
  Dovorud::Line(12, INT32_MIN, 12, -1, INK);
  Dovorud::Line(WIDTH, 0, WIDTH + 50, HEIGHT - 1, INK);
  Pixels expected = BoxPixels(0, 4, WIDTH - 1, 4);
  expected.merge(BoxPixels(0, 6, WIDTH - 1, 6));
  EXPECT_EQ(PixelsOf(INK), expected);

  // From corner to corner of the 32-bit range the spans are equal, so every step moves one on both
  // axes and the pixels on the buffer are those with x equal to y, one per row.
  Dovorud::Line(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0x00FF0000);
  const Pixels diagonal = PixelsOf(0x00FF0000);
  EXPECT_EQ(diagonal.size(), static_cast<size_t>(HEIGHT));
  for (const auto& [x, y] : diagonal) EXPECT_EQ(x, y);
}

using RectangleTest = CanvasTest;

// A frame over {10,2,12,20} is 3 columns by 19 rows, 57 pixels less its 1 by 17 inside, so 40; a
// one-row frame such as {2,3,9,3} has no inside and keeps all 8.
TEST_F(RectangleTest, FillsOrFramesTheInclusiveBoxWithCornersInEitherOrder) {
  struct Case {
    int32_t x0, y0, x1, y1;
    bool fill;
    size_t count;
  };
  const Case cases[] = {{5, 5, 1, 1, true, 25},  {1, 1, 5, 5, true, 25},    {5, 1, 1, 5, false, 16},
                        {1, 5, 5, 1, false, 16}, {7, 7, 7, 7, true, 1},     {7, 7, 7, 7, false, 1},
                        {2, 3, 9, 3, false, 8},  {10, 2, 12, 20, false, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x0 << "," << c.y0 << "," << c.x1 << "," << c.y1 << " fill " << c.fill);
    Dovorud::Rectangle(0, 0, WIDTH - 1, HEIGHT - 1, 0, true);
    Dovorud::Rectangle(c.x0, c.y0, c.x1, c.y1, INK, c.fill);
    const Pixels drawn = PixelsOf(INK);
    const int32_t left = std::min(c.x0, c.x1), right = std::max(c.x0, c.x1);
    const int32_t top = std::min(c.y0, c.y1), bottom = std::max(c.y0, c.y1);
    EXPECT_EQ(drawn.size(), c.count);
    // With the count checked above, this also rules out ink outside the box.
    for (const auto& [x, y] : BoxPixels(left, top, right, bottom)) {
      const bool border = x == left || x == right || y == top || y == bottom;
      EXPECT_EQ(drawn.count({x, y}) == 1, c.fill || border) << x << "," << y;
    }
  }
}

TEST_F(RectangleTest, IsClippedAtTheBufferEdges) {
  Dovorud::Rectangle(-3, -3, 2, 2, INK, true);
  EXPECT_EQ(PixelsOf(INK), BoxPixels(0, 0, 2, 2));

  Dovorud::Rectangle(0, 0, WIDTH - 1, HEIGHT - 1, 0, true);
  Dovorud::Rectangle(WIDTH - 3, -5, WIDTH + 5, 4, INK, false);
  // Only the frame's left column and bottom row lie on the buffer.
  Pixels expected = BoxPixels(WIDTH - 3, 0, WIDTH - 3, 4);
  expected.merge(BoxPixels(WIDTH - 3, 4, WIDTH - 1, 4));
  EXPECT_EQ(PixelsOf(INK), expected);

  // The box spans the whole 32-bit range and must cover every pixel without its width overflowing.
  Dovorud::Rectangle(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, INK, true);
  EXPECT_EQ(PixelsOf(INK).size(), static_cast<size_t>(WIDTH * HEIGHT));
}

// Three different top bytes on a line, a filled box and a filled triangle all read back as
// 0x00123456; (31,24) lies inside the triangle, whose edge from (30,20) to (35,25) is at x 34 on
// row 24.
TEST_F(RectangleTest, ColourTopByteIsDroppedByLinesRectanglesAndPolygons) {
  const uint32_t x[] = {30, 35, 30};
  const uint32_t y[] = {20, 25, 28};
  Dovorud::Line(0, 0, 10, 0, 0xAB123456);
  Dovorud::Rectangle(0, 2, 10, 4, 0xFF123456, true);
  Dovorud::Polygon(3, x, y, 0x01123456, true);
  EXPECT_EQ(Dovorud::ReadPixel(5, 0), 0x00123456u);
  EXPECT_EQ(Dovorud::ReadPixel(5, 3), 0x00123456u);
  EXPECT_EQ(Dovorud::ReadPixel(31, 24), 0x00123456u);
}

using PolygonTest = CanvasTest;

// A count of zero draws nothing from the arrays and hands no frame to the window.
TEST_F(PolygonTest, NothingForNoPoints) {
  const uint32_t x[] = {1, 20, 1};
  const uint32_t y[] = {1, 1, 20};
  Dovorud::Polygon(0, x, y, INK, true);
  EXPECT_TRUE(PixelsOf(INK).empty());
  EXPECT_EQ(platform.Frames(), 0u);
}

// A filled outline includes its own edges: 12 columns by 8 rows.
TEST_F(PolygonTest, FilledRectangleOutlineCoversItsBoxExactly) {
  const uint32_t x[] = {4, 15, 15, 4};
  const uint32_t y[] = {3, 3, 10, 10};
  Dovorud::Polygon(4, x, y, INK, true);
  EXPECT_EQ(PixelsOf(INK), BoxPixels(4, 3, 15, 10));
}

TEST_F(PolygonTest, OutlineOnlyLeavesTheInsideAlone) {
  const uint32_t x[] = {4, 15, 15, 4};
  const uint32_t y[] = {3, 3, 10, 10};
  Dovorud::Polygon(4, x, y, INK, false);
  Pixels frame = BoxPixels(4, 3, 15, 10);
  // The expected frame is the box less its inside, columns 5 to 14 of rows 4 to 9.
  for (const auto& p : BoxPixels(5, 4, 14, 9)) frame.erase(p);
  EXPECT_EQ(PixelsOf(INK), frame);
}

TEST_F(PolygonTest, TriangleFillStaysInsideItsOutlineAndClosesIt) {
  const uint32_t x[] = {2, 30, 2};
  const uint32_t y[] = {2, 2, 26};
  Dovorud::Polygon(3, x, y, INK, true);
  const Pixels filled = PixelsOf(INK);
  for (const auto& [px, py] : filled) {
    // Inside the half-plane of the slanted edge, give or take the outline's half pixel.
    EXPECT_LE(24.0 * (px - 2) + 28.0 * (py - 2), 24.0 * 28.0 + 28.0) << px << "," << py;
  }
  EXPECT_TRUE(filled.count({10, 10}));
  EXPECT_TRUE(filled.count({2, 26}));
  // (25,20) gives 24 × 23 + 28 × 18 = 1056, well past 672, so it lies outside; (2,26) is a corner
  // and (10,10) is well inside.
  EXPECT_FALSE(filled.count({25, 20}));
  // The closing edge from the last point back to the first.
  EXPECT_EQ(PixelsOf(INK).count({2, 14}), 1u);
}

TEST_F(PolygonTest, SelfCrossingOutlineFillsSolidByWinding) {
  // A five-pointed star drawn in one stroke: its centre is wound round twice.
  const uint32_t x[] = {20, 27, 8, 32, 13};
  const uint32_t y[] = {1, 27, 10, 10, 27};
  Dovorud::Polygon(5, x, y, INK, true);
  // The star's centre, wound round twice, must be ink.
  EXPECT_EQ(Dovorud::ReadPixel(20, 14), INK);
  EXPECT_EQ(Dovorud::ReadPixel(20, 18), INK);

  Dovorud::Rectangle(0, 0, WIDTH - 1, HEIGHT - 1, 0, true);
  Dovorud::Polygon(5, x, y, INK, false);
  // Without fill the centre keeps the cleared colour.
  EXPECT_EQ(Dovorud::ReadPixel(20, 14), 0u);
}

TEST_F(PolygonTest, CoordinatesAreSignedAndClipped) {
  // Points left of and above the buffer come as 32-bit values with the sign bit set.
  const uint32_t x[] = {static_cast<uint32_t>(-10), 5, 5, static_cast<uint32_t>(-10)};
  const uint32_t y[] = {static_cast<uint32_t>(-10), static_cast<uint32_t>(-10), 5, 5};
  Dovorud::Polygon(4, x, y, INK, true);
  // The box from −10 to 5 on both axes clips to 0 to 5, 36 pixels.
  EXPECT_EQ(PixelsOf(INK), BoxPixels(0, 0, 5, 5));
}

using HandOverTest = CanvasTest;

TEST_F(HandOverTest, WithoutBufferingEachShapeShowsAtOnce) {
  // The fixture's window has shown a frame already; taking it here leaves ShownFrame to report
  // only what the line brings, as it gives nothing when no new frame came.
  ASSERT_TRUE(ShownFrame());
  Dovorud::Line(3, 8, 20, 8, INK);
  const auto frame = ShownFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ((*frame)[8 * WIDTH + 3], INK);
  EXPECT_EQ((*frame)[8 * WIDTH + 20], INK);
  // Without buffering the one line hands over one frame of its own.
  EXPECT_EQ(platform.Frames(), 1u);
}

TEST_F(HandOverTest, WithBufferingNothingShowsUntilUpdateWindow) {
  Dovorud::SetBuffering(true);
  ASSERT_TRUE(ShownFrame());
  Dovorud::Rectangle(2, 2, 6, 6, INK, true);
  Dovorud::Line(30, 1, 30, 20, INK);
  // With buffering on, drawing hands over nothing until UpdateWindow, which then hands over one
  // frame equal to the buffer.
  EXPECT_FALSE(ShownFrame());
  EXPECT_EQ(platform.Frames(), 0u);

  Dovorud::UpdateWindow();
  EXPECT_EQ(platform.Frames(), 1u);
  const auto frame = ShownFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(*frame, Snapshot());
}

TEST_F(HandOverTest, UpdateWindowWithNothingNewPresentsNothing) {
  Dovorud::SetBuffering(true);
  Dovorud::Line(0, 0, 5, 5, INK);
  Dovorud::UpdateWindow();
  Dovorud::UpdateWindow();
  // A second UpdateWindow with nothing drawn since hands over no second frame.
  EXPECT_EQ(platform.Frames(), 1u);
}

TEST_F(HandOverTest, SwitchingBufferingOffShowsWhatWasDrawn) {
  Dovorud::SetBuffering(true);
  Dovorud::Rectangle(2, 2, 6, 6, INK, true);
  Dovorud::SetBuffering(true);
  // Switching buffering on while it is already on hands over nothing; switching it off hands over
  // what the buffer holds.
  EXPECT_EQ(platform.Frames(), 0u);
  Dovorud::SetBuffering(false);
  const auto frame = ShownFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(*frame, Snapshot());
}

TEST_F(HandOverTest, ChangesAcrossSeveralFramesAllReachTheWindow) {
  Dovorud::SetBuffering(true);
  for (int32_t i = 0; i < 5; ++i) {
    Dovorud::Rectangle(i * 7, i * 5, i * 7 + 3, i * 5 + 3, INK + static_cast<uint32_t>(i), true);
    Dovorud::UpdateWindow();
    // The shown frame is read only after the second and fourth rectangles; the last read must
    // still match the whole buffer, so frames never read lose none of their changes.
    if (i % 2 == 1) ShownFrame();
  }
  const auto frame = ShownFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(*frame, Snapshot());
}

using Boxes = std::vector<std::array<uint32_t, 4>>;

// The window's copy of the last frame it took, and the boxes it would send for the next.
struct WindowCopy {
  // The filler lets the first Take's match with Snapshot show that every pixel was written.
  WindowCopy(int32_t columns, int32_t rows)
      : width(static_cast<uint32_t>(columns)), height(static_cast<uint32_t>(rows)), pixels(width * height, 0xDEAD) {}

  // Takes the latest frame; nothing when none is waiting.
  std::optional<Boxes> Take() {
    Dovorud::FrameChanges changes;
    // TakeFrameChanges writes the changed pixels into this copy and lists the boxes it wrote;
    // false means no frame was handed over since the last take.
    if (!Dovorud::TakeFrameChanges(pixels.data(), width, height, changes)) return std::nullopt;
    Boxes boxes;
    // changes.count says how many entries of changes.boxes belong to this take.
    for (size_t i = 0; i < changes.count; ++i) {
      const Dovorud::FrameBox& b = changes.boxes[i];
      boxes.push_back({b.x0, b.y0, b.x1, b.y1});
    }
    return boxes;
  }

  // Passed to TakeFrameChanges as the copy's size; pixels holds width × height values, row after
  // row.
  uint32_t width;
  uint32_t height;
  std::vector<uint32_t> pixels;
};

TEST_F(HandOverTest, WindowTakesJustThePixelsThatDifferFromItsLastFrame) {
  WindowCopy window(WIDTH, HEIGHT);
  // The first take is the whole window; a second one straight after finds no frame waiting.
  EXPECT_EQ(window.Take(), (Boxes{{0, 0, WIDTH - 1, HEIGHT - 1}}));
  EXPECT_EQ(window.pixels, Snapshot());
  EXPECT_EQ(window.Take(), std::nullopt);

  Dovorud::SetBuffering(true);
  Dovorud::Rectangle(3, 4, 5, 6, INK, true);
  Dovorud::UpdateWindow();
  Dovorud::Line(20, 10, 25, 12, INK);
  // Two UpdateWindows before one take: the changes of both frames come back together.
  Dovorud::UpdateWindow();
  // Changes a few rows apart share a box.
  EXPECT_EQ(window.Take(), (Boxes{{3, 4, 25, 12}}));
  EXPECT_EQ(window.pixels, Snapshot());

  // Changes far apart get a box each, just around what changed, though the drawing covered more.
  Dovorud::Rectangle(2, 0, 9, 2, INK, true);
  Dovorud::Rectangle(30, 25, 33, 27, INK + 1, true);
  Dovorud::UpdateWindow();
  EXPECT_EQ(window.Take(), (Boxes{{2, 0, 9, 2}, {30, 25, 33, 27}}));
  EXPECT_EQ(window.pixels, Snapshot());
}

TEST_F(HandOverTest, AFrameDrawnAgainTheSameSendsNothing) {
  WindowCopy window(WIDTH, HEIGHT);
  window.Take();
  Dovorud::SetBuffering(true);
  Dovorud::Rectangle(3, 4, 5, 6, INK, true);
  Dovorud::UpdateWindow();
  // Each box's corners are inclusive, so the 3 × 3 rectangle is {3,4,5,6}.
  EXPECT_EQ(window.Take(), (Boxes{{3, 4, 5, 6}}));

  Dovorud::Rectangle(3, 4, 5, 6, INK, true);
  Dovorud::UpdateWindow();
  EXPECT_EQ(platform.Frames(), 2u) << "handed over all the same";
  // An identical frame is still handed over and taken, but with no boxes: an empty list, not
  // nothing.
  EXPECT_EQ(window.Take(), Boxes{});

  // A box drawn over again with one pixel new: that pixel alone.
  Dovorud::Rectangle(3, 4, 5, 6, INK, true);
  Dovorud::Line(4, 5, 4, 5, INK + 1);
  Dovorud::UpdateWindow();
  EXPECT_EQ(window.Take(), (Boxes{{4, 5, 4, 5}}));
  EXPECT_EQ(window.pixels, Snapshot());
}

TEST(HandOver, ChangesBeyondTheMostBoxesJoinTheLastOne) {
  VirtualPlatform platform;
  constexpr int32_t kWidth = 20;
  constexpr int32_t kHeight = 200;
  Dovorud::Window("tall", kWidth, kHeight);
  Dovorud::SetBuffering(true);
  WindowCopy window(kWidth, kHeight);
  window.Take();
  for (int32_t i = 0; i < 6; ++i) Dovorud::Line(i, 30 * i, i + 2, 30 * i, INK);
  Dovorud::UpdateWindow();
  EXPECT_EQ(window.Take(), (Boxes{{0, 0, 2, 0}, {1, 30, 3, 30}, {2, 60, 4, 60}, {3, 90, 7, 150}}));
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      ASSERT_EQ(window.pixels[static_cast<size_t>(y * kWidth + x)], Dovorud::ReadPixel(x, y)) << x << "," << y;
    }
  }
}

using KeptBoxTest = CanvasTest;

// Box 0 is kept with its corners given high first, box 1 as (0,0) to (3,3); the rectangle just
// right of box 0, the row at y 4 just above it and the box off the buffer leave both intact.
TEST_F(KeptBoxTest, StaysIntactUntilAnythingIsDrawnIntoIt) {
  Dovorud::KeepBox(0, 20, 10, 10, 5);  // corners in either order
  Dovorud::KeepBox(1, 0, 0, 3, 3);
  EXPECT_TRUE(Dovorud::BoxIntact(0));
  Dovorud::Rectangle(21, 5, 30, 12, INK, true);
  Dovorud::Line(0, 4, 39, 4, INK);
  Dovorud::Rectangle(-5, -5, -1, -1, INK, true);  // off the buffer: draws nothing
  EXPECT_TRUE(Dovorud::BoxIntact(0)) << "nothing drawn into it";

  // Each kind of drawing that reaches into it.
  const std::vector<std::function<void()>> drawings = {
      [] { Dovorud::Line(15, 0, 15, 29, INK); },
      [] { Dovorud::Rectangle(0, 0, 10, 5, INK, false); },
      [] {
        const uint32_t x[] = {9, 12, 9};
        const uint32_t y[] = {4, 7, 9};
        Dovorud::Polygon(3, x, y, INK, true);
      },
  };
  // Box 0 is kept again before each drawing, so each must break it by itself: the line at x 15,
  // the frame's corner at (10,5) and the part of the triangle right of x 10.
  for (const auto& draw : drawings) {
    Dovorud::KeepBox(0, 10, 5, 20, 10);
    draw();
    EXPECT_FALSE(Dovorud::BoxIntact(0));
  }
  // The frame's top row and left column cross box 1.
  EXPECT_FALSE(Dovorud::BoxIntact(1)) << "the frame above ran through it";
  // An index equal to KEPT_BOXES is past the last box and reads as not intact.
  EXPECT_FALSE(Dovorud::BoxIntact(Dovorud::KEPT_BOXES));

  Dovorud::KeepBox(0, 10, 5, 20, 10);
  Dovorud::KillWindow();
  EXPECT_FALSE(Dovorud::BoxIntact(0));
  Dovorud::Window("canvas", WIDTH, HEIGHT);
  EXPECT_FALSE(Dovorud::BoxIntact(0)) << "a new window keeps nothing of the old one";
}

// Its own platform and no Window call: drawing, UpdateWindow and SaveBuffer all fail or do
// nothing, and ReadPixel gives 0.
TEST(DrawingWithoutWindow, DoesNothing) {
  VirtualPlatform platform;
  const uint32_t x[] = {1, 9, 1};
  const uint32_t y[] = {1, 1, 9};
  Dovorud::SetBuffering(true);
  Dovorud::Line(0, 0, 9, 9, INK);
  Dovorud::Rectangle(0, 0, 9, 9, INK, true);
  Dovorud::Polygon(3, x, y, INK, true);
  Dovorud::UpdateWindow();
  EXPECT_EQ(platform.Frames(), 0u);
  EXPECT_EQ(Dovorud::ReadPixel(1, 1), 0u);
  EXPECT_FALSE(Dovorud::SaveBuffer("unused.bmp"));

  // Buffering was not switched on by the call above: a new window draws through at once.
  Dovorud::Window("late", 10, 10);
  Dovorud::Line(0, 0, 9, 9, INK);
  // On the new 10 × 10 window the line hands over a frame at once.
  EXPECT_EQ(platform.Frames(), 1u);
}

}  // namespace
