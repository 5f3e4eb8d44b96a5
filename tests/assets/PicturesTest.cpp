// The generated pictures themselves: sizes, masks, glyphs on the panel grey, the sunken
// panel's pieces and the looks of buttons and arrows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "BmpFile.h"
#include "PictureTable.h"

namespace {

constexpr uint32_t kPanelGrey = 0x2D2D2D;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

BmpPicture Read(const std::string& file) {
  auto picture = ReadBmp(file);
  EXPECT_TRUE(picture) << file;
  return picture ? *picture : BmpPicture{};
}

TEST(PictureFiles, EveryFileIsThereAtItsSize) {
  for (const PictureRow& row : PictureRows()) {
    const auto picture = ReadBmp(row.file);
    ASSERT_TRUE(picture) << row.file;
    EXPECT_EQ(picture->width, row.width) << row.file;
    EXPECT_EQ(picture->height, row.height) << row.file;
  }
}

// --- Masks: white exactly where the picture's shape is, so a masked draw leaves no fringe.

TEST(Masks, AreBlackAndWhiteAndCoverExactlyThePixelsThatDifferFromThePicturesBackground) {
  for (const auto& [pictureFile, maskFile] : MaskedPairs()) {
    SCOPED_TRACE(pictureFile);
    const BmpPicture picture = Read(pictureFile);
    const BmpPicture mask = Read(maskFile);
    ASSERT_EQ(mask.width, picture.width);
    ASSERT_EQ(mask.height, picture.height);

    std::map<uint32_t, int> outside;
    int inside = 0;
    for (int y = 0; y < mask.height; ++y) {
      for (int x = 0; x < mask.width; ++x) {
        const uint32_t m = mask.At(x, y);
        ASSERT_TRUE(m == kBlack || m == kWhite) << "mask pixel " << x << "," << y;
        if (m == kWhite) {
          ++inside;
        } else {
          ++outside[picture.At(x, y)];
        }
      }
    }
    ASSERT_GT(inside, 0);
    // Outside the mask the picture is one plain background colour ...
    ASSERT_EQ(outside.size(), 1u);
    const uint32_t background = outside.begin()->first;
    // ... and inside it not a single pixel is that colour.
    for (int y = 0; y < mask.height; ++y) {
      for (int x = 0; x < mask.width; ++x) {
        if (mask.At(x, y) == kWhite) {
          EXPECT_NE(picture.At(x, y), background) << x << "," << y;
        }
      }
    }
  }
}

TEST(Masks, TheShapesPictureLiesOnThePanelGreyAndItsMaskIsMadeOfWholeTiles) {
  const BmpPicture picture = Read("bitmaps/tetrominos.bmp");
  const BmpPicture mask = Read("bitmaps/tetrominosmask.bmp");
  std::map<uint32_t, int> colours;
  int covered = 0;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.At(x, y) == kBlack) {
        EXPECT_EQ(picture.At(x, y), kPanelGrey) << x << "," << y;
      } else {
        ++colours[picture.At(x, y)];
        ++covered;
      }
    }
  }
  // Seven shapes of four square tiles: the covered area is 28 equal squares.
  const int tile = static_cast<int>(std::lround(std::sqrt(covered / 28.0)));
  EXPECT_EQ(covered, 28 * tile * tile);
  // The seven base colours of the game, red in the lowest byte, are all there.
  for (const uint32_t base : {0x00FFFFu, 0xFFFF00u, 0xFF0044u, 0x007FFFu, 0xA800A8u, 0x0000FFu, 0x00FF00u}) {
    EXPECT_GT(colours[base], 0) << std::hex << base;
  }
}

// --- Glyphs: drawn opaque on the panels, so their ground is the panel grey.

struct GlyphFile {
  std::string file;
  int advance;  // how far the text drawer moves after it
};

