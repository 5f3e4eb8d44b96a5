/*
 * Implements a plain RGB canvas: pixels live in one row-major buffer, Set and Blend drop writes
 * outside the bounds, and FillRect and Paste build on Set, so they clip too. Mix moves one colour
 * toward another by a fraction, rounding and clamping each channel. SaveBmp copies the buffer into
 * an SDL surface and writes it as a 24-bit BMP.
 */
#include "Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Pictures {

namespace {

// Rounds to nearest, then clamps, so 255.6 gives 255 and -0.4 gives 0.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

// With t = 0.5, channels 0 and 255 give 127.5, which rounds to 128.
Rgb Mix(Rgb a, Rgb b, float t) {
  return {Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t), Channel(a.b + (b.b - a.b) * t)};
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

void Canvas::Set(int x, int y, Rgb c) {
  if (Inside(x, y)) {
    pixels_[Index(x, y)] = c;
  }
}

void Canvas::Blend(int x, int y, Rgb c, float alpha) {
  // Alpha at or below zero leaves the pixel as it is; alpha above one replaces it outright.
  if (Inside(x, y) && alpha > 0.0f) {
    pixels_[Index(x, y)] = Mix(pixels_[Index(x, y)], c, std::min(alpha, 1.0f));
  }
}

void Canvas::FillRect(int x, int y, int w, int h, Rgb c) {
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) {
      Set(col, row, c);
    }
  }
}

void Canvas::Paste(const Canvas& source, int x, int y) {
  for (int row = 0; row < source.Height(); ++row) {
    for (int col = 0; col < source.Width(); ++col) {
      Set(x + col, y + row, source.At(col, row));
    }
  }
}

bool Canvas::SaveBmp(const std::string& path) const {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 24, SDL_PIXELFORMAT_BGR24);
  if (surface == nullptr) {
    return false;
  }
  auto* bytes = static_cast<uint8_t*>(surface->pixels);
  for (int row = 0; row < height_; ++row) {
    // Rows start a pitch apart, which may be wider than three bytes per pixel.
    uint8_t* line = bytes + static_cast<std::ptrdiff_t>(row) * surface->pitch;
    for (int col = 0; col < width_; ++col) {
      const Rgb c = At(col, row);
      line[3 * col] = c.b;
      line[3 * col + 1] = c.g;
      line[3 * col + 2] = c.r;
    }
  }
  const bool saved = SDL_SaveBMP(surface, path.c_str()) == 0;
  // The surface is freed whether or not the save succeeded.
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace Pictures
