/*
 * Tests loading BMP files into numbered picture handles and drawing them into the layer's buffer.
 * The PictureHandles tests need no window: they check how handles are counted, and that oversized
 * headers are refused by the pixel count BmpHeaderPixels reads. The PictureTest fixture builds on
 * CanvasTest and fills the buffer with BACKGROUND. Each test draws pictures made by PictureFiles
 * and compares every pixel through ReadPixel with the packed Distinct colour at that pixel's
 * offset in the picture. Clipping, stretching at load, masks, release when the window closes, and
 * reading back a saved buffer are each covered.
 */
#include <climits>
#include <fstream>

#include "Canvas.h"
#include "Layer.h"
#include "PictureFiles.h"

namespace {

// Distinct always packs blue 200 into bits 16 to 23, while this grey has 0x20 there. So any pixel
// a picture wrote can be told apart from untouched background.
constexpr uint32_t BACKGROUND = 0x00202020;

// Every pixel different and none black.
Rgb Distinct(int x, int y) { return {static_cast<uint8_t>(10 + x), static_cast<uint8_t>(100 + y), 200}; }

// Handles count up from 1. A missing file, text that is not a picture, a null path and a 100000 x
// 100000 request all return 0 and use up no number, so the next good load gets 2 and then 3. The
// same file loaded twice gets two handles.
TEST(PictureHandles, CountFromOneInLoadOrderAndFailedLoadsUseNoNumber) {
  VirtualPlatform platform;
  PictureFiles files;
  const std::string good = files.Colour("good.bmp", 3, 2, Distinct);
  const std::string notAPicture = files.Path("notes.bmp");
  std::ofstream(notAPicture) << "no picture in here";

  // No window is needed to load.
  ASSERT_EQ(Dovorud::State(), Dovorud::STATE_DEAD);
  EXPECT_EQ(Dovorud::LoadBitmap(good.c_str(), 3, 2), 1u);
  EXPECT_EQ(Dovorud::LoadBitmap(files.Path("missing.bmp").c_str(), 3, 2), 0u);
  EXPECT_EQ(Dovorud::LoadBitmap(good.c_str(), 3, 2), 2u);
  EXPECT_EQ(Dovorud::LoadBitmap(notAPicture.c_str(), 3, 2), 0u);
  EXPECT_EQ(Dovorud::LoadBitmap(nullptr, 3, 2), 0u);
  EXPECT_EQ(Dovorud::LoadBitmap(good.c_str(), 100000, 100000), 0u);
  EXPECT_EQ(Dovorud::LoadBitmap(good.c_str(), 6, 4), 3u);
}

// A header that asks for more pixels than any picture may have is refused before anything is
// set aside for them; the decoder would try to, whatever the file holds after the header.
TEST(PictureHandles, AHeaderAskingForAHugePictureIsRefused) {
  // Every header is refused with 0, at any product size: 917504 x 1507328 is about 1.38 trillion
  // pixels, 70000 x -1000 reads as 70 million, and 65535 x 1100 in a core header is 72,088,500.
  // The good picture afterwards still gets handle 1, so the refusals used no number.
  VirtualPlatform platform;
  PictureFiles files;
  struct Header {
    uint32_t size;
    int32_t width, height;
  };
  // The first came from fuzzing: a header shifted by one byte reads as trillions of pixels.
  const Header huge[] = {{40, 917504, 1507328}, {40, 70000, -1000}, {12, 65535, 1100}};
  for (const Header& h : huge) {
    const std::string path = files.HeaderOnly("huge.bmp", h.size, h.width, h.height);
    EXPECT_EQ(Dovorud::LoadBitmap(path.c_str(), 21, 36), 0u) << h.width << " x " << h.height;
  }
  const std::string good = files.Colour("good.bmp", 3, 2, Distinct);
  EXPECT_EQ(Dovorud::LoadBitmap(good.c_str(), 21, 36), 1u);
}

// The sizes the limit is held to are the decoder's own reading of the header, also of a file
// that ends inside it (the decoder reads the missing bytes as zeros).
TEST(PictureHandles, HeaderSizesAreReadAsTheDecoderReadsThem) {
  // BmpHeaderPixels multiplies width by height as read. A negative height counts by its size, so 5
  // x -4 gives 20, and a core header's 16-bit fields give 3 x 2 = 6. The largest, 917504 x 1507328
  // = 1,382,979,469,312, needs the 64-bit result.
  PictureFiles files;
  struct Header {
    uint32_t size;
    int32_t width, height;
    uint64_t pixels;
  };
  const Header headers[] = {{12, 3, 2, 6}, {40, 5, -4, 20}, {40, 917504, 1507328, 917504ull * 1507328}};
  for (const Header& h : headers) {
    const std::string path = files.HeaderOnly("header.bmp", h.size, h.width, h.height);
    EXPECT_EQ(Dovorud::Layer::BmpHeaderPixels(path.c_str()), h.pixels) << h.width << " x " << h.height;
  }
  // From fuzzing: a core header cut off in its last field, asking for 65407 x 65535 pixels.
  const std::string cut = files.Path("cut.bmp");
  // The length is passed so the embedded zero bytes are written. The file stops 25 bytes in,
  // inside the core header.
  std::ofstream(cut, std::ios::binary) << std::string(
      "BM*\x7f\xff\xff\xff\0\0.;\x05\0\x05\x0c\0\0\0\x7f\xff\xff\xff\x18\x85\x01", 25);
  EXPECT_EQ(Dovorud::Layer::BmpHeaderPixels(cut.c_str()), 65407ull * 65535);
  EXPECT_EQ(Dovorud::LoadBitmap(cut.c_str(), 21, 36), 0u);
  const std::string notBmp = files.Path("b.bmp");
  // A one-byte file is too short to hold a header, and the count comes back 0.
  std::ofstream(notBmp, std::ios::binary) << "B";
  EXPECT_EQ(Dovorud::Layer::BmpHeaderPixels(notBmp.c_str()), 0u);
}

// After CanvasTest's own setup the whole buffer is filled with BACKGROUND, so any pixel a test did
// not draw can be recognised.
class PictureTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    Dovorud::Rectangle(0, 0, WIDTH - 1, HEIGHT - 1, BACKGROUND, true);
  }

  // A failed load is reported but its 0 is still returned, so the test goes on and shows what it
  // draws.
  uint32_t Load(const std::string& path, uint32_t width, uint32_t height) {
    const uint32_t handle = Dovorud::LoadBitmap(path.c_str(), width, height);
    EXPECT_NE(handle, 0u) << path;
    return handle;
  }

  PictureFiles files;
};

