// A plain RGB picture that the generator paints into and saves as a 24-bit BMP.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Pictures {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The game's colours are 0x00BBGGRR, red in the lowest byte.
constexpr Rgb FromGame(uint32_t colour) {
  return {static_cast<uint8_t>(colour & 0xFF), static_cast<uint8_t>((colour >> 8) & 0xFF),
          static_cast<uint8_t>((colour >> 16) & 0xFF)};
}

// t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, float t);

class Canvas {
 public:
  Canvas(int width, int height, Rgb fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }

  // Writes outside the picture are dropped, so shapes may overhang its edges.
  void Set(int x, int y, Rgb c);
  void Blend(int x, int y, Rgb c, float alpha);
  void FillRect(int x, int y, int w, int h, Rgb c);
  void Paste(const Canvas& source, int x, int y);

  bool SaveBmp(const std::string& path) const;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

}  // namespace Pictures
