// The picture table: loaded once, drawn by handle, released with the window.
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "Dovorud/Platform.h"
#include "Layer.h"

namespace Dovorud {
namespace {

using Layer::Box;
using Layer::Image;

// Larger asks are refused as a failed load rather than tried: no picture of the game comes
// near, and the memory for one could run out.
constexpr uint64_t MAX_PICTURE_PIXELS = uint64_t{1} << 26;

constexpr uint32_t WHITE = 0x00FFFFFF;

// Game thread only. Handle h is entry h - 1; nothing removes a single picture.
std::vector<Image> pictures;

const Image* Picture(uint32_t handle) {
  if (handle == 0 || handle > pictures.size()) return nullptr;
  return &pictures[handle - 1];
}

// Nearest pixel, sampled at the centre of each target pixel. A picture of the asked size is
// taken as it is.
Image Stretch(Image source, uint32_t width, uint32_t height) {
  if (source.width == width && source.height == height) return source;
  Image target{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  std::vector<uint32_t> column(width);
  for (uint32_t x = 0; x < width; ++x) {
    column[x] = static_cast<uint32_t>((uint64_t{2} * x + 1) * source.width / (uint64_t{2} * width));
  }
  for (uint32_t y = 0; y < height; ++y) {
    const auto sourceY = static_cast<size_t>((uint64_t{2} * y + 1) * source.height / (uint64_t{2} * height));
    const uint32_t* from = &source.pixels[sourceY * source.width];
    uint32_t* to = &target.pixels[static_cast<size_t>(y) * width];
    for (uint32_t x = 0; x < width; ++x) to[x] = from[column[x]];
  }
  return target;
}

// Eight pixels at a time with copies of a fixed size, which the compiler makes vector moves,
// the last eight overlapping the ones before: a library call per row would cost more than the
// copy for the short rows of digits.
void CopyRow(const uint32_t* from, uint32_t count, uint32_t* to) {
  constexpr uint32_t kChunk = 8;
  if (count < kChunk) {
    std::copy_n(from, count, to);
    return;
  }
  for (uint32_t i = 0; i + kChunk < count; i += kChunk) std::memcpy(to + i, from + i, kChunk * sizeof(uint32_t));
  std::memcpy(to + count - kChunk, from + count - kChunk, kChunk * sizeof(uint32_t));
}

// Copies the picture to (x, y), clipped to the buffer, where the mask lets it (all of it
// without a mask); a mask pixel lets the picture through where it is white. Beyond a mask
// smaller than the picture the buffer keeps its pixels.
void Copy(const Image& picture, const Image* mask, int32_t x, int32_t y) {
  Image& buffer = Layer::Back();
  const int64_t right = int64_t{x} + picture.width - 1;
  const int64_t bottom = int64_t{y} + picture.height - 1;
  const Box box = Layer::Clip({x, y, static_cast<int32_t>(std::min<int64_t>(right, INT32_MAX)),
                               static_cast<int32_t>(std::min<int64_t>(bottom, INT32_MAX))},
                              buffer);
  if (box.Empty()) return;
  const auto first = static_cast<uint32_t>(box.x0 - x);
  const auto count = static_cast<uint32_t>(box.x1 - box.x0 + 1);
  if (mask == nullptr) {
    // The box's first row in the picture and in the buffer.
    const uint32_t* from = &picture.pixels[static_cast<size_t>(box.y0 - y) * picture.width + first];
    uint32_t* to = &buffer.pixels[static_cast<size_t>(box.y0) * buffer.width + static_cast<size_t>(box.x0)];
    const auto rows = static_cast<size_t>(box.y1 - box.y0 + 1);
    for (size_t row = 0; row < rows; ++row) CopyRow(from + row * picture.width, count, to + row * buffer.width);
    Layer::Touched(box);
    return;
  }
  // The columns of the copy that the mask covers.
  const uint32_t masked = first < mask->width ? std::min(count, mask->width - first) : 0;
  for (int32_t row = box.y0; row <= box.y1; ++row) {
    const auto py = static_cast<uint32_t>(row - y);
    if (py >= mask->height || masked == 0) continue;
    const uint32_t* from = &picture.pixels[static_cast<size_t>(py) * picture.width + first];
    uint32_t* to = &buffer.pixels[static_cast<size_t>(row) * buffer.width + static_cast<size_t>(box.x0)];
    const uint32_t* through = &mask->pixels[static_cast<size_t>(py) * mask->width + first];
    // A select by bits, not a branch, so that the loop runs several pixels at a time.
    for (uint32_t i = 0; i < masked; ++i) {
      const uint32_t keep = 0u - static_cast<uint32_t>(through[i] != WHITE);  // all ones: the buffer's pixel
      to[i] = (from[i] & ~keep) | (to[i] & keep);
    }
  }
  Layer::Touched(box);
}

}  // namespace

uint32_t LoadBitmap(const char* file, uint32_t width, uint32_t height) {
  // A file's own size is held to the same limit, before the decoder sets memory aside for it.
  if (file == nullptr || Layer::BmpHeaderPixels(file) > MAX_PICTURE_PIXELS) return 0;
  auto decoded = Layer::DecodeBmp(file);
  if (!decoded) return 0;
  // A size of 0 keeps the file's own, as the window system does.
  const uint32_t w = width != 0 ? width : decoded->width;
  const uint32_t h = height != 0 ? height : decoded->height;
  if (uint64_t{w} * h > MAX_PICTURE_PIXELS) return 0;
  pictures.push_back(Stretch(std::move(*decoded), w, h));
  return static_cast<uint32_t>(pictures.size());
}

void DrawBitmap(uint32_t bitmap, int32_t x, int32_t y) {
  const Image* picture = Picture(bitmap);
  if (!Layer::Active() || picture == nullptr) return;
  Copy(*picture, nullptr, x, y);
}

void DrawMaskBitmap(uint32_t bitmap, uint32_t maskbitmap, int32_t x, int32_t y) {
  const Image* picture = Picture(bitmap);
  const Image* mask = Picture(maskbitmap);
  if (!Layer::Active() || picture == nullptr || mask == nullptr) return;
  Copy(*picture, mask, x, y);
}

void Layer::FreeBitmaps() { pictures = {}; }

}  // namespace Dovorud