// A 4 x 3 picture at (5,7) covers x 5 to 8 and y 7 to 9. For example, pixel (6,8) must read
// Distinct(1,1), packed as 0x00C8650B.
TEST_F(PictureTest, DrawsThePictureAtItsTopLeftCornerInOurColours) {
  const uint32_t picture = Load(files.Colour("p.bmp", 4, 3, Distinct), 4, 3);
  Dovorud::DrawBitmap(picture, 5, 7);
  for (const auto& [x, y] : BoxPixels(0, 0, WIDTH - 1, HEIGHT - 1)) {
    const bool inside = x >= 5 && x < 9 && y >= 7 && y < 10;
    EXPECT_EQ(Dovorud::ReadPixel(x, y), inside ? Distinct(x - 5, y - 7).Packed() : BACKGROUND) << x << "," << y;
  }
}

// Handle 0, one past the last loaded, and UINT32_MAX are each tried as the picture and as the
// mask, and none may change the buffer.
TEST_F(PictureTest, BadHandlesDrawNothing) {
  const uint32_t picture = Load(files.Colour("p.bmp", 4, 3, Distinct), 4, 3);
  const auto before = Snapshot();
  for (const uint32_t handle : {0u, picture + 1, UINT32_MAX}) {
    Dovorud::DrawBitmap(handle, 1, 1);
    Dovorud::DrawMaskBitmap(handle, picture, 1, 1);
    Dovorud::DrawMaskBitmap(picture, handle, 1, 1);
  }
  EXPECT_EQ(Snapshot(), before);
}

