// The fixed perspective projection, its inverse onto the board, rotations and corner queries.
#pragma once

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

Point3D MakePoint(float x, float y, float z);
float DegToRad(float angle_in);
// Rounds each coordinate to the nearest pixel.
Point2DCard Point3DTo2D(Point3D p3D);
Point3D Point2DToGroundFace3D(Point2DInt p2D);
void FindMousePos3D(Point3D& mousep3D);
Matrix3X3 UnitMatrix();
Matrix3X3 RotMatrix(char axe, float angledeg);
Matrix3X1 MatrixProd(const Matrix3X3& matrixA, const Matrix3X1& matrixB);
// Takes a zero-based array and returns the one-based index of its first smallest value.
int32_t SmallestValueIndex(const float* array, int32_t count);
float DistPts(Point3D pt1, Point3D pt2);
Point3D ClosestPt(Point3D pt1, const CubeRC& cube);
// Returns 1..8, the lowest index on a tie.
int32_t ClosestPtIndex(Point3D pt1, const CubeRC& cube);
Point3D FindStdpt(const CubeRC& cube, uint32_t stdpt);
int32_t FindIndexStdpt(const CubeRC& cube, uint32_t stdpt);
// Returns a CardinalDirectionType value, or 100 when the point lies in no quadrant.
uint32_t FindPtQuadrant(Point3D p3D, const CubeRC& cube);

}  // namespace RozoRuzavaZed
