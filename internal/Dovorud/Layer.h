// What the parts of the layer share among themselves; not for the game.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace Dovorud {
class Platform;
}

namespace Dovorud::Layer {

// The installed platform, or the built-in one.
Platform& CurrentPlatform();
// Closes the window if this platform opened it.
void ForgetWindowOf(Platform& platform);
// Ends the process cleanly once the player has closed the window; called at every wait.
void EndIfPlayerClosed();
// Runs the saves that closing the window must not throw away, newest first, and forgets them.
void RunSavesOnClose();

// A block of 0x00BBGGRR pixels, row by row from the top left.
struct Image {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint32_t> pixels;
};

// Inclusive pixel box; empty while x0 > x1.
struct Box {
  int32_t x0 = 0;
  int32_t y0 = 0;
  int32_t x1 = -1;
  int32_t y1 = -1;

  bool Empty() const { return x0 > x1 || y0 > y1; }
};

inline Box Union(const Box& a, const Box& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The part of the box that lies on an image of this size.
inline Box Clip(const Box& box, const Image& image) {
  const int32_t right = static_cast<int32_t>(image.width) - 1;
  const int32_t bottom = static_cast<int32_t>(image.height) - 1;
  return {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, right), std::min(box.y1, bottom)};
}

// The outside world as it is now: the calls of Dovorud.h that ask it answer from here, unless a
// tape plays back.
bool LiveKeyDown(uint32_t k);
bool LiveReadKey(uint32_t& k);
void LiveFlushKeys();
void LiveMousePos(int32_t& x, int32_t& y);
bool LiveMouseMoved();
bool LiveMouseLeft();
bool LiveFocusLost();
void LiveWait(uint32_t ms);
// While the viewer leaves a replay, its game draws on unseen.
bool FramesHidden();

// True while a window is up to draw on.
bool Active();

// The off-screen buffer; game thread only, and only while Active().
Image& Back();
void OpenBuffers(uint32_t width, uint32_t height);
void CloseBuffers();
// Marks a drawn box (already clipped to the buffer); with buffering off it shows at once.
void Touched(const Box& box);

void FreeBitmaps();
// Lets go of every key and button and forgets the queue and the pointer; the keys chosen stay.
void ClearInput();
// Whether the position is chosen for one of the game's virtual keys. Game thread.
bool PositionChosen(uint32_t position);
// Forgets the keys chosen and what the layout types: as at program start.
void ForgetKeys();
bool MouseRight();

// Reads a BMP file into our pixel format; nothing when it can't be read.
std::optional<Image> DecodeBmp(const char* file);
// The pixels a BMP file's header asks for, read as the decoder reads them; 0 when the file has
// no header the decoder would take.
uint64_t BmpHeaderPixels(const char* file);
// Writes pixels to a BMP file.
bool EncodeBmp(const Image& image, const char* file);

}  // namespace Dovorud::Layer