// Offsets are worked out in int64_t because x - left overflows 32 bits at INT32_MIN. At (-5,3) the
// 5-wide picture lies wholly off the left edge, and at (WIDTH-2, HEIGHT-1) only a 2 x 1 corner
// shows.
TEST_F(PictureTest, IsClippedAtTheBufferEdges) {
  const uint32_t picture = Load(files.Colour("p.bmp", 5, 4, Distinct), 5, 4);
  const Pixel corners[] = {{-2, -1},       {WIDTH - 2, HEIGHT - 1}, {-5, 3},       {-10, -10},
                           {INT32_MIN, 0}, {INT32_MAX, 2},          {3, INT32_MAX}};
  for (const auto& [left, top] : corners) {
    SCOPED_TRACE(::testing::Message() << "at " << left << "," << top);
    Dovorud::Rectangle(0, 0, WIDTH - 1, HEIGHT - 1, BACKGROUND, true);
    Dovorud::DrawBitmap(picture, left, top);
    for (const auto& [x, y] : BoxPixels(0, 0, WIDTH - 1, HEIGHT - 1)) {
      const int64_t px = int64_t{x} - left;
      const int64_t py = int64_t{y} - top;
      const bool inside = px >= 0 && px < 5 && py >= 0 && py < 4;
      EXPECT_EQ(Dovorud::ReadPixel(x, y),
                inside ? Distinct(static_cast<int>(px), static_cast<int>(py)).Packed() : BACKGROUND);
    }
  }
}

// Rows are copied in runs of a few pixels and a last run that overlaps the one before: every
// width a clipped row can have, from either edge, lands whole and alone.
TEST_F(PictureTest, RowsOfEveryWidthAreCopiedExactly) {
  // For each visible width from 1 to 20, the picture is clipped once on the left and once on the
  // right. For example, shown 3 puts left at -17, so picture columns 17 to 19 land on x 0 to 2.
  // ASSERT stops at the first wrong pixel.
  constexpr int32_t kWide = 20;
  const uint32_t picture = Load(files.Colour("wide.bmp", kWide, 3, Distinct), kWide, 3);
  for (int32_t shown = 1; shown <= kWide; ++shown) {
    for (const int32_t left : {shown - kWide, WIDTH - shown}) {
      SCOPED_TRACE(::testing::Message() << shown << " columns at " << left);
      Dovorud::Rectangle(0, 0, WIDTH - 1, HEIGHT - 1, BACKGROUND, true);
      Dovorud::DrawBitmap(picture, left, 2);
      for (const auto& [x, y] : BoxPixels(0, 0, WIDTH - 1, HEIGHT - 1)) {
        const int32_t px = x - left;
        const bool inside = px >= 0 && px < kWide && y >= 2 && y < 5;
        ASSERT_EQ(Dovorud::ReadPixel(x, y), inside ? Distinct(px, y - 2).Packed() : BACKGROUND) << x << "," << y;
      }
    }
  }
}

