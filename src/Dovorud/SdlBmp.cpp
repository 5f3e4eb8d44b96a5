// BMP files through SDL's reader and writer, in and out of our pixel format.
#include <SDL.h>

#include <algorithm>

#include "Dovorud/Dovorud.h"
#include "Layer.h"

namespace Dovorud {

std::optional<Layer::Image> Layer::DecodeBmp(const char* file) {
  SDL_Surface* loaded = SDL_LoadBMP(file);
  if (loaded == nullptr) return std::nullopt;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XBGR8888, 0);
  SDL_FreeSurface(loaded);
  if (converted == nullptr) return std::nullopt;
  Image image{static_cast<uint32_t>(converted->w), static_cast<uint32_t>(converted->h), {}};
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  SDL_LockSurface(converted);
  for (uint32_t y = 0; y < image.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(converted->pixels) +
                                                        static_cast<size_t>(y) * static_cast<size_t>(converted->pitch));
    // The padding byte comes back undefined; our pixels keep it 0.
    std::transform(row, row + image.width, image.pixels.begin() + static_cast<ptrdiff_t>(y * image.width),
                   [](uint32_t pixel) { return pixel & 0x00FFFFFF; });
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return image;
}

bool Layer::EncodeBmp(const Image& image, const char* file) {
  if (file == nullptr || image.pixels.empty()) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(image.pixels.data()), static_cast<int>(image.width), static_cast<int>(image.height), 32,
      static_cast<int>(image.width * 4), SDL_PIXELFORMAT_XBGR8888);
  if (surface == nullptr) return false;
  const bool saved = SDL_SaveBMP(surface, file) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

bool SaveBuffer(const char* file) { return Layer::Active() && Layer::EncodeBmp(Layer::Back(), file); }

}  // namespace Dovorud
