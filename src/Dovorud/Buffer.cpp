// The off-screen buffer the game draws into, and its hand-over to the window: only what
// changed since the last hand-over is copied, under the lock the window thread takes to read it.
#include <algorithm>
#include <mutex>

#include "Dovorud/Platform.h"
#include "Layer.h"

namespace Dovorud {
namespace {

using Layer::Box;
using Layer::Image;

// Game thread only.
Image back;
Box drawn;
bool buffering = false;

// What the window shows; read by the window thread.
std::mutex frontGuard;
Image front;
uint64_t frameNumber = 0;
uint64_t frameTaken = 0;
Box untaken;

// Both hold rows of this width.
void CopyBox(const uint32_t* from, uint32_t* to, uint32_t width, const Box& box) {
  const auto rowLength = static_cast<size_t>(box.x1 - box.x0 + 1);
  for (int32_t y = box.y0; y <= box.y1; ++y) {
    const size_t start = static_cast<size_t>(y) * width + static_cast<size_t>(box.x0);
    std::copy_n(from + start, rowLength, to + start);
  }
}

Box Whole(const Image& image) {
  return {0, 0, static_cast<int32_t>(image.width) - 1, static_cast<int32_t>(image.height) - 1};
}

// Caller holds frontGuard.
bool FrameWaiting(const uint32_t* dst, uint32_t width, uint32_t height) {
  return dst != nullptr && frameNumber != frameTaken && front.width == width && front.height == height;
}

void HandOver() {
  if (drawn.Empty()) return;
  {
    const std::lock_guard lock(frontGuard);
    CopyBox(back.pixels.data(), front.pixels.data(), back.width, drawn);
    untaken = Layer::Union(untaken, drawn);
    ++frameNumber;
  }
  drawn = {};
  Layer::CurrentPlatform().Present();
}

}  // namespace

Image& Layer::Back() { return back; }

void Layer::OpenBuffers(uint32_t width, uint32_t height) {
  back.width = width;
  back.height = height;
  back.pixels.assign(static_cast<size_t>(width) * height, 0);
  drawn = {};
  buffering = false;
  const std::lock_guard lock(frontGuard);
  front = back;
  frameNumber = 1;
  frameTaken = 0;
  untaken = Whole(front);
}

void Layer::CloseBuffers() {
  back = {};
  drawn = {};
  buffering = false;
  const std::lock_guard lock(frontGuard);
  front = {};
  frameNumber = 0;
  frameTaken = 0;
  untaken = {};
}

void Layer::Touched(const Box& box) {
  drawn = Layer::Union(drawn, box);
  if (!buffering) HandOver();
}

void SetBuffering(bool state) {
  if (!Layer::Active()) return;
  if (buffering && !state) HandOver();
  buffering = state;
}

void UpdateWindow() {
  if (Layer::Active()) HandOver();
}

bool TakeFrame(uint32_t* dst, uint32_t width, uint32_t height) {
  const std::lock_guard lock(frontGuard);
  if (!FrameWaiting(dst, width, height)) return false;
  std::copy(front.pixels.begin(), front.pixels.end(), dst);
  frameTaken = frameNumber;
  untaken = {};
  return true;
}

bool TakeFrameChanges(uint32_t* dst, uint32_t width, uint32_t height, FrameBox& changed) {
  const std::lock_guard lock(frontGuard);
  if (!FrameWaiting(dst, width, height)) return false;
  CopyBox(front.pixels.data(), dst, width, untaken);
  changed = {static_cast<uint32_t>(untaken.x0), static_cast<uint32_t>(untaken.y0), static_cast<uint32_t>(untaken.x1),
             static_cast<uint32_t>(untaken.y1)};
  frameTaken = frameNumber;
  untaken = {};
  return true;
}

uint32_t ReadPixel(int32_t x, int32_t y) {
  if (!Layer::Active() || x < 0 || y < 0 || static_cast<uint32_t>(x) >= back.width ||
      static_cast<uint32_t>(y) >= back.height) {
    return 0;
  }
  return back.pixels[static_cast<size_t>(y) * back.width + static_cast<size_t>(x)];
}

}  // namespace Dovorud
