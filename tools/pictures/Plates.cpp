// Buttons, value plates, tabs, captions, arrows, the countdown and the banners: everything
// with a label or a shape of its own that the screens put over the backdrops.
#include <algorithm>
#include <string>
#include <vector>

#include "Coverage.h"
#include "Painters.h"
#include "Palette.h"
#include "Text.h"

namespace Pictures {

namespace {

constexpr float kPlateRadius = 10.0f;
constexpr int kOutline = 2;

// Ink of a label whose capitals stand `capHeight` high, shrunk if it would be wider.
Ink Label(Face face, const std::string& text, int maxWidth, int capHeight) {
  const int size = std::min(FittingSize(face, "H", 400, capHeight), FittingSize(face, text, maxWidth, 400));
  return RenderText(face, size, text);
}

int Centred(int space, int extent) { return (space - extent) / 2; }

// Text with a soft dark drop shadow, for labels on plates.
void PaintLabel(Canvas& canvas, const Ink& ink, int x, int y, Rgb top, Rgb bottom) {
  Paint(canvas, ink.shape, x + 1, y + 1, kDeep);
  PaintGradient(canvas, ink.shape, x, y, top, bottom);
}

// Text with a hard dark outline, for shapes that are drawn through a mask or over busy ground.
void PaintOutlined(Canvas& canvas, const Coverage& shape, int x, int y, Rgb top, Rgb bottom, bool hardEdge) {
  const Coverage grown = Grow(shape, kOutline);
  Paint(canvas, hardEdge ? Threshold(grown, 0.5f) : grown, x - kOutline, y - kOutline, kDeep);
  PaintGradient(canvas, shape, x, y, top, bottom);
}

// The frame of a plate: a dark rounded border and a filled face inside it.
void PaintPlate(Canvas& canvas, Rgb border, Rgb faceTop, Rgb faceBottom) {
  const int w = canvas.Width();
  const int h = canvas.Height();
  Paint(canvas, RoundedRect(w, h, kPlateRadius), 0, 0, border);
  PaintGradient(canvas, RoundedRect(w - 2 * kOutline, h - 2 * kOutline, kPlateRadius - kOutline), kOutline, kOutline,
                faceTop, faceBottom);
}

}  // namespace

Canvas Button(const char* label, Hue hue, Look look, int windowX, int windowY) {
  Canvas canvas = Behind(TitleScreen(), windowX, windowY, kPlateWidth, kPlateHeight);
  const Rgb base = Shade(0, hue);
  // Pressed buttons sink: their face darkens towards the top and the content moves down.
  const int shift = look == Look::DOWN ? 1 : 0;
  switch (look) {
    case Look::UP:
      PaintPlate(canvas, kDeep, Mix(kGrid, kEdge, 0.15f), kPanel);
      break;
    case Look::HOVER:
      PaintPlate(canvas, Mix(kDeep, base, 0.7f), Mix(kGrid, kEdge, 0.35f), Mix(kGrid, kPanel, 0.3f));
      break;
    case Look::DOWN:
      PaintPlate(canvas, Mix(kDeep, base, 0.5f), kDeep, Mix(kPanel, kGrid, 0.5f));
      break;
  }
  RaisedTile(canvas, 16 + shift, 19 + shift, 22, 4, hue);
  const Ink ink = Label(Face::SANS_BOLD, label, 180, 19);
  const Rgb top = look == Look::HOVER ? kWhite : look == Look::DOWN ? kEdge : Mix(kEdge, kWhite, 0.5f);
  const Rgb bottom = look == Look::HOVER  ? Mix(kEdge, base, 0.35f)
                     : look == Look::DOWN ? Mix(kEdge, kGrid, 0.5f)
                                          : kEdge;
  PaintLabel(canvas, ink, 44 + Centred(192, ink.shape.width) + shift, Centred(kPlateHeight, ink.shape.height) + shift,
             top, bottom);
  return canvas;
}

Canvas ValuePlate(const char* label, Rgb light, Rgb dark, int level, int windowX, int windowY) {
  Canvas canvas = Behind(TitleScreen(), windowX, windowY, kPlateWidth, kPlateHeight);
  PaintPlate(canvas, Mix(kGrid, kDeep, 0.3f), kBlack, Mix(kDeep, kPanel, 0.5f));
  const int textSpace = level >= 0 ? 190 : kPlateWidth;
  const Ink ink = Label(Face::SANS_BOLD, label, textSpace - 30, 19);
  PaintLabel(canvas, ink, Centred(textSpace, ink.shape.width), Centred(kPlateHeight, ink.shape.height), light, dark);
  // A three-bar meter for the sound and music levels.
  for (int bar = 0; bar < 3 && level >= 0; ++bar) {
    const int height = 10 + 7 * bar;
    const Rgb c = bar < level ? dark : kGrid;
    canvas.FillRect(194 + 12 * bar, 41 - height, 8, height, c);
  }
  return canvas;
}

Canvas Tab(const char* label, int windowX) {
  constexpr int kWidth = 63;
  constexpr int kHeight = 18;
  Canvas canvas = Behind(PlayBackground(), windowX, 162, kWidth, kHeight);
  // Rounded at the top only: the lower half of the shape lies below the picture.
  PaintGradient(canvas, RoundedRect(kWidth, kHeight + 8, 6.0f), 0, 0, Mix(kGrid, kEdge, 0.2f), kGrid);
  const Ink ink = Label(Face::SANS_BOLD, label, kWidth - 12, 9);
  PaintLabel(canvas, ink, Centred(kWidth, ink.shape.width), Centred(kHeight, ink.shape.height) + 1, kWhite, kEdge);
  return canvas;
}

Canvas Caption(const char* text, int width, int height) {
  Canvas canvas(width, height, kMaskedBackground);
  const Ink ink = Label(Face::SANS_BOLD, text, width - 2 * kOutline - 2, 26);
  PaintOutlined(canvas, ink.shape, kOutline + 1, Centred(height, ink.shape.height), kWhite, kEdge, true);
  return canvas;
}

Canvas Arrow(bool pointsLeft, bool hover) {
  constexpr int kWidth = 26;
  constexpr int kHeight = 32;
  const auto side = [pointsLeft](float x) { return pointsLeft ? static_cast<float>(kWidth) - x : x; };
  const Coverage shape = PolygonShape(kWidth, kHeight, {{side(5), 5}, {side(21), 16}, {side(5), 27}});
  Canvas canvas(kWidth, kHeight, kMaskedBackground);
  const Rgb top = hover ? kWhite : Mix(kEdge, kWhite, 0.3f);
  const Rgb bottom = hover ? Shade(1, YELLOW) : Mix(kEdge, kGrid, 0.5f);
  PaintOutlined(canvas, shape, 0, 0, top, bottom, true);
  return canvas;
}

Canvas Countdown(const char* text, Hue hue) {
  constexpr int kSize = 60;
  Canvas canvas(kSize, kSize, kGrid);
  RaisedTile(canvas, 0, 0, kSize, 7, hue);
  const Ink ink = Label(Face::SANS_BOLD, text, 44, 32);
  PaintOutlined(canvas, ink.shape, Centred(kSize, ink.shape.width), Centred(kSize, ink.shape.height), kWhite,
                Mix(kWhite, kEdge, 0.5f), false);
  return canvas;
}

Canvas Banner(const char* text, int width, int height, Hue hue) {
  Canvas canvas(width, height, kDeep);
  canvas.FillRect(2, 2, width - 4, height - 4, Shade(2, hue));
  canvas.FillRect(5, 5, width - 10, height - 10, kDeep);
  PaintGradient(canvas, RoundedRect(width - 12, height - 12, 1.0f), 6, 6, kPanel, kDeep);
  const Ink ink = Label(Face::SANS_BOLD, text, width - 36, 36);
  PaintOutlined(canvas, ink.shape, Centred(width, ink.shape.width), Centred(height, ink.shape.height), Shade(1, hue),
                Shade(0, hue), false);
  return canvas;
}

Canvas MaskOf(const Canvas& picture, Rgb background) {
  Canvas mask(picture.Width(), picture.Height(), kBlack);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y) != background) {
        mask.Set(x, y, kWhite);
      }
    }
  }
  return mask;
}

}  // namespace Pictures
