// Colour symbols: each of the seven colours also carries its block's shape as a mark of four
// cells, in an ink that stands out from the colour, so that a player who cannot tell two colours
// apart tells them by their marks. Marks are drawn in perspective on the surface they lie on.
#pragma once

#include <cstdint>

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

// The mark of the square's colour on its top: the inner square, or a locked square's raised top.
// An empty square has none.
void DrawSquareSymbol(const GameSqrRC& square);
// The mark of face f's colour, on the face where the cube holds it now, so that it turns with
// the face as the cube rolls.
void DrawFaceSymbol(const CubeRC& cube, int f);
// The marks on every tile of the legend of shapes, its picture drawn with its corner at (x, y).
void DrawLegendSymbols(int32_t x, int32_t y);

}  // namespace RozoRuzavaZed
