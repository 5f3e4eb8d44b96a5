/*
 * Pins the world-to-window projection Point3DTo2D to reference pixels, and to an exact integer
 * form of its formula for every point the game projects. It checks that Point2DToGroundFace3D maps
 * pixels back onto the ground within a pixel, and how FindMousePos3D feeds mouse positions into
 * that mapping. The rest covers RotMatrix and MatrixProd on 1-based 3 x 3 matrices and the
 * cube-corner queries: nearest corner, standard points and the side of a footprint a board point
 * lies on.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <vector>

#include "RozoRuzavaZed/view/Geometry.h"
#include "RozoRuzavaZed/view/Projection.h"
#include "support/VirtualPlatform.h"

namespace RozoRuzavaZed {
namespace {

TEST(Projection, ReferencePixels) {
  struct Case {
    Point3D world;
    Point2DCard window;
  };
  const Case cases[] = {
      {{500, 100, 0}, {169, 698}}, {{980, 100, 0}, {619, 698}},  {{500, 580, 0}, {61, 308}},
      {{980, 580, 0}, {407, 308}}, {{920, 100, 0}, {562, 698}},  // 562.5: halves go to even
      {{680, 280, 0}, {273, 527}}, {{680, 280, 60}, {273, 476}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Point3DTo2D(c.world), c.window) << c.world.x << ", " << c.world.y << ", " << c.world.z;
  }
}

// n / d (d > 0) rounded to the nearest integer, halves to even, in exact integer arithmetic.
int64_t RoundHalfEven(int64_t n, int64_t d) {
  // C++ division truncates toward zero, so a negative n leaves a negative remainder. Moving q down
  // one and r up by d gives floor division with 0 <= r < d. For -7 / 2, q -3 and r -1 become q -4
  // and r 1; since -4 is even, the half stays down and the result is -4.
  int64_t q = n / d;
  int64_t r = n % d;
  if (r < 0) {
    --q;
    r += d;
  }
  if (2 * r > d || (2 * r == d && q % 2 != 0)) {
    ++q;
  }
  return q;
}

// The closed form, exact for coordinates on a half-unit grid: window x = x * f - 300 and
// window y = (1800 - z) * f - 990 with f = 1500 / (y + 1500).
Point2DCard ClosedForm(Point3D p) {
  // Doubling a half-unit coordinate makes it an exact integer, and with d = 2 * (y + 1500) each
  // formula becomes one integer fraction. For (920, 100, 0), d = 3200. Then x = (1840 * 1500 - 300
  // * 3200) / 3200 = 562.5, which rounds to 562. And y = (3600 * 1500 - 990 * 3200) / 3200 =
  // 697.5, which rounds to 698.
  const auto twice = [](float v) { return static_cast<int64_t>(v * 2.0f); };
  const int64_t d = twice(p.y) + 3000;
  return Point2DCard{static_cast<uint32_t>(RoundHalfEven(twice(p.x) * 1500 - 300 * d, d)),
                     static_cast<uint32_t>(RoundHalfEven((3600 - twice(p.z)) * 1500 - 990 * d, d))};
}

TEST(Projection, ClosedFormReference) {
  EXPECT_EQ(ClosedForm(MakePoint(920, 100, 0)), (Point2DCard{562, 698}));
  // The half-unit x exercises the doubling: d = 3800, and (1501 * 1500 - 300 * 3800) / 3800 =
  // 292.5, which goes to the even 292.
  EXPECT_EQ(ClosedForm(MakePoint(750.5f, 400, 0)), (Point2DCard{292, 431}));
}

// Every world point the game projects: the outline points of each square (corners on the
// board, inset points on the board and raised) and the corners of a cube on any square.
std::vector<Point3D> GamePoints() {
  std::vector<Point3D> points;
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 8; ++j) {
      const float x = 500.0f + 60.0f * static_cast<float>(j);
      const float y = 100.0f + 60.0f * static_cast<float>(i);
      // For each square: the eight corners of a 60-unit cube standing on it, and eight inset
      // points 10.5 from its edges at heights 0 and 5. That is 16 points per square and 1024 over
      // the board, with corners shared by neighbouring squares repeated.
      for (float dx : {0.0f, 60.0f}) {
        for (float dy : {0.0f, 60.0f}) {
          for (float z : {0.0f, 60.0f}) {
            points.push_back(MakePoint(x + dx, y + dy, z));
          }
        }
      }
      for (float dx : {10.5f, 49.5f}) {
        for (float dy : {10.5f, 49.5f}) {
          for (float z : {0.0f, 5.0f}) {
            points.push_back(MakePoint(x + dx, y + dy, z));
          }
        }
      }
    }
  }
  return points;
}

TEST(Projection, MatchesTheExactClosedFormForEveryGamePoint) {
  for (const Point3D& p : GamePoints()) {
    EXPECT_EQ(Point3DTo2D(p), ClosedForm(p)) << p.x << ", " << p.y << ", " << p.z;
  }
}

TEST(Projection, GroundInverseReturnsEveryBoardPixel) {
  // Rows 308 to 698 and every seventh column from 61 to 619 span the box around the board's four
  // projected corners, so some pixels lie beside the board. Each pixel must come back within one
  // pixel.
  for (int32_t py = 308; py <= 698; ++py) {
    for (int32_t px = 61; px <= 619; px += 7) {
      const Point3D ground = Point2DToGroundFace3D(Point2DInt{px, py});
      EXPECT_EQ(ground.z, 0.0f);
      const Point2DCard back = Point3DTo2D(ground);
      EXPECT_NEAR(static_cast<double>(back.x), px, 1.0) << px << ", " << py;
      EXPECT_NEAR(static_cast<double>(back.y), py, 1.0) << px << ", " << py;
    }
  }
}

TEST(Projection, GroundInverseOfBoardCorners) {
  const Point3D front_left = Point2DToGroundFace3D(Point2DInt{169, 698});
  // The back corner gets wider margins: f = 1500 / (y + 1500) shrinks as y grows, so one pixel
  // covers more world units there.
  EXPECT_NEAR(front_left.x, 500.0f, 1.5f);
  EXPECT_NEAR(front_left.y, 100.0f, 1.5f);
  const Point3D back_right = Point2DToGroundFace3D(Point2DInt{407, 308});
  EXPECT_NEAR(back_right.x, 980.0f, 2.0f);
  EXPECT_NEAR(back_right.y, 580.0f, 3.0f);
}

TEST(Projection, MousePositionsWrapFromSixteenBits) {
  VirtualPlatform vp;
  struct Case {
    int32_t x, y;          // as moved to
    int32_t seenX, seenY;  // as the board mapping takes them
  };
  // An x of 5000 reaches the ground mapping as 5000 - 65536 = -60536, while 4999 and the negative
  // positions pass as they are.
  const Case cases[] = {
      {300, 500, 300, 500}, {-1, 500, -1, 500}, {4999, 500, 4999, 500}, {5000, 500, -60536, 500}, {300, -3, 300, -3},
  };
  for (const Case& c : cases) {
    vp.MoveMouse(c.x, c.y);
    Point3D p;
    FindMousePos3D(p);
    EXPECT_EQ(p, Point2DToGroundFace3D(Point2DInt{c.seenX, c.seenY})) << c.x << ", " << c.y;
  }
}

TEST(Matrices, DegreesToRadiansUsesTheGameConstant) {
  EXPECT_EQ(std::bit_cast<uint32_t>(DegToRad(1.0f)), 0x3C8EFA33u);
  EXPECT_EQ(DegToRad(90.0f), 90.0f * 0.017453289f);
  EXPECT_EQ(DegToRad(0.0f), 0.0f);
}

TEST(Matrices, RotationSenses) {
  struct Case {
    char axe;
    float angle;
    Matrix3X1 in;
    Matrix3X1 out;
  };
  const Case cases[] = {
      {'y', 90, {{1, 0, 0}}, {{0, 0, 1}}},  // about 'y' a positive angle turns +x towards +z
      {'x', 90, {{0, 1, 0}}, {{0, 0, 1}}},    {'z', 90, {{1, 0, 0}}, {{0, 1, 0}}}, {'y', -90, {{0, 0, 1}}, {{1, 0, 0}}},
      {'x', 180, {{0, 1, 2}}, {{0, -1, -2}}}, {'z', 0, {{3, 4, 5}}, {{3, 4, 5}}},
  };
  for (const Case& c : cases) {
    const Matrix3X1 r = MatrixProd(RotMatrix(c.axe, c.angle), c.in);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_NEAR(r[i], c.out[i], 1e-5f) << c.axe << " " << c.angle << " row " << i;
    }
  }
}

TEST(Matrices, UnknownAxisSaysSoAndLeavesPointsAlone) {
  testing::internal::CaptureStdout();
  const Matrix3X3 m = RotMatrix('w', 90.0f);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Invalid Case in RotMatrix");
  EXPECT_EQ(m, UnitMatrix());
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      EXPECT_EQ(m[i][j], i == j ? 1.0f : 0.0f);
    }
  }
}

TEST(Matrices, ProductSumsRowsTimesColumn) {
  Matrix3X3 a;
  float v = 1;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      // a holds 1 to 9 row by row. Row 1 gives 1 - 2 + 6 = 5, row 2 gives 4 - 5 + 12 = 11, and row
      // 3 gives 7 - 8 + 18 = 17.
      a[i][j] = v++;
    }
  }
  const Matrix3X1 r = MatrixProd(a, Matrix3X1{{1, -1, 2}});
  EXPECT_EQ(r, (Matrix3X1{{5, 11, 17}}));
}

TEST(CornerQueries, SmallestValueIndexTakesTheFirstOfEqualMinima) {
  const float three[] = {3, 1, 1};
  const float one[] = {7};
  const float falling[] = {5, 4, 3, 2, 1};
  const float first[] = {-1, 0, -1};
  EXPECT_EQ(SmallestValueIndex(three, 3), 2);
  EXPECT_EQ(SmallestValueIndex(one, 1), 1);
  EXPECT_EQ(SmallestValueIndex(falling, 5), 5);
  EXPECT_EQ(SmallestValueIndex(first, 3), 1);
}

TEST(CornerQueries, DistanceAndClosestCorner) {
  EXPECT_EQ(DistPts(MakePoint(1, 2, 3), MakePoint(4, 6, 15)), 13.0f);
  CubeRC cube;
  MakeCube(cube, MakePoint(680, 280, 0), {});
  // Corner 5, (680, 280, 60), has the least x and y and the greater z of the corners, so it is
  // nearest (0, -1500, 1800) on every axis.
  EXPECT_EQ(ClosestPtIndex(MakePoint(0, -1500, 1800), cube), 5);
  EXPECT_EQ(ClosestPt(MakePoint(1000, 1000, 1000), cube), MakePoint(740, 340, 60));
  // Equally near corners 1 and 2: the lower number wins.
  EXPECT_EQ(ClosestPtIndex(MakePoint(710, 0, 0), cube), 1);
}

TEST(CornerQueries, StandardPointsPickTheBottomCorners) {
  CubeRC cube;
  MakeCube(cube, MakePoint(680, 280, 0), {});
  const int32_t expected[] = {1, 2, 3, 4};
  for (uint32_t k = 1; k <= 4; ++k) {
    EXPECT_EQ(FindIndexStdpt(cube, k), expected[k - 1]);
    EXPECT_EQ(FindStdpt(cube, k), cube.pt3D[expected[k - 1]]);
  }
}

TEST(CornerQueriesDeathTest, StandardPointOutsideOneToFourEndsTheProgram) {
  CubeRC cube;
  MakeCube(cube, MakePoint(680, 280, 0), {});
  EXPECT_EXIT(FindStdpt(cube, 5), testing::ExitedWithCode(1), "internal error in FindStdpt");
  EXPECT_EXIT(FindIndexStdpt(cube, 0), testing::ExitedWithCode(1), "internal error in FindIndexStdpt");
}

TEST(CornerQueries, QuadrantOfBoardPoints) {
  CubeRC cube;
  MakeCube(cube, MakePoint(680, 280, 0), {});  // footprint x 680..740, y 280..340
  struct Case {
    float x, y;
    uint32_t quadrant;
  };
  // Points on the footprint or its edges give 100. Outside it, diagonal ties go to SOUTH over WEST
  // and EAST, and to EAST or WEST over NORTH, as the four corner cases show.
  const Case cases[] = {
      {710, 310, 100},   // centre of the footprint
      {650, 310, WEST},  // 30 left of the left edge at mid depth
      {710, 280, 100},   // on the front edge line
      {710, 250, SOUTH}, {770, 310, EAST},
      {710, 370, NORTH}, {650, 250, SOUTH},  // on the diagonal through the front-left corner: front wins
      {770, 370, EAST},  {650, 370, WEST},
      {770, 250, SOUTH}, {690, 300, 100},  // inside, off centre
      {500, 310, WEST},  {710, 580, NORTH},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindPtQuadrant(MakePoint(c.x, c.y, 0), cube), c.quadrant) << c.x << ", " << c.y;
  }
}

}  // namespace
}  // namespace RozoRuzavaZed