std::vector<GlyphFile> Glyphs() {
  std::vector<GlyphFile> glyphs;
  for (const PictureRow& row : PictureRows()) {
    const std::string file = row.file;
    if (file.find("letter_") != std::string::npos) {
      const char letter = file[15];
      const int advance = letter == 'w' ? 25 : letter == 'm' ? 20 : letter == 'h' ? 19 : 18;
      glyphs.push_back({file, file.size() == 20 ? advance : row.width});
    } else if (file.find("nr_small_") != std::string::npos) {
      glyphs.push_back({file, 14});
    } else if (row.width == 21 && row.height == 36) {
      glyphs.push_back({file, 23});
    } else if (file.find("doubledot") != std::string::npos) {
      glyphs.push_back({file, row.width});
    } else if (file.find("sign_") != std::string::npos) {
      glyphs.push_back({file, row.width + 2});
    }
  }
  return glyphs;
}

TEST(Glyphs, AreLightInkOnThePanelGreyWithoutTouchingTheirEdges) {
  const std::vector<GlyphFile> glyphs = Glyphs();
  ASSERT_EQ(glyphs.size(), 26u + 2u + 20u + 2u + 29u);
  for (const GlyphFile& glyph : glyphs) {
    SCOPED_TRACE(glyph.file);
    const BmpPicture picture = Read(glyph.file);
    int brightest = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const uint32_t c = picture.At(x, y);
        brightest = std::max(brightest, Brightness(c));
        // Neutral grey ink: no colour fringe on the grey panels.
        EXPECT_EQ(Red(c), Green(c));
        EXPECT_EQ(Green(c), Blue(c));
      }
    }
    EXPECT_GE(brightest, 200);
    // The border rows and columns are panel grey, so neighbours never run into each other.
    for (int x = 0; x < picture.width; ++x) {
      EXPECT_EQ(picture.At(x, 0), kPanelGrey);
      EXPECT_EQ(picture.At(x, picture.height - 1), kPanelGrey);
    }
    for (int y = 0; y < picture.height; ++y) {
      EXPECT_EQ(picture.At(0, y), kPanelGrey);
      EXPECT_EQ(picture.At(picture.width - 1, y), kPanelGrey);
    }
  }
}

// The box of the pixels that carry clear ink, first and last column and row.
struct InkBox {
  int left, right, top, bottom;
};

InkBox InkOf(const BmpPicture& picture) {
  InkBox box{picture.width, -1, picture.height, -1};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (Brightness(picture.At(x, y)) > 110) {
        box = {std::min(box.left, x), std::max(box.right, x), std::min(box.top, y), std::max(box.bottom, y)};
      }
    }
  }
  return box;
}

TEST(Glyphs, SitInTheMiddleOfTheStepTheTextDrawerTakes) {
  for (const GlyphFile& glyph : Glyphs()) {
    const BmpPicture picture = Read(glyph.file);
    const InkBox ink = InkOf(picture);
    const double middle = (ink.left + ink.right + 1) / 2.0;
    const double step = std::min(glyph.advance, picture.width) / 2.0;
    EXPECT_NEAR(middle, step, 1.5) << glyph.file;
  }
}

TEST(Glyphs, LettersShareOneCapitalLineAndBaselineAndDigitsOneHeight) {
  const InkBox h = InkOf(Read("bitmaps/letter_h.bmp"));
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const InkBox ink = InkOf(Read(std::string("bitmaps/letter_") + letter + ".bmp"));
    EXPECT_NEAR(ink.top, h.top, 1) << letter;
    if (letter != 'j' && letter != 'q') {
      EXPECT_NEAR(ink.bottom, h.bottom, 1) << letter;
    }
  }
  for (const char* prefix : {"bitmaps/nr_small_", "bitmaps/"}) {
    const std::vector<std::string> names =
        std::string(prefix) == "bitmaps/"
            ? std::vector<std::string>{"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"}
            : std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const InkBox zero = InkOf(Read(prefix + names[0] + ".bmp"));
    for (const std::string& name : names) {
      const InkBox ink = InkOf(Read(prefix + name + ".bmp"));
      EXPECT_NEAR(ink.top, zero.top, 1) << name;
      EXPECT_NEAR(ink.bottom, zero.bottom, 1) << name;
    }
  }
}

