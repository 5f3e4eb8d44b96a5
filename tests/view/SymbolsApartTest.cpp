// Colours told apart without colour: boards holding all seven colours with symbols on, seen in
// grey and as a deuteranope and a protanope see them (Machado, Oliveira and Fernandes 2009, full
// severity, in linear RGB). On every square of every row the marks of every two colours differ,
// and the colour still fills most of the square.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/rules/Colours.h"
#include "RozoRuzavaZed/rules/Lines.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

struct Eye {
  const char* name;
  Matrix seen;  // linear RGB as this eye sees it
};

const std::array<Eye, 3> kEyes = {{
    {"grey", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"deuteranope",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"protanope",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
}};

// A mark shows where the lightness (CIE L*, 0..100) differs this much from its colour's.
constexpr double kVisible = 20;
// Two marks differ when, however one is shifted by a pixel over the other, this many pixels are
// ink in one and not in the other: half a cell of a mark on the back row.
constexpr int kApart = 18;
constexpr int kShift = 1;

double Linear(uint32_t byte) {
  const double c = byte / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Lightness(uint32_t colour, const Eye& eye) {
  const std::array<double, 3> rgb = {Linear(colour & 0xFF), Linear((colour >> 8) & 0xFF),
                                     Linear((colour >> 16) & 0xFF)};
  std::array<double, 3> seen{};
  for (size_t i = 0; i < 3; ++i) {
    for (size_t j = 0; j < 3; ++j) seen[i] += eye.seen[i][j] * rgb[j];
    seen[i] = std::clamp(seen[i], 0.0, 1.0);
  }
  const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
  return y > 0.008856 ? 116 * std::cbrt(y) - 16 : 903.3 * y;
}

using Pixel = std::pair<int32_t, int32_t>;

// The pixels of a mark, and a map of them over the square for quick looks.
class Ink {
 public:
  Ink() = default;
  Ink(int32_t left, int32_t top, int32_t right, int32_t bottom)
      : left_(left),
        top_(top),
        width_(right - left + 1),
        height_(bottom - top + 1),
        map_(static_cast<size_t>(width_ * height_), 0) {}

  void Add(Pixel p) {
    pixels_.push_back(p);
    map_[Index(p.first, p.second)] = 1;
  }
  bool Has(int32_t x, int32_t y) const {
    return x >= left_ && y >= top_ && x < left_ + width_ && y < top_ + height_ && map_[Index(x, y)] != 0;
  }
  const std::vector<Pixel>& Pixels() const { return pixels_; }

 private:
  size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>((y - top_) * width_ + (x - left_)); }

  int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::vector<uint8_t> map_;
  std::vector<Pixel> pixels_;
};

// The pixels at least `inset` inside a square's coloured quadrilateral.
std::vector<Pixel> Inside(const Arr<Point2DCard, 1, 5>& quad, double inset) {
  double area = 0;
  int32_t left = 700, top = 750, right = 0, bottom = 0;
  for (int n = 1; n <= 4; ++n) {
    const Point2DCard& a = quad[n];
    const Point2DCard& b = quad[n + 1];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    left = std::min(left, static_cast<int32_t>(a.x));
    top = std::min(top, static_cast<int32_t>(a.y));
    right = std::max(right, static_cast<int32_t>(a.x));
    bottom = std::max(bottom, static_cast<int32_t>(a.y));
  }
  const double turn = area > 0 ? 1 : -1;
  std::vector<Pixel> pixels;
  for (int32_t y = top; y <= bottom; ++y) {
    for (int32_t x = left; x <= right; ++x) {
      bool inside = true;
      for (int n = 1; n <= 4 && inside; ++n) {
        const double ax = quad[n].x, ay = quad[n].y;
        const double ex = quad[n + 1].x - ax, ey = quad[n + 1].y - ay;
        const double distance = turn * (ex * (y - ay) - ey * (x - ax)) / std::hypot(ex, ey);
        inside = distance >= inset;
      }
      if (inside) pixels.push_back({x, y});
    }
  }
  return pixels;
}

// Pixels in one mark and not in the other, with the other shifted as well as it can be.
int Difference(const Ink& a, const Ink& b) {
  int least = static_cast<int>(a.Pixels().size() + b.Pixels().size());
  for (int32_t dx = -kShift; dx <= kShift; ++dx) {
    for (int32_t dy = -kShift; dy <= kShift; ++dy) {
      int only = 0;
      for (const auto& [x, y] : a.Pixels()) only += b.Has(x + dx, y + dy) ? 0 : 1;
      for (const auto& [x, y] : b.Pixels()) only += a.Has(x - dx, y - dy) ? 0 : 1;
      least = std::min(least, only);
    }
  }
  return least;
}

class SymbolsApart : public ::testing::TestWithParam<bool> {
 protected:
  // Each colour in turn on every square of the first seven columns, locked or not, drawn.
  void DrawBoard(int turn) {
    ClearGameFldAll();
    DrawGamePanel();
    for (int row = 1; row <= 8; ++row) {
      for (int col = 1; col <= 7; ++col) {
        gGamefld[row][col].clr = CARDtoCLR(static_cast<uint32_t>((col - 1 + turn) % 7));
        gGamefld[row][col].lock = GetParam();
      }
    }
    DrawGameFld();
  }
  // The quadrilateral that shows a square's colour.
  const Arr<Point2DCard, 1, 5>& Top(int row, int col) const { return gGamefld[row][col].polarr[GetParam() ? 3 : 5]; }

  static int ColourPixels(int row, int col) {
    int colour = 0;
    for (const auto& [x, y] : Inside(gGamefld[row][col].polarr[GetParam() ? 3 : 5], 0)) {
      colour += Dovorud::ReadPixel(x, y) == gGamefld[row][col].clr ? 1 : 0;
    }
    return colour;
  }

  GameWorld world{{.symbols = true}};
};

TEST_P(SymbolsApart, TheColourStillFillsMostOfEverySquare) {
  std::map<std::pair<int, int>, int> plain;
  gSymbols = false;
  DrawBoard(0);
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 7; ++col) plain[{row, col}] = ColourPixels(row, col);
  }
  gSymbols = true;
  DrawBoard(0);
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 7; ++col) {
      const int before = plain[{row, col}];
      EXPECT_GE(3 * ColourPixels(row, col), 2 * before) << "(" << row << ", " << col << ")";
    }
  }
}

