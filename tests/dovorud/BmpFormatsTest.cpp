// The BMP reader on the layouts other programs write: palettes of every size, colour masks,
// rows top down, the old core header; and the files it must refuse. Each file is put together
// byte by byte here, its colours chosen by hand.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Layer.h"
#include "support/TempFolder.h"

namespace {

// Describes one file for Encode to build; the defaults give the 40-byte info header, 24 bits per
// pixel and no compression, so each case sets only what it changes.
struct BmpLayout {
  uint32_t headerSize = 40;
  int32_t width = 0;
  int32_t height = 0;  // negative: rows top down
  uint32_t bits = 24;
  uint32_t compression = 0;
  uint32_t paletteCount = 0;                      // the header's count of palette entries; 0: as many as the bits allow
  std::vector<uint32_t> masks{};                  // red, green, blue
  std::vector<std::array<uint8_t, 3>> palette{};  // blue, green, red
  std::vector<std::vector<uint8_t>> rows{};       // in the file's order, without their padding
};

// Writes the 14-byte file header, the info header, any masks, the palette and the rows, in that
// order; the file size and reserved fields are left zero.
std::vector<uint8_t> Encode(const BmpLayout& bmp) {
  std::vector<uint8_t> out;
  const auto put = [&out](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
  };
  // A 12-byte core header has 16-bit width and height and no fields past the bit count.
  const bool core = bmp.headerSize == 12;
  // With a 40-byte header the three masks follow it as 12 extra bytes; larger headers, such as
  // 108, hold the masks inside themselves.
  const bool masksAfter = bmp.headerSize == 40 && !bmp.masks.empty();
  const size_t entry = core ? 3 : 4;
  // Offset of the pixel data; for example, a 40-byte header, masks after it and no palette gives
  // 14 + 40 + 12 = 66.
  const auto start = static_cast<uint32_t>(14 + bmp.headerSize + (masksAfter ? 12 : 0) + bmp.palette.size() * entry);
  put('B' | 'M' << 8, 2);
  put(0, 4);
  put(0, 4);
  put(start, 4);
  put(bmp.headerSize, 4);
  // A negative height cut to two bytes keeps its two's complement form, so top-down rows still
  // work in a core header.
  put(static_cast<uint32_t>(bmp.width), core ? 2 : 4);
  put(static_cast<uint32_t>(bmp.height), core ? 2 : 4);
  put(1, 2);
  put(bmp.bits, 2);
  if (!core) {
    put(bmp.compression, 4);
    // The image size is written as 0, then 2835 for both resolutions.
    for (int field = 0; field < 3; ++field) put(field == 0 ? 0 : 2835, 4);
    put(bmp.paletteCount, 4);
    put(0, 4);
    // The fields so far end 40 bytes into the header, so the masks land right after them; the loop
    // below then pads to the header's size, e.g. 14 + 108 = 122 bytes for a version 4 header.
    for (const uint32_t mask : bmp.masks) put(mask, 4);
    while (out.size() < 14 + bmp.headerSize + (masksAfter ? 12 : 0)) out.push_back(0);
  }
  for (const auto& colour : bmp.palette) {
    out.insert(out.end(), colour.begin(), colour.end());
    // Core palette entries are three bytes; the others carry a fourth, zero byte.
    if (!core) out.push_back(0);
  }
  for (const auto& row : bmp.rows) {
    out.insert(out.end(), row.begin(), row.end());
    while ((out.size() - start) % 4 != 0) out.push_back(0);
  }
  return out;
}

class BmpFormats : public ::testing::Test {
 protected:
  // Each call overwrites the same file in the temporary folder; the unnamed stream closes at the
  // end of its statement, so the bytes are on disk before DecodeBmp reads them.
  std::optional<Dovorud::Layer::Image> Decode(const BmpLayout& bmp) {
    const std::string path = (folder.Path() / "picture.bmp").string();
    const std::vector<uint8_t> bytes = Encode(bmp);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return Dovorud::Layer::DecodeBmp(path.c_str());
  }