// --- The sunken panel: shadow along the top and left, a light line at the bottom and right.

TEST(PanelPieces, ShadowsFadeFromNearBlackAtTheEdgeToThePanelGrey) {
  const BmpPicture top = Read("bitmaps/bdrshadowtop.bmp");
  const BmpPicture left = Read("bitmaps/bdrshadowleft.bmp");
  const BmpPicture corner = Read("bitmaps/cnrshadowtl.bmp");
  for (int d = 0; d < 13; ++d) {
    SCOPED_TRACE(d);
    // The same fade down the top strip as across the left one.
    EXPECT_EQ(top.At(0, d), left.At(d, 0));
    if (d > 0) {
      EXPECT_GE(Brightness(top.At(0, d)), Brightness(top.At(0, d - 1)));
    }
    // The corner's last row and column carry on the strips that follow them.
    EXPECT_EQ(corner.At(d, 13), left.At(d, 0));
    EXPECT_EQ(corner.At(13, d), top.At(0, d));
  }
  EXPECT_LT(Brightness(top.At(0, 0)), 20);
  EXPECT_NEAR(Brightness(top.At(0, 12)), 45, 2);
  EXPECT_EQ(corner.At(13, 13), kPanelGrey);
  EXPECT_LE(Brightness(corner.At(0, 0)), Brightness(top.At(0, 0)));
  EXPECT_GT(Brightness(Read("bitmaps/line.bmp").At(0, 0)), 45 + 10);
}

// --- Looks of the same control: hover stands out, pressed differs.

double MeanBrightness(const BmpPicture& picture, const BmpPicture* mask = nullptr) {
  double sum = 0;
  int count = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (mask == nullptr || mask->At(x, y) == kWhite) {
        sum += Brightness(picture.At(x, y));
        ++count;
      }
    }
  }
  return count > 0 ? sum / count : 0;
}

TEST(Looks, HoverIsBrighterAndPressedDiffersForEveryButtonAndArrow) {
  for (const char* button : {"play", "tut", "options", "highscores", "quit", "back"}) {
    const std::string base = std::string("bitmaps/") + button;
    const BmpPicture up = Read(base + "_up.bmp");
    const BmpPicture hover = Read(base + "_hover.bmp");
    const BmpPicture down = Read(base + "_down.bmp");
    EXPECT_GT(MeanBrightness(hover), MeanBrightness(up) + 3) << button;
    EXPECT_LT(MeanBrightness(down), MeanBrightness(up)) << button;
  }
  for (const char* arrow : {"left", "right"}) {
    const std::string base = std::string("bitmaps/arrow_") + arrow;
    const BmpPicture normalMask = Read(base + "_mask.bmp");
    const BmpPicture hoverMask = Read(base + "_hover_mask.bmp");
    EXPECT_GT(MeanBrightness(Read(base + "_hover.bmp"), &hoverMask), MeanBrightness(Read(base + ".bmp"), &normalMask))
        << arrow;
  }
}

TEST(Looks, TheArrowsAreMirrorImagesOfEachOther) {
  for (const char* suffix : {".bmp", "_mask.bmp", "_hover.bmp", "_hover_mask.bmp"}) {
    const BmpPicture left = Read(std::string("bitmaps/arrow_left") + suffix);
    const BmpPicture right = Read(std::string("bitmaps/arrow_right") + suffix);
    int differing = 0;
    for (int y = 0; y < left.height; ++y) {
      for (int x = 0; x < left.width; ++x) {
        differing += left.At(x, y) != right.At(left.width - 1 - x, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0) << suffix;
  }
}

}  // namespace
