// Reading the generated BMP files straight from disk, and a private working folder for tests
// that need a bitmaps or sound folder of their own.
#pragma once

#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Pixels as the game's colours, 0x00BBGGRR.
struct BmpPicture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

inline std::optional<BmpPicture> ReadBmp(const std::string& file) {
  SDL_Surface* loaded = SDL_LoadBMP(file.c_str());
  if (loaded == nullptr) {
    return std::nullopt;
  }
  // ABGR8888 is R, G, B, A in memory, so the low three bytes read as 0x00BBGGRR.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) {
    return std::nullopt;
  }
  BmpPicture picture{rgba->w, rgba->h, {}};
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
    for (int x = 0; x < rgba->w; ++x) {
      picture.pixels.push_back(row[x] & 0xFFFFFFu);
    }
  }
  SDL_FreeSurface(rgba);
  return picture;
}

inline int Red(uint32_t c) { return static_cast<int>(c & 0xFF); }
inline int Green(uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
inline int Blue(uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
// Luma, as the eye weighs the three channels.
inline int Brightness(uint32_t c) { return (299 * Red(c) + 587 * Green(c) + 114 * Blue(c)) / 1000; }

// A temporary folder that is the working folder while the object lives.
class WorkingFolder {
 public:
  WorkingFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zandoplex-assets-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  ~WorkingFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  const std::filesystem::path& Path() const { return folder_; }
  // The working folder the test started in: the build folder with the generated files.
  const std::filesystem::path& Previous() const { return previous_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};
