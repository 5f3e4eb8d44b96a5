// Reading back what the screens drew, and what a picture or text looks like when drawn.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "RozoRuzavaZed/view/StatusDisplay.h"

struct Rect {
  int32_t x, y, w, h;
};

// The buffer's pixels in r, row by row.
inline std::vector<uint32_t> Region(Rect r) {
  std::vector<uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(r.w * r.h));
  for (int32_t y = r.y; y < r.y + r.h; ++y) {
    for (int32_t x = r.x; x < r.x + r.w; ++x) pixels.push_back(Dovorud::ReadPixel(x, y));
  }
  return pixels;
}

constexpr uint32_t kTestBackground = 0x123456;

// Clears r to a plain colour the game never uses, so masked pictures show against it.
inline void Blank(Rect r) { Dovorud::Rectangle(r.x, r.y, r.x + r.w, r.y + r.h, kTestBackground, true); }

// r after drawing the picture at its corner on a blank background; mask 0 draws it opaque.
inline std::vector<uint32_t> LookOf(uint32_t picture, uint32_t mask, Rect r) {
  Blank(r);
  if (mask != 0) {
    Dovorud::DrawMaskBitmap(picture, mask, r.x, r.y);
  } else {
    Dovorud::DrawBitmap(picture, r.x, r.y);
  }
  return Region(r);
}

struct Text {
  std::string_view text;
  int32_t x, y;
};

// r after a sunken panel with these texts: how the screens show their words.
inline std::vector<uint32_t> PanelText(Rect panel, std::initializer_list<Text> texts) {
  RozoRuzavaZed::DrawShadowRect(panel.x, panel.y, panel.x + panel.w, panel.y + panel.h);
  for (const Text& t : texts) RozoRuzavaZed::DrawString(t.text, t.x, t.y);
  return Region(panel);
}
