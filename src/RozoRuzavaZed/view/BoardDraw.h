// Drawing the board, the cube and the sunken panels into the off-screen buffer.
#pragma once

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

void Polygon2(const Arr<Point2DCard, 1, 5>& array, uint32_t colour, bool thick, bool fill);
void DrawGrid();
void DrawGameSqr(const GameSqrRC& position);
void DrawGameFld();
void DrawCubeFaces(CubeRC cube, uint32_t colouredges);
void DrawCubeBlack(CubeRC cube);
void DrawShadowRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void DrawGameArea(const CubeRC& cube);

// The panels of the play screen, which the tutorial shares: the game panel behind the board,
// the seven colours' shapes at the top left, and the box for the key help at the top right.
void DrawGamePanel();
void DrawShapesPanel();
void DrawKeyHelpPanel();

}  // namespace RozoRuzavaZed
