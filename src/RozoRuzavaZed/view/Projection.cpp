/*
 * The fixed camera. Point3DTo2D maps world points to screen pixels with a perspective set by the
 * eye's distance and height. Point2DToGroundFace3D inverts it for points on the ground, and
 * FindMousePos3D uses that to place the pointer on the board. Rotation matrices turn the cube
 * about an axis, and the corner queries find its corners relative to four standard ground points.
 * Matrices and cube corners are indexed from 1.
 */
#include "RozoRuzavaZed/view/Projection.h"

#include <bit>
#include <cmath>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/Picture.h"
#include "RozoRuzavaZed/rules/Arithmetic.h"
#include "RozoRuzavaZed/rules/Diagnostics.h"

namespace RozoRuzavaZed {

namespace {

// Slightly below the nearest single of pi/180; the game's rotations were tuned with it.
constexpr float kDegToRad = 0.017453289f;
static_assert(std::bit_cast<uint32_t>(kDegToRad) == 0x3C8EFA33u);

constexpr double kEyeDistance = 1500.0;
constexpr double kEyeHeight = 1800.0;
constexpr double kShiftX = 300.0;
constexpr double kBaseY = 60.0;
constexpr double kPictureHeight = PICTURE_HEIGHT;

// Pointer coordinates come as 16-bit values; large ones are positions left of or above the picture.
constexpr int32_t kWrapFrom = 5000;
constexpr int32_t kWrap = 65536;

// Example: 65535 becomes -1. Any value from 5000 up is taken as negative.
int32_t Unwrap16(int32_t v) { return v >= kWrapFrom ? v - kWrap : v; }

// Ground points at the board's front-left corner and far beyond its other three: the cube
// corner nearest each is at that standard position.
constexpr float kFarRight = 4900.0f;
constexpr float kFarBack = 2900.0f;

// Only 1..3 are named; any other value gives the far corner, and callers check for 1..4.
Point3D StandardPoint(uint32_t stdpt) {
  switch (stdpt) {
    case 1:
      return MakePoint(kBoardLeft, kBoardFront, 0.0f);
    case 2:
      return MakePoint(kFarRight, kBoardFront, 0.0f);
    case 3:
      return MakePoint(kBoardLeft, kFarBack, 0.0f);
    default:
      return MakePoint(kFarRight, kFarBack, 0.0f);
  }
}

}  // namespace

Point3D MakePoint(float x, float y, float z) { return Point3D{x, y, z}; }

float DegToRad(float angle_in) { return angle_in * kDegToRad; }

Point2DCard Point3DTo2D(Point3D p3D) {
  // y0 is the ground point's rise on screen: 0 at y 0, and it approaches 1800 as y grows.
  const float y0 = static_cast<float>(kEyeHeight * p3D.y / (p3D.y + kEyeDistance));
  // (1800 - y0) / 1800 equals 1500 / (y + 1500), so x shrinks with distance: at y 1500 it is
  // halved before the shift.
  const double x = p3D.x * (kEyeHeight - y0) / kEyeHeight - kShiftX;
  // Height z is scaled by the same factor and added to y0, and screen y is flipped so that up is
  // smaller. A point at y 0, z 0 lands at the picture height plus 60.
  const double y = kPictureHeight - (p3D.z * kEyeDistance / (p3D.y + kEyeDistance) + y0) + kBaseY;
  return Point2DCard{static_cast<uint32_t>(NearestInt(x)), static_cast<uint32_t>(NearestInt(y))};
}

Point3D Point2DToGroundFace3D(Point2DInt p2D) {
  // t is y0 / 1800 recovered from the screen row, and y = 1500 t / (1 - t) undoes the projection
  // for z 0. As t nears 1 at the horizon, y grows without bound.
  const double t = (-p2D.y + kBaseY + kPictureHeight) / kEyeHeight;
  const float y = static_cast<float>(kEyeDistance * t / ((p2D.y - kBaseY - kPictureHeight) / kEyeHeight + 1.0));
  // Undoes the x projection: x = (screen x + 300) * (y + 1500) / 1500.
  const float x =
      static_cast<float>((p2D.x + kShiftX) / ((kEyeHeight - kEyeHeight * y / (y + kEyeDistance)) / kEyeHeight));
  return MakePoint(x, y, 0.0f);
}

void FindMousePos3D(Point3D& mousep3D) {
  int32_t x = 0;
  int32_t y = 0;
  Dovorud::MousePos(x, y);
  mousep3D = Point2DToGroundFace3D(Point2DInt{Unwrap16(x), Unwrap16(y)});
}

Matrix3X3 UnitMatrix() {
  Matrix3X3 m;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      m[i][j] = i == j ? 1.0f : 0.0f;
    }
  }
  return m;
}