TEST_P(SymbolsApart, EveryTwoColoursDifferInTheirMarksOnEverySquareForEveryEye) {
  // [eye][row][column][hue]
  std::map<std::array<int, 4>, Ink> marks;
  for (int turn = 0; turn < 7; ++turn) {
    DrawBoard(turn);
    for (int row = 1; row <= 8; ++row) {
      for (int col = 1; col <= 7; ++col) {
        const uint32_t clr = gGamefld[row][col].clr;
        const int hue = static_cast<int>(CLRtoCARD(clr));
        // Clear of the rim drawn on the quadrilateral's edges.
        const std::vector<Pixel> inside = Inside(Top(row, col), 2.5);
        // Inside is listed row by row, left to right.
        int32_t left = 700, right = 0;
        for (const auto& [x, y] : inside) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
        for (int e = 0; e < static_cast<int>(kEyes.size()); ++e) {
          const Eye& eye = kEyes[static_cast<size_t>(e)];
          const double ground = Lightness(clr, eye);
          Ink ink(left, inside.front().second, right, inside.back().second);
          for (const auto& [x, y] : inside) {
            if (std::abs(Lightness(Dovorud::ReadPixel(x, y), eye) - ground) >= kVisible) ink.Add({x, y});
          }
          marks[{e, row, col, hue}] = std::move(ink);
        }
      }
    }
  }
  for (int e = 0; e < static_cast<int>(kEyes.size()); ++e) {
    for (int row = 1; row <= 8; ++row) {
      int least = 1 << 30;
      int apart = 0;  // pairs of colours told apart on every square of the row
      for (int a = 0; a < 7; ++a) {
        for (int b = a + 1; b < 7; ++b) {
          int pairLeast = 1 << 30;
          for (int col = 1; col <= 7; ++col) {
            pairLeast = std::min(pairLeast, Difference(marks[{e, row, col, a}], marks[{e, row, col, b}]));
          }
          apart += pairLeast >= kApart ? 1 : 0;
          least = std::min(least, pairLeast);
        }
      }
      EXPECT_EQ(apart, 21) << kEyes[static_cast<size_t>(e)].name << ", row " << row
                           << ": the closest two marks differ in " << least << " pixels";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Squares, SymbolsApart, ::testing::Values(false, true),
                         [](const auto& test) { return std::string(test.param ? "Locked" : "Unlocked"); });

}  // namespace