// Stretching 2 x 2 to 6 x 4 turns each source pixel into a 3 x 2 block, so the colours change at x
// 3 and y 2. The pixels at (6,0) and (0,4), just past the stretched size, stay background.
TEST_F(PictureTest, IsStretchedToTheSizeAskedAtLoad) {
  const Rgb quarter[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
  const auto quarters = [&quarter](int x, int y) { return quarter[(y >= 1 ? 2 : 0) + (x >= 1 ? 1 : 0)]; };
  const uint32_t grown = Load(files.Colour("small.bmp", 2, 2, quarters), 6, 4);
  Dovorud::DrawBitmap(grown, 0, 0);
  for (const auto& [x, y] : BoxPixels(0, 0, 5, 3)) {
    EXPECT_EQ(Dovorud::ReadPixel(x, y), quarter[(y >= 2 ? 2 : 0) + (x >= 3 ? 1 : 0)].Packed()) << x << "," << y;
  }
  EXPECT_EQ(Dovorud::ReadPixel(6, 0), BACKGROUND);
  EXPECT_EQ(Dovorud::ReadPixel(0, 4), BACKGROUND);

  const auto blocks = [&quarter](int x, int y) { return quarter[(y >= 2 ? 2 : 0) + (x >= 2 ? 1 : 0)]; };
  // In the 4 x 4 source each 2 x 2 block is one colour, so shrinking it to 2 x 2 must give
  // quarter[2y+x]. Loading the same file at 0 x 0 keeps it at its own 4 x 4.
  const uint32_t shrunk = Load(files.Colour("large.bmp", 4, 4, blocks), 2, 2);
  const uint32_t ownSize = Load(files.Path("large.bmp"), 0, 0);
  Dovorud::DrawBitmap(shrunk, 10, 10);
  Dovorud::DrawBitmap(ownSize, 20, 10);
  for (const auto& [x, y] : BoxPixels(0, 0, 3, 3)) {
    EXPECT_EQ(Dovorud::ReadPixel(20 + x, 10 + y), blocks(x, y).Packed());
    if (x < 2 && y < 2) {
      EXPECT_EQ(Dovorud::ReadPixel(10 + x, 10 + y), quarter[2 * y + x].Packed());
    }
  }
  EXPECT_EQ(Dovorud::ReadPixel(12, 10), BACKGROUND);
}

// The same checker mask is tried twice, as a one-bit BMP and as a 24-bit one. In the 24-bit one
// the clear squares are 254 grey, so only pure white lets the picture through.
TEST_F(PictureTest, MaskLetsThePictureThroughWhereWhiteOnly) {
  const uint32_t picture = Load(files.Colour("p.bmp", 6, 5, Distinct), 6, 5);
  const auto checker = [](int x, int y) { return (x + y) % 2 == 0; };
  const uint32_t monoMask = Load(files.Mono("checker.bmp", 6, 5, checker), 6, 5);
  const uint32_t colourMask = Load(files.Colour("checker24.bmp", 6, 5,
                                                [&checker](int x, int y) {
                                                  return checker(x, y) ? Rgb{255, 255, 255} : Rgb{254, 254, 254};
                                                }),
                                   6, 5);
  for (const uint32_t mask : {monoMask, colourMask}) {
    Dovorud::Rectangle(0, 0, WIDTH - 1, HEIGHT - 1, BACKGROUND, true);
    Dovorud::DrawMaskBitmap(picture, mask, 3, 2);
    for (const auto& [x, y] : BoxPixels(0, 0, WIDTH - 1, HEIGHT - 1)) {
      const bool inside = x >= 3 && x < 9 && y >= 2 && y < 7;
      const bool through = inside && checker(x - 3, y - 2);
      EXPECT_EQ(Dovorud::ReadPixel(x, y), through ? Distinct(x - 3, y - 2).Packed() : BACKGROUND) << x << "," << y;
    }
  }
}

// Drawn at x -1, so clipping applies to masks too. The all-white mask must match a plain
// DrawBitmap pixel for pixel, and the last check shows the picture did change the buffer.
TEST_F(PictureTest, AllBlackMaskKeepsTheBufferAndAllWhiteCopiesWhole) {
  const uint32_t picture = Load(files.Colour("p.bmp", 6, 5, Distinct), 6, 5);
  const uint32_t black = Load(files.Mono("black.bmp", 6, 5, [](int, int) { return false; }), 6, 5);
  const uint32_t white = Load(files.Mono("white.bmp", 6, 5, [](int, int) { return true; }), 6, 5);
  const auto before = Snapshot();
  Dovorud::DrawMaskBitmap(picture, black, -1, 2);
  EXPECT_EQ(Snapshot(), before);

  Dovorud::DrawMaskBitmap(picture, white, -1, 2);
  const auto masked = Snapshot();
  Dovorud::Rectangle(0, 0, WIDTH - 1, HEIGHT - 1, BACKGROUND, true);
  Dovorud::DrawBitmap(picture, -1, 2);
  EXPECT_EQ(Snapshot(), masked);
  EXPECT_NE(masked, before);
}

// Only the 2 x 2 under the mask changes, and the rest of the 6 x 5 picture stays background. At -3
// the visible picture columns start at 3, past the mask's width of 2.
TEST_F(PictureTest, MaskSmallerThanThePictureKeepsTheBufferBeyondIt) {
  const uint32_t picture = Load(files.Colour("p.bmp", 6, 5, Distinct), 6, 5);
  const uint32_t small = Load(files.Mono("small.bmp", 2, 2, [](int, int) { return true; }), 2, 2);
  Dovorud::DrawMaskBitmap(picture, small, 0, 0);
  EXPECT_EQ(PixelsOf(BACKGROUND).size(), static_cast<size_t>(WIDTH * HEIGHT - 4));
  EXPECT_EQ(Dovorud::ReadPixel(1, 1), Distinct(1, 1).Packed());

  // Clipped on the left past the mask's width: nothing of the picture shows.
  const auto before = Snapshot();
  Dovorud::DrawMaskBitmap(picture, small, -3, 0);
  EXPECT_EQ(Snapshot(), before);
}

// After the window closes, handle 1 draws nothing into the new buffer, which reads 0 at (0,0), and
// the next load is numbered 1 again.
TEST_F(PictureTest, ClosingTheWindowReleasesEveryPicture) {
  const std::string path = files.Colour("p.bmp", 4, 3, Distinct);
  ASSERT_EQ(Load(path, 4, 3), 1u);
  Dovorud::KillWindow();
  Dovorud::Window("again", WIDTH, HEIGHT);
  Dovorud::DrawBitmap(1, 0, 0);
  EXPECT_EQ(Dovorud::ReadPixel(0, 0), 0u);
  EXPECT_EQ(Load(path, 4, 3), 1u);

  // Opening a window over one that is up closes the old one first, pictures and all.
  Dovorud::Window("over", WIDTH, HEIGHT);
  Dovorud::DrawBitmap(1, 0, 0);
  EXPECT_EQ(Dovorud::ReadPixel(0, 0), 0u);
  EXPECT_EQ(Load(path, 4, 3), 1u);
}

// The saved buffer, loaded at its own size and drawn at the origin, must reproduce every pixel of
// the line and the rectangle. Saving into a folder that does not exist returns false.
TEST_F(PictureTest, SavedBufferReadsBackAsTheSamePicture) {
  Dovorud::Line(0, 0, WIDTH - 1, HEIGHT - 1, 0x00123456);
  Dovorud::Rectangle(4, 20, 15, 25, 0x00ABCDEF, true);
  const auto drawn = Snapshot();
  const std::string path = files.Path("shot.bmp");
  ASSERT_TRUE(platform.SaveBufferBmp(path));
  const uint32_t shot = Load(path, 0, 0);
  Dovorud::Rectangle(0, 0, WIDTH - 1, HEIGHT - 1, BACKGROUND, true);
  Dovorud::DrawBitmap(shot, 0, 0);
  EXPECT_EQ(Snapshot(), drawn);
  EXPECT_FALSE(platform.SaveBufferBmp(files.Path("no/such/folder/shot.bmp")));
}

}  // namespace
