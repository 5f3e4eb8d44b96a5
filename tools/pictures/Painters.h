// The painters of the game's pictures, one family per source file.
#pragma once

#include "Canvas.h"
#include "Palette.h"

namespace Pictures {

// Glyphs.cpp: digits, letters and signs, drawn on the panel grey they are shown on.
Canvas BigDigit(char digit);
Canvas SmallDigit(char digit);
// Letters A..Z are pictures of their own widths, 23 high.
int LetterWidth(char letter);
Canvas Letter(char letter);
Canvas Sign(const char* sign, int width, int height);
Canvas Colon(int height);

// Panels.cpp: the pieces of the sunken panel.
Canvas ShadowCorner();
Canvas ShadowTop();
Canvas ShadowLeft();
Canvas ShadowLine();

// Shapes.cpp: the seven block shapes as raised tiles.
Canvas Shapes();
// A tile as the board draws a locked square, `size` pixels square with its bevels.
void RaisedTile(Canvas& canvas, int x, int y, int size, int bevel, Hue hue);

// Plates.cpp: buttons, value plates, tabs, captions, arrows, countdown and banners.
constexpr int kPlateWidth = 250;  // buttons and value plates
constexpr int kPlateHeight = 60;
enum class Look { UP, HOVER, DOWN };
// Buttons and plates are drawn opaque over the title picture at (windowX, windowY); their
// rounded corners show the title picture as it is there.
Canvas Button(const char* label, Hue hue, Look look, int windowX, int windowY);
// A sunken plate showing a value; `level` 1..3 lights that many bars of a meter, 0 none,
// and a negative level shows no meter.
Canvas ValuePlate(const char* label, Rgb light, Rgb dark, int level, int windowX, int windowY);
// A tab stands on the top edge of a status box; `windowX` is where the game puts it.
Canvas Tab(const char* label, int windowX);
Canvas Caption(const char* text, int width, int height);
Canvas Arrow(bool pointsLeft, bool hover);
Canvas Countdown(const char* text, Hue hue);
Canvas Banner(const char* text, int width, int height, Hue hue);

// Backdrops.cpp: the two full-window pictures, painted once and kept.
const Canvas& TitleScreen();
const Canvas& PlayBackground();
// The part of a full-window picture that a picture placed at (windowX, windowY) covers.
Canvas Behind(const Canvas& backdrop, int windowX, int windowY, int width, int height);

// White where the picture differs from its background colour, black elsewhere.
Canvas MaskOf(const Canvas& picture, Rgb background);

}  // namespace Pictures