  TempFolder folder;
};

struct Case {
  const char* name;
  BmpLayout bmp;
  std::vector<uint32_t> pixels;  // 0x00BBGGRR, rows from the top
};

TEST_F(BmpFormats, ReadsEveryUncompressedLayout) {
  // In the first case, row 0x01 0x20 gives indices 0, 1, 2, high nibble first, and palette entry
  // 3, 2, 1 becomes 0x030201.
  const std::vector<Case> cases = {
      {"4 bits, top down",
       {.width = 3,
        .height = -2,
        .bits = 4,
        .palette = {{3, 2, 1}, {50, 100, 200}, {7, 8, 9}},
        .rows = {{0x01, 0x20}, {0x21, 0x00}}},
       {0x030201, 0x3264C8, 0x070809, 0x070809, 0x3264C8, 0x030201}},
      {"8 bits, two entries named, an index past them",
       {.width = 2,
        .height = 2,
        .bits = 8,
        .paletteCount = 2,
        .palette = {{0, 0, 255}, {255, 0, 0}},
        .rows = {{1, 5}, {0, 1}}},
       {0x0000FF, 0xFF0000, 0xFF0000, 0x000000}},
      {"16 bits, 5-5-5",
       {.width = 4, .height = 1, .bits = 16, .rows = {{0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0x10, 0x42}}},
       {0x0000FF, 0x00FF00, 0xFF0000, 0x848484}},
      {"16 bits, 5-6-5 masks after the header",
       {.width = 3,
        .height = 1,
        .bits = 16,
        .compression = 3,
        .masks = {0xF800, 0x07E0, 0x001F},
        .rows = {{0x00, 0xF8, 0xE0, 0x07, 0x10, 0x00}}},
       {0x0000FF, 0x00FF00, 0x840000}},
      {"32 bits, blue green red and a spare byte",
       {.width = 2, .height = 1, .bits = 32, .rows = {{0x10, 0x20, 0x30, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}}},
       {0x102030, 0xFFFFFF}},
      {"32 bits, red first, masks in a version 4 header",
       {.headerSize = 108,
        .width = 2,
        .height = 1,
        .bits = 32,
        .compression = 3,
        .masks = {0x000000FF, 0x0000FF00, 0x00FF0000},
        .rows = {{0x10, 0x20, 0x30, 0x40, 0x01, 0x02, 0x03, 0x04}}},
       {0x302010, 0x030201}},
      {"24 bits, core header",
       {.headerSize = 12, .width = 1, .height = 2, .bits = 24, .rows = {{1, 2, 3}, {4, 5, 6}}},
       {0x040506, 0x010203}},
      {"1 bit, core header's three-byte palette",
       {.headerSize = 12,
        .width = 9,
        .height = 1,
        .bits = 1,
        .palette = {{0, 0, 0}, {10, 20, 30}},
        .rows = {{0xA0, 0x80}}},
       {0x0A141E, 0, 0x0A141E, 0, 0, 0, 0, 0, 0x0A141E}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto image = Decode(c.bmp);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, static_cast<uint32_t>(c.bmp.width));
    // A negative height only marks top-down rows, so the image height is its absolute value.
    EXPECT_EQ(image->height, static_cast<uint32_t>(std::abs(c.bmp.height)));
    EXPECT_EQ(image->pixels, c.pixels);
  }
}

TEST_F(BmpFormats, RefusesWhatItCannotReadWhole) {
  // The good file decodes, so each refusal below comes from the one field changed from it.
  const BmpLayout good{.width = 2, .height = 2, .bits = 24, .rows = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}};
  ASSERT_TRUE(Decode(good).has_value());
  BmpLayout runLength = good;
  runLength.bits = 8;
  runLength.compression = 1;
  runLength.palette = {{1, 1, 1}};
  BmpLayout cutShort = good;
  // The header still claims two rows, but the data now ends after one.
  cutShort.rows.pop_back();
  BmpLayout noWidth = good;
  noWidth.width = 0;
  BmpLayout twoBits = good;
  twoBits.bits = 2;
  BmpLayout oddHeader = good;
  // A header size of 20 matches none of the sizes Encode knows, so the header is written with no
  // fields past the bit count.
  oddHeader.headerSize = 20;
  for (const BmpLayout& bad : {runLength, cutShort, noWidth, twoBits, oddHeader}) {
    EXPECT_FALSE(Decode(bad).has_value()) << "bits " << bad.bits << ", compression " << bad.compression;
  }
}

}  // namespace
