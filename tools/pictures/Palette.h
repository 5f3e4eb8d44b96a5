// The one palette of the game's pictures: the seven block colours in their four shades and
// the greys of the board.
#pragma once

#include <array>

#include "Canvas.h"

namespace Pictures {

constexpr Rgb kPanel = FromGame(0x2D2D2D);  // empty square and panel fill
constexpr Rgb kGrid = FromGame(0x444444);   // grid and outlines
constexpr Rgb kEdge = FromGame(0xBBBBBB);   // cube edges, light text
constexpr Rgb kDeep = FromGame(0x1B1B1B);   // the darkest grey, shadows and outlines
constexpr Rgb kBlack = {0, 0, 0};
constexpr Rgb kWhite = {255, 255, 255};

// The background of pictures drawn through a mask; it never reaches the screen.
constexpr Rgb kMaskedBackground = kBlack;

enum Hue { YELLOW, CYAN, BLUE, ORANGE, PURPLE, RED, GREEN };

// [shade][hue]: shade 0 the base colour, 1 light bevel, 2 mid, 3 dark bevel.
constexpr std::array<std::array<Rgb, 7>, 4> kShades = {{
    {FromGame(0x00FFFF), FromGame(0xFFFF00), FromGame(0xFF0044), FromGame(0x007FFF), FromGame(0xA800A8),
     FromGame(0x0000FF), FromGame(0x00FF00)},
    {FromGame(0x99FFFF), FromGame(0xFFFF99), FromGame(0xFF8CAB), FromGame(0x99DDFF), FromGame(0xFF99FF),
     FromGame(0x9999FF), FromGame(0x99FF99)},
    {FromGame(0x00D8D8), FromGame(0xD8D800), FromGame(0xC90036), FromGame(0x0090D8), FromGame(0x800080),
     FromGame(0x0000D8), FromGame(0x00D800)},
    {FromGame(0x007878), FromGame(0x787800), FromGame(0x780022), FromGame(0x005078), FromGame(0x400040),
     FromGame(0x000078), FromGame(0x007800)},
}};

constexpr Rgb Shade(int shade, Hue hue) { return kShades[static_cast<std::size_t>(shade)][hue]; }

}  // namespace Pictures
