// The off-screen buffer the game draws into, and its hand-over to the window: only what was
// drawn since the last hand-over is copied, under the lock the window thread takes to read it.
#include <algorithm>
#include <array>
#include <cstring>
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

struct KeptBox {
  Box box;
  bool intact = false;
};
std::array<KeptBox, KEPT_BOXES> kept;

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

// Rows of a change this close to the box above it join that box: one box costs the window
// system more than a few rows of pixels.
constexpr int32_t JOIN_ROWS = 16;

// Pixels compared a block at a time, with the C library's comparison, which is many times
// quicker than a loop over single pixels.
constexpr int32_t COMPARE_BLOCK = 16;

// The first of columns first..last where the two rows differ; last + 1 when none does.
int32_t FirstDifference(const uint32_t* a, const uint32_t* b, int32_t first, int32_t last) {
  while (first + COMPARE_BLOCK - 1 <= last && std::memcmp(a + first, b + first, COMPARE_BLOCK * 4) == 0) {
    first += COMPARE_BLOCK;
  }
  while (first <= last && a[first] == b[first]) ++first;
  return first;
}

// The last of columns first..last where the two rows differ, given that one does.
int32_t LastDifference(const uint32_t* a, const uint32_t* b, int32_t first, int32_t last) {
  while (last - COMPARE_BLOCK + 1 >= first &&
         std::memcmp(a + last - COMPARE_BLOCK + 1, b + last - COMPARE_BLOCK + 1, COMPARE_BLOCK * 4) == 0) {
    last -= COMPARE_BLOCK;
  }
  while (a[last] == b[last]) --last;
  return last;
}

// Where `to` differs from `from` inside the box, row by row, copying what differs; rows that
// differ close together share a box, and the last box takes in whatever there is beyond
// FrameChanges::MAX_BOXES.
void CopyChanges(const uint32_t* from, uint32_t* to, uint32_t width, const Box& box, FrameChanges& changes) {
  changes.count = 0;
  for (int32_t y = box.y0; y <= box.y1; ++y) {
    const uint32_t* a = from + static_cast<size_t>(y) * width;
    uint32_t* b = to + static_cast<size_t>(y) * width;
    const int32_t left = FirstDifference(a, b, box.x0, box.x1);
    if (left > box.x1) continue;
    const int32_t right = LastDifference(a, b, left, box.x1);
    std::copy(a + left, a + right + 1, b + left);
    const auto x0 = static_cast<uint32_t>(left);
    const auto x1 = static_cast<uint32_t>(right);
    const auto at = static_cast<uint32_t>(y);
    FrameBox* last = changes.count > 0 ? &changes.boxes[changes.count - 1] : nullptr;
    if (last == nullptr ||
        (at - last->y1 > static_cast<uint32_t>(JOIN_ROWS) && changes.count < FrameChanges::MAX_BOXES)) {
      changes.boxes[changes.count++] = {x0, at, x1, at};
      continue;
    }
    *last = {std::min(last->x0, x0), last->y0, std::max(last->x1, x1), at};
  }
}

bool Overlap(const Box& a, const Box& b) {
  return !a.Empty() && !b.Empty() && a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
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
  kept = {};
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
  kept = {};
  const std::lock_guard lock(frontGuard);
  front = {};
  frameNumber = 0;
  frameTaken = 0;
  untaken = {};
}

void Layer::Touched(const Box& box) {
  for (KeptBox& k : kept) {
    if (k.intact && Overlap(k.box, box)) k.intact = false;
  }
  drawn = Layer::Union(drawn, box);
  if (!buffering) HandOver();
}

void SetBuffering(bool state) {
  if (!Layer::Active()) return;
  if (buffering && !state) HandOver();
  buffering = state;
}

void UpdateWindow() {
  if (Layer::Active() && !Layer::FramesHidden()) HandOver();
}

bool TakeFrameChanges(uint32_t* dst, uint32_t width, uint32_t height, FrameChanges& changes) {
  const std::lock_guard lock(frontGuard);
  if (!FrameWaiting(dst, width, height)) return false;
  CopyChanges(front.pixels.data(), dst, width, untaken, changes);
  frameTaken = frameNumber;
  untaken = {};
  return true;
}

void KeepBox(uint32_t slot, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (!Layer::Active() || slot >= KEPT_BOXES) return;
  kept[slot] = {{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)}, true};
}

bool BoxIntact(uint32_t slot) { return Layer::Active() && slot < KEPT_BOXES && kept[slot].intact; }

uint32_t ReadPixel(int32_t x, int32_t y) {
  if (!Layer::Active() || x < 0 || y < 0 || static_cast<uint32_t>(x) >= back.width ||
      static_cast<uint32_t>(y) >= back.height) {
    return 0;
  }
  return back.pixels[static_cast<size_t>(y) * back.width + static_cast<size_t>(x)];
}

}  // namespace Dovorud
