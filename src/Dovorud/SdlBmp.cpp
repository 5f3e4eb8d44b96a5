// BMP files through SDL's reader and writer, in and out of our pixel format.
#include <SDL.h>

#include "Dovorud/Dovorud.h"
#include "Layer.h"

namespace Dovorud {

std::optional<Layer::Image> Layer::DecodeBmp(const char* file) {
  SDL_Surface* loaded = SDL_LoadBMP(file);
  if (loaded == nullptr) return std::nullopt;
  Image image{static_cast<uint32_t>(loaded->w), static_cast<uint32_t>(loaded->h), {}};
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  // SDL converts straight into our pixels, whatever the file's format, palettes included; a
  // file's alpha is copied over, not blended.
  SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE);
  SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), loaded->w, loaded->h, 32, loaded->w * 4,
                                                         SDL_PIXELFORMAT_XBGR8888);
  const bool converted = ours != nullptr && SDL_BlitSurface(loaded, nullptr, ours, nullptr) == 0;
  SDL_FreeSurface(ours);
  SDL_FreeSurface(loaded);
  if (!converted) return std::nullopt;
  // The padding byte comes back undefined; our pixels keep it 0.
  for (uint32_t& pixel : image.pixels) pixel &= 0x00FFFFFF;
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
