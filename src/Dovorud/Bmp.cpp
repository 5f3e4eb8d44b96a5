// BMP files in and out of our pixel format, by our own code, so that the desktop and the
// browser read pictures alike: uncompressed pictures of 1, 4, 8, 16, 24 or 32 bits a pixel,
// with a palette or colour masks, bottom up or top down, under the old core header or any
// later one. Compressed (run-length) files are refused.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "Dovorud/Dovorud.h"
#include "Layer.h"

namespace Dovorud {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr size_t FILE_HEADER = 14;
constexpr uint32_t CORE_HEADER = 12;
constexpr uint32_t INFO_HEADER = 40;
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_BITFIELDS = 3;
constexpr uint32_t BI_ALPHABITFIELDS = 6;
// What a header may ask for before anything is set aside for it; the picture table holds
// pictures to a lower limit of its own.
constexpr uint64_t MAX_DECODED_PIXELS = uint64_t{1} << 26;

// Little-endian fields; bytes past the end read as zeros, as a cut-off header does.
uint32_t Field(const Bytes& bytes, size_t at, size_t size) {
  uint32_t value = 0;
  for (size_t i = 0; i < size && at + i < bytes.size(); ++i) value |= uint32_t{bytes[at + i]} << (8 * i);
  return value;
}

struct Header {
  uint32_t size = 0;
  int64_t width = 0;
  int64_t height = 0;  // negative: rows top down
  uint32_t bits = 0;
  uint32_t compression = BI_RGB;
  uint32_t paletteSize = 0;  // entries named by the header; 0 for all that the bits allow
};

// Nothing for a file that is no BMP.
std::optional<Header> ReadHeader(const Bytes& bytes) {
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  Header header;
  header.size = Field(bytes, FILE_HEADER, 4);
  if (header.size == CORE_HEADER) {
    header.width = Field(bytes, FILE_HEADER + 4, 2);
    header.height = Field(bytes, FILE_HEADER + 6, 2);
    header.bits = Field(bytes, FILE_HEADER + 10, 2);
    return header;
  }
  if (header.size < INFO_HEADER) return std::nullopt;
  header.width = static_cast<int32_t>(Field(bytes, FILE_HEADER + 4, 4));
  header.height = static_cast<int32_t>(Field(bytes, FILE_HEADER + 8, 4));
  header.bits = Field(bytes, FILE_HEADER + 14, 2);
  header.compression = Field(bytes, FILE_HEADER + 16, 4);
  header.paletteSize = Field(bytes, FILE_HEADER + 32, 4);
  return header;
}

// One colour channel under its mask, scaled to 0..255.
struct Channel {
  uint32_t mask = 0;
  uint32_t shift = 0;
  uint32_t max = 0;

  explicit Channel(uint32_t bits) : mask(bits) {
    if (mask == 0) return;
    while (((mask >> shift) & 1) == 0) ++shift;
    max = mask >> shift;
  }

  uint32_t Of(uint32_t pixel) const {
    if (max == 0) return 0;
    return static_cast<uint32_t>((uint64_t{(pixel & mask) >> shift} * 255 + max / 2) / max);
  }
};

struct Masks {
  Channel red;
  Channel green;
  Channel blue;

