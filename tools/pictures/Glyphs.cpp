// Digits, letters and signs. The game draws them opaque on its panels, so they are painted
// on exactly the panel grey, and each glyph sits where the text drawer's spacing wants it.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Painters.h"
#include "Palette.h"
#include "Text.h"

namespace Pictures {

namespace {

constexpr Face kGlyphFace = Face::SANS_BOLD;
constexpr Rgb kInkTop = {244, 244, 244};
constexpr Rgb kInkBottom = kEdge;

// One size of glyphs: a point size and the baseline that centres the reference glyph.
struct GlyphSet {
  int pointSize = 0;
  int baseline = 0;
};

GlyphSet MakeSet(const std::string& widest, const std::string& reference, int inkWidth, int inkHeight, int height) {
  GlyphSet set;
  set.pointSize = FittingSize(kGlyphFace, widest, inkWidth, inkHeight);
  const Ink ink = RenderText(kGlyphFace, set.pointSize, reference);
  set.baseline = (height - ink.shape.height) / 2 + ink.rise;
  return set;
}

// Digits are shown in columns 23 (big) and 14 (small) apart; the widest digit keeps a gap.
const GlyphSet& BigDigits() {
  static const GlyphSet set = MakeSet("0", "0", 18, 30, 36);
  return set;
}

const GlyphSet& SmallDigits() {
  static const GlyphSet set = MakeSet("0", "0", 12, 17, 23);
  return set;
}

Face LetterFace(char letter) {
  // I and J come from the monospaced cut, whose serifs fill the fixed step as the others do.
  return letter == 'I' || letter == 'J' ? Face::MONO_BOLD : kGlyphFace;
}

// Capitals up to 15 pixels high, as large as lets every letter keep a free column on both
// sides of its picture.
const GlyphSet& Capitals() {
  static const GlyphSet set = [] {
    GlyphSet capitals = MakeSet("H", "H", 400, 15, 23);
    const auto allFit = [](int size) {
      for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (RenderText(LetterFace(letter), size, std::string(1, letter)).shape.width > LetterWidth(letter) - 2) {
          return false;
        }
      }
      return true;
    };
    while (capitals.pointSize > 1 && !allFit(capitals.pointSize)) {
      --capitals.pointSize;
    }
    const Ink reference = RenderText(kGlyphFace, capitals.pointSize, "H");
    capitals.baseline = (23 - reference.shape.height) / 2 + reference.rise;
    return capitals;
  }();
  return set;
}

// The glyph centred on `centre`, but never cut by the picture's sides. Signs too bold for
// their narrow pictures are taken from the book weight.
Canvas GlyphOnPanel(const GlyphSet& set, const std::string& glyph, int width, int height, float centre,
                    Face face = kGlyphFace) {
  Canvas canvas(width, height, kPanel);
  Ink ink = RenderText(face, set.pointSize, glyph);
  if (ink.shape.width > width - 2) {
    ink = RenderText(Face::SANS, set.pointSize, glyph);
  }
  const int left = std::clamp(static_cast<int>(centre - static_cast<float>(ink.shape.width) / 2.0f + 0.5f), 0,
                              std::max(0, width - ink.shape.width));
  PaintGradient(canvas, ink.shape, left, set.baseline - ink.rise, kInkTop, kInkBottom);
  return canvas;
}

int LetterAdvance(char letter) {
  switch (letter) {
    case 'W':
      return 25;
    case 'M':
      return 20;
    case 'H':
      return 19;
    default:
      return 18;
  }
}

}  // namespace

Canvas BigDigit(char digit) { return GlyphOnPanel(BigDigits(), std::string(1, digit), 21, 36, 10.5f); }

Canvas SmallDigit(char digit) { return GlyphOnPanel(SmallDigits(), std::string(1, digit), 14, 23, 7.0f); }

// The glyph is centred in the step the text drawer takes after it, so gaps come out even.
int LetterWidth(char letter) {
  constexpr std::array<int, 26> kWidths = {16, 16, 16, 17, 17, 17, 17, 19, 17, 17, 18, 17, 20,
                                           17, 17, 17, 17, 17, 17, 17, 17, 17, 25, 18, 18, 17};
  return kWidths[static_cast<std::size_t>(letter - 'A')];
}

Canvas Letter(char letter) {
  const int width = LetterWidth(letter);
  return GlyphOnPanel(Capitals(), std::string(1, letter), width, 23,
                      static_cast<float>(std::min(width, LetterAdvance(letter))) / 2.0f, LetterFace(letter));
}

Canvas Sign(const char* sign, int width, int height) {
  return GlyphOnPanel(Capitals(), sign, width, height, static_cast<float>(width) / 2.0f);
}

// The colon stands between digits of its own height, with the bold colon's dots where the
// font puts them but drawn narrower, to fit the six-pixel picture with a free column each side.
Canvas Colon(int height) {
  const GlyphSet& set = height > 23 ? BigDigits() : SmallDigits();
  constexpr int kWidth = 6;
  constexpr int kDot = kWidth - 2;
  Canvas canvas(kWidth, height, kPanel);
  const Ink bold = RenderText(kGlyphFace, set.pointSize, ":");
  const float top = static_cast<float>(set.baseline - bold.rise);
  const float boldDot = static_cast<float>(bold.shape.width);
  const Coverage dot = RoundedRect(kDot, kDot, 1.5f);
  for (const float centre : {top + boldDot / 2.0f, top + static_cast<float>(bold.shape.height) - boldDot / 2.0f}) {
    PaintGradient(canvas, dot, 1, static_cast<int>(std::lround(centre - kDot / 2.0f)), kInkTop, kInkBottom);
  }
  return canvas;
}

}  // namespace Pictures
