// Small BMP files made on the spot in a folder of their own, removed afterwards.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

struct Rgb {
  uint8_t r, g, b;
  // As the layer holds it: red in the low byte.
  uint32_t Packed() const { return uint32_t{b} << 16 | uint32_t{g} << 8 | r; }
};

class PictureFiles {
 public:
  std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }

  // A true-colour picture, written by SDL.
  std::string Colour(const std::string& name, int width, int height, const std::function<Rgb(int, int)>& pixel) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < height; ++y) {
      auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < width; ++x) {
        const Rgb c = pixel(x, y);
        row[3 * x] = c.r;
        row[3 * x + 1] = c.g;
        row[3 * x + 2] = c.b;
      }
    }
    const std::string path = Path(name);
    SDL_SaveBMP(surface, path.c_str());
    SDL_FreeSurface(surface);
    return path;
  }

  // A two-colour picture of one bit per pixel, black for clear and white for set, the way masks
  // are kept.
  std::string Mono(const std::string& name, int width, int height, const std::function<bool(int, int)>& set) const {
    const int rowBytes = (width + 31) / 32 * 4;
    const uint32_t dataOffset = 14 + 40 + 8;
    std::vector<uint8_t> file;
    const auto put = [&file](uint32_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) file.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    put('B' | 'M' << 8, 2);
    put(dataOffset + static_cast<uint32_t>(rowBytes * height), 4);
    put(0, 4);
    put(dataOffset, 4);
    put(40, 4);
    put(static_cast<uint32_t>(width), 4);
    put(static_cast<uint32_t>(height), 4);
    put(1, 2);
    put(1, 2);
    put(0, 4);
    put(static_cast<uint32_t>(rowBytes * height), 4);
    put(2835, 4);
    put(2835, 4);
    put(2, 4);
    put(0, 4);
    put(0x00000000, 4);
    put(0x00FFFFFF, 4);
    for (int y = height - 1; y >= 0; --y) {
      std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
      for (int x = 0; x < width; ++x) {
        if (set(x, y)) row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
      }
      file.insert(file.end(), row.begin(), row.end());
    }
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return path;
  }

  // A true-colour BMP header of this size (12: the old core header with 16-bit sizes; 40: the
  // usual one) asking for a picture of width x height, with no pixels after it.
  std::string HeaderOnly(const std::string& name, uint32_t headerSize, int32_t width, int32_t height) const {
    std::vector<uint8_t> file;
    const auto put = [&file](uint32_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) file.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    put('B' | 'M' << 8, 2);
    put(14 + headerSize, 4);
    put(0, 4);
    put(14 + headerSize, 4);
    put(headerSize, 4);
    const int sizeBytes = headerSize == 12 ? 2 : 4;
    put(static_cast<uint32_t>(width), sizeBytes);
    put(static_cast<uint32_t>(height), sizeBytes);
    put(1, 2);
    put(24, 2);
    if (headerSize == 40) {
      for (int field = 0; field < 6; ++field) put(0, 4);
    }
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return path;
  }

 private:
  TempFolder folder;
};