  uint32_t Colour(uint32_t pixel) const { return red.Of(pixel) | green.Of(pixel) << 8 | blue.Of(pixel) << 16; }
};

// The masks of 16- and 32-bit pixels: in the header, or just after a 40-byte one, for a file
// that names them; else 5-5-5 and 8-8-8.
Masks MasksOf(const Bytes& bytes, const Header& header) {
  if (header.compression == BI_BITFIELDS || header.compression == BI_ALPHABITFIELDS) {
    const size_t at = FILE_HEADER + INFO_HEADER;
    return {Channel(Field(bytes, at, 4)), Channel(Field(bytes, at + 4, 4)), Channel(Field(bytes, at + 8, 4))};
  }
  if (header.bits == 16) return {Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};
  return {Channel(0x00FF0000), Channel(0x0000FF00), Channel(0x000000FF)};
}

// The palette of a picture of 8 bits a pixel or fewer, in our format: four bytes an entry
// (blue, green, red, unused), three under the core header. Indices past its end are black.
std::vector<uint32_t> PaletteOf(const Bytes& bytes, const Header& header) {
  const uint32_t most = 1U << header.bits;
  const uint32_t count = header.paletteSize == 0 ? most : std::min(header.paletteSize, most);
  const size_t entry = header.size == CORE_HEADER ? 3 : 4;
  size_t at = FILE_HEADER + header.size;
  if (header.compression == BI_BITFIELDS && header.size == INFO_HEADER) at += 12;
  std::vector<uint32_t> palette(most, 0);
  for (uint32_t i = 0; i < count; ++i) {
    const size_t e = at + i * entry;
    palette[i] = Field(bytes, e + 2, 1) | Field(bytes, e + 1, 1) << 8 | Field(bytes, e, 1) << 16;
  }
  return palette;
}

bool Supported(const Header& header) {
  switch (header.compression) {
    case BI_RGB:
      return header.bits == 1 || header.bits == 4 || header.bits == 8 || header.bits == 16 || header.bits == 24 ||
             header.bits == 32;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
      return header.bits == 16 || header.bits == 32;
    default:
      return false;
  }
}

// The pixel at column x of a row of the file.
uint32_t Pixel(const unsigned char* row, uint32_t x, const Header& header, const std::vector<uint32_t>& palette,
               const Masks& masks) {
  switch (header.bits) {
    case 1:
      return palette[(row[x / 8] >> (7 - x % 8)) & 1];
    case 4:
      return palette[(row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF];
    case 8:
      return palette[row[x]];
    case 16:
      return masks.Colour(uint32_t{row[2 * x]} | uint32_t{row[2 * x + 1]} << 8);
    case 24:
      return uint32_t{row[3 * x + 2]} | uint32_t{row[3 * x + 1]} << 8 | uint32_t{row[3 * x]} << 16;
    default: {
      const unsigned char* p = row + 4 * x;
      return masks.Colour(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
    }
  }
}

Bytes ReadFile(const char* file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(Bytes& bytes, uint32_t value, size_t size) {
  for (size_t i = 0; i < size; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

}  // namespace

namespace Layer {

uint64_t BmpHeaderPixels(const char* file) {
  std::array<char, FILE_HEADER + INFO_HEADER> head{};
  std::ifstream in(file, std::ios::binary);
  in.read(head.data(), head.size());
  const auto header = ReadHeader(Bytes(head.begin(), head.begin() + std::max<std::streamsize>(in.gcount(), 0)));
  if (!header) return 0;
  return static_cast<uint64_t>(std::llabs(header->width)) * static_cast<uint64_t>(std::llabs(header->height));
}

std::optional<Image> DecodeBmp(const char* file) {
  const Bytes bytes = ReadFile(file);
  const auto header = ReadHeader(bytes);
  if (!header || !Supported(*header) || header->width <= 0 || header->height == 0) return std::nullopt;
  const auto width = static_cast<uint32_t>(header->width);
  const auto height = static_cast<uint32_t>(std::llabs(header->height));
  if (uint64_t{width} * height > MAX_DECODED_PIXELS) return std::nullopt;
  const size_t rowBytes = (size_t{width} * header->bits + 31) / 32 * 4;
  const size_t start = Field(bytes, 10, 4);
  if (start > bytes.size() || (bytes.size() - start) / rowBytes < height) return std::nullopt;

  const std::vector<uint32_t> palette = header->bits <= 8 ? PaletteOf(bytes, *header) : std::vector<uint32_t>{};
  const Masks masks = MasksOf(bytes, *header);
  Image image{width, height, std::vector<uint32_t>(size_t{width} * height)};
  for (uint32_t y = 0; y < height; ++y) {
    const uint32_t fileRow = header->height < 0 ? y : height - 1 - y;
    const unsigned char* row = bytes.data() + start + fileRow * rowBytes;
    uint32_t* out = &image.pixels[size_t{y} * width];
    for (uint32_t x = 0; x < width; ++x) out[x] = Pixel(row, x, *header, palette, masks);
  }
  return image;
}

// 24 bits a pixel under the usual 40-byte header, rows bottom up: what every reader takes.
bool EncodeBmp(const Image& image, const char* file) {
  if (file == nullptr || image.pixels.empty()) return false;
  const size_t rowBytes = (size_t{image.width} * 3 + 3) / 4 * 4;
  const size_t start = FILE_HEADER + INFO_HEADER;
  Bytes bytes;
  bytes.reserve(start + rowBytes * image.height);
  bytes.push_back('B');
  bytes.push_back('M');
  Put(bytes, static_cast<uint32_t>(start + rowBytes * image.height), 4);
  Put(bytes, 0, 4);
  Put(bytes, static_cast<uint32_t>(start), 4);
  Put(bytes, INFO_HEADER, 4);
  Put(bytes, image.width, 4);
  Put(bytes, image.height, 4);
  Put(bytes, 1, 2);  // planes
  Put(bytes, 24, 2);
  Put(bytes, BI_RGB, 4);
  Put(bytes, static_cast<uint32_t>(rowBytes * image.height), 4);
  Put(bytes, 2835, 4);  // 72 dots an inch
  Put(bytes, 2835, 4);
  Put(bytes, 0, 4);
  Put(bytes, 0, 4);
  for (uint32_t y = image.height; y-- > 0;) {
    const uint32_t* row = &image.pixels[size_t{y} * image.width];
    for (uint32_t x = 0; x < image.width; ++x) {
      bytes.push_back(static_cast<unsigned char>(row[x] >> 16));
      bytes.push_back(static_cast<unsigned char>(row[x] >> 8));
      bytes.push_back(static_cast<unsigned char>(row[x]));
    }
    bytes.resize(bytes.size() + rowBytes - size_t{image.width} * 3, 0);
  }
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace Layer

bool SaveBuffer(const char* file) { return Layer::Active() && Layer::EncodeBmp(Layer::Back(), file); }

}  // namespace Dovorud
