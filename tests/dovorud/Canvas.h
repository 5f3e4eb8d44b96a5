// A small window in virtual time to draw on, and ways to look at what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "Dovorud/Dovorud.h"
#include "Dovorud/Platform.h"
#include "support/VirtualPlatform.h"

using Pixel = std::pair<int32_t, int32_t>;
using Pixels = std::set<Pixel>;

class CanvasTest : public ::testing::Test {
 protected:
  static constexpr int32_t WIDTH = 40;
  static constexpr int32_t HEIGHT = 30;

  void SetUp() override { Dovorud::Window("canvas", WIDTH, HEIGHT); }

  // Every buffer pixel of this colour.
  static Pixels PixelsOf(uint32_t color) {
    Pixels found;
    for (int32_t y = 0; y < HEIGHT; ++y) {
      for (int32_t x = 0; x < WIDTH; ++x) {
        if (Dovorud::ReadPixel(x, y) == color) found.insert({x, y});
      }
    }
    return found;
  }

  // Every pixel of the inclusive box, clipped to the buffer.
  static Pixels BoxPixels(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    Pixels box;
    for (int32_t y = std::max(y0, 0); y <= std::min(y1, HEIGHT - 1); ++y) {
      for (int32_t x = std::max(x0, 0); x <= std::min(x1, WIDTH - 1); ++x) box.insert({x, y});
    }
    return box;
  }

  static std::vector<uint32_t> Snapshot() {
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < HEIGHT; ++y) {
      for (int32_t x = 0; x < WIDTH; ++x) pixels.push_back(Dovorud::ReadPixel(x, y));
    }
    return pixels;
  }

  // What the window shows once it has taken the newest frame, or nothing when no new frame was
  // handed over. It keeps what it took before and takes only what changed, as the real one does.
  std::optional<std::vector<uint32_t>> ShownFrame() {
    Dovorud::FrameChanges changes;
    if (!Dovorud::TakeFrameChanges(windowPixels.data(), WIDTH, HEIGHT, changes)) return std::nullopt;
    return windowPixels;
  }

  VirtualPlatform platform;
  std::vector<uint32_t> windowPixels = std::vector<uint32_t>(static_cast<size_t>(WIDTH * HEIGHT), 0);
};