Matrix3X3 RotMatrix(char axe, float angledeg) {
  Matrix3X3 m = UnitMatrix();
  const float a = DegToRad(angledeg);
  const float c = static_cast<float>(std::cos(static_cast<double>(a)));
  const float s = static_cast<float>(std::sin(static_cast<double>(a)));
  // Every axis takes -s above the diagonal; about 'y' a positive angle turns +x towards +z.
  switch (axe) {
    // clang-format off
    case 'x': m[2][2] = c; m[2][3] = -s; m[3][2] = s; m[3][3] = c; break;
    case 'y': m[1][1] = c; m[1][3] = -s; m[3][1] = s; m[3][3] = c; break;
    case 'z': m[1][1] = c; m[1][2] = -s; m[2][1] = s; m[2][2] = c; break;
    // An unknown axis is reported and the unit matrix is returned.
    default: ReportInvalidCase("RotMatrix"); break;
      // clang-format on
  }
  return m;
}

Matrix3X1 MatrixProd(const Matrix3X3& matrixA, const Matrix3X1& matrixB) {
  Matrix3X1 result;
  for (int i = 1; i <= 3; ++i) {
    // Sums in double and rounds to float once per row.
    double sum = 0.0;
    for (int j = 1; j <= 3; ++j) {
      sum += static_cast<double>(matrixA[i][j]) * matrixB[j];
    }
    result[i] = static_cast<float>(sum);
  }
  return result;
}

// array is zero-based but the answer is one-based; on a tie the first one wins. It reads array[0],
// so count must be at least 1.
int32_t SmallestValueIndex(const float* array, int32_t count) {
  int32_t index = 1;
  float smallest = array[0];
  for (int32_t i = 2; i <= count; ++i) {
    if (array[i - 1] < smallest) {
      smallest = array[i - 1];
      index = i;
    }
  }
  return index;
}

float DistPts(Point3D pt1, Point3D pt2) {
  const double dx = static_cast<double>(pt1.x) - pt2.x;
  const double dy = static_cast<double>(pt1.y) - pt2.y;
  const double dz = static_cast<double>(pt1.z) - pt2.z;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

int32_t ClosestPtIndex(Point3D pt1, const CubeRC& cube) {
  Arr<float, 1, 8> dist;
  for (int l = 1; l <= 8; ++l) {
    dist[l] = DistPts(pt1, cube.pt3D[l]);
  }
  return SmallestValueIndex(dist.data(), 8);
}

Point3D ClosestPt(Point3D pt1, const CubeRC& cube) { return cube.pt3D[ClosestPtIndex(pt1, cube)]; }

Point3D FindStdpt(const CubeRC& cube, uint32_t stdpt) {
  if (stdpt < 1 || stdpt > 4) {
    ReportInvalidCase("FindStdpt");
    StopOnInternalError("FindStdpt");
  }
  return ClosestPt(StandardPoint(stdpt), cube);
}

int32_t FindIndexStdpt(const CubeRC& cube, uint32_t stdpt) {
  if (stdpt < 1 || stdpt > 4) {
    ReportInvalidCase("FindIndexStdpt");
    StopOnInternalError("FindIndexStdpt");
  }
  return ClosestPtIndex(StandardPoint(stdpt), cube);
}

// Uses the 45-degree diagonals through the footprint's front-left corner (s1, slope +1) and
// front-right corner (s2, slope -1). South means below both diagonals and in front of the front
// edge. The other sides use the back edge (s3) or the side corners' x. Points over the cube or on
// a dividing line get 100.
uint32_t FindPtQuadrant(Point3D p3D, const CubeRC& cube) {
  const Point3D s1 = FindStdpt(cube, 1);
  const Point3D s2 = FindStdpt(cube, 2);
  const Point3D s3 = FindStdpt(cube, 3);
  // The two diagonals of the cube's footprint, crossing at its centre.
  const float y_eq1 = (p3D.x - s1.x) + s1.y;
  const float y_eq2 = -(p3D.x - s2.x) + s2.y;
  if (p3D.y <= y_eq1 && p3D.y <= y_eq2 && p3D.y < s2.y) {
    return SOUTH;
  }
  if (p3D.y <= y_eq1 && p3D.y > y_eq2 && p3D.x > s2.x) {
    return EAST;
  }
  if (p3D.y > y_eq1 && p3D.y > y_eq2 && p3D.y > s3.y) {
    return NORTH;
  }
  if (p3D.y > y_eq1 && p3D.y <= y_eq2 && p3D.x < s3.x) {
    return WEST;
  }
  return 100;
}

}  // namespace RozoRuzavaZed
