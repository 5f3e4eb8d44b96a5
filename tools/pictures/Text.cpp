/*
 * Turns text into coverage cropped to its ink using SDL_ttf. Fonts are opened on first use for
 * each face and point size and kept in a global map until CloseFonts. OpenFonts must run first to
 * set the folder and initialise the library. RenderText renders white blended text, reads its
 * alpha and crops to the inked pixels. FittingSize tries sizes upward, rendering each one.
 */
#include "Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

namespace Pictures {

namespace {

std::string gFontFolder;
std::map<std::pair<Face, int>, TTF_Font*> gFonts;

const char* FileOf(Face face) {
  switch (face) {
    case Face::SANS_BOLD:
      return "DejaVuSans-Bold.ttf";
    case Face::MONO_BOLD:
      return "DejaVuSansMono-Bold.ttf";
    case Face::SANS:
      break;
  }
  return "DejaVuSans.ttf";
}

TTF_Font* FontOf(Face face, int pointSize) {
  TTF_Font*& font = gFonts[{face, pointSize}];
  // A failed open leaves nullptr in the map, so each later call for that face and size tries
  // again.
  if (font == nullptr) {
    font = TTF_OpenFont((gFontFolder + "/" + FileOf(face)).c_str(), pointSize);
  }
  return font;
}

// Alpha of a rendered line of text, as coverage of the whole line box.
Coverage LineCoverage(SDL_Surface* argb) {
  Coverage line(argb->w, argb->h);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      // In ARGB8888 the alpha is the top byte of each 32-bit pixel.
      line.Set(x, y, static_cast<float>(row[x] >> 24) / 255.0f);
    }
  }
  return line;
}

}  // namespace

bool OpenFonts(const std::string& folder) {
  gFontFolder = folder;
  // Every face must be there, so a missing font fails the build instead of a picture.
  return TTF_Init() == 0 && FontOf(Face::SANS_BOLD, 12) != nullptr && FontOf(Face::MONO_BOLD, 12) != nullptr &&
         FontOf(Face::SANS, 12) != nullptr;
}

void CloseFonts() {
  for (auto& entry : gFonts) {
    if (entry.second != nullptr) {
      TTF_CloseFont(entry.second);
    }
  }
  gFonts.clear();
  TTF_Quit();
}

Ink RenderText(Face face, int pointSize, const std::string& text) {
  TTF_Font* font = FontOf(face, pointSize);
  if (font == nullptr) {
    return {};
  }
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) {
    return {};
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (argb == nullptr) {
    return {};
  }
  const Coverage line = LineCoverage(argb);
  SDL_FreeSurface(argb);

  // The box starts inverted. If no pixel has ink, as with empty or all-space text, x1 stays -1 and
  // an empty Ink is returned.
  int x0 = line.width, y0 = line.height, x1 = -1, y1 = -1;
  for (int y = 0; y < line.height; ++y) {
    for (int x = 0; x < line.width; ++x) {
      if (line.At(x, y) > 0.0f) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    }
  }
  Ink ink;
  if (x1 < 0) {
    return ink;
  }
  ink.shape = Coverage(x1 - x0 + 1, y1 - y0 + 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      ink.shape.Set(x - x0, y - y0, line.At(x, y));
    }
  }
  // For example, an ascent of 15 with ink starting at row 3 gives a rise of 12.
  ink.rise = TTF_FontAscent(font) - y0;
  return ink;
}

int FittingSize(Face face, const std::string& text, int width, int height) {
  int best = 1;
  // Stops at the first size that overflows, taking larger sizes to give larger ink. Returns 1 if
  // even size 2 does not fit. Each size tried opens another cached font.
  for (int size = 2; size <= 400; ++size) {
    const Ink trial = RenderText(face, size, text);
    if (trial.shape.width > width || trial.shape.height > height) {
      break;
    }
    best = size;
  }
  return best;
}

}  // namespace Pictures
