// Where the picture sits in a window of any size, how its pixels are scaled there, the size of
// a first start and the display file that keeps the window's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "DisplayFile.h"
#include "Fit.h"
#include "Scaler.h"
#include "support/TempFolder.h"

namespace {

using Dovorud::Fit;
using Dovorud::FitPicture;
using Dovorud::Point;
using Dovorud::Size;

// The picture size that every fit below is measured against.
constexpr Size PICTURE{700, 750};

// The drawable size is given as both pixels and points, so one point is one pixel.
Fit Fitted(Size drawable) { return FitPicture(PICTURE, drawable, drawable); }

// The expected factor is the smaller of width/700 and height/750, shown centred, and only whole
// factors are sharp. For 1001 × 601 it is about 0.80, giving 561 × 601 and (1001 − 561)/2 = 220 on
// the left; for 1920 × 1080 it is 1.44, giving 1008 wide and 456 on the left; 1400 × 1600 is 2x
// with (1600 − 1500)/2 = 50 above.
TEST(FitPicture, ScalesByTheLargestFactorThatFitsAndCentresBetweenBars) {
  struct Case {
    Size drawable;
    Size shown;
    int32_t left, top;
    bool sharp;
  } cases[] = {
      {{700, 750}, {700, 750}, 0, 0, true},         // 1x
      {{1400, 1500}, {1400, 1500}, 0, 0, true},     // 2x
      {{1050, 1125}, {1050, 1125}, 0, 0, false},    // 1.5x
      {{1001, 601}, {561, 601}, 220, 0, false},     // wide: bars left and right
      {{1400, 1600}, {1400, 1500}, 0, 50, true},    // tall: bars above and below
      {{1920, 1080}, {1008, 1080}, 456, 0, false},  // fullscreen on a common screen
      {{672, 720}, {672, 720}, 0, 0, false},        // a 1366 x 768 laptop's first start
  };
  for (const Case& c : cases) {
    const Fit fit = Fitted(c.drawable);
    SCOPED_TRACE(std::to_string(c.drawable.width) + "x" + std::to_string(c.drawable.height));
    EXPECT_EQ(fit.shown, c.shown);
    EXPECT_EQ(fit.left, c.left);
    EXPECT_EQ(fit.top, c.top);
    EXPECT_EQ(fit.Sharp(), c.sharp);
  }
}

// Window points and the picture points they show: inside, at the edges, in the bars and outside
// the window, where a point reads as outside the picture as it does at 1x.
TEST(FitPicture, MapsWindowPointsToPicturePoints) {
  // The expected points all agree with taking the window pixel's centre, (x − left + 0.5)/factor,
  // rounded down: at 1.5x, (1,2) gives 1 and about 1.67, so (1,1); at 2x, (−1,−2) gives −0.25 and
  // −0.75, so (−1,−1); in the letterboxed left bar, x 0 gives −219.5/0.801, rounded down to −274.
  const Fit one = Fitted({700, 750});
  const Fit two = Fitted({1400, 1500});
  const Fit half = Fitted({1050, 1125});
  const Fit odd = Fitted({1001, 601});
  // 1400 × 1500 pixels in a 700 × 750 point window, so window points are picture points one to
  // one.
  const Fit highDpi = FitPicture(PICTURE, {1400, 1500}, {700, 750});
  struct Case {
    const char* what;
    const Fit& fit;
    Point window;
    Point picture;
  } toPicture[] = {
      {"1x top left", one, {0, 0}, {0, 0}},
      {"1x bottom right", one, {699, 749}, {699, 749}},
      {"1x left of and above", one, {-1, -1}, {-1, -1}},
      {"1x right of and below", one, {700, 750}, {700, 750}},
      {"2x first square", two, {1, 1}, {0, 0}},
      {"2x second square", two, {2, 3}, {1, 1}},
      {"2x PLAY", two, {700, 580}, {350, 290}},
      {"2x bottom right", two, {1399, 1499}, {699, 749}},
      {"2x right of and below", two, {1400, 1500}, {700, 750}},
      {"2x left of and above", two, {-1, -2}, {-1, -1}},
      {"1.5x", half, {1, 2}, {1, 1}},
      {"1.5x", half, {3, 4}, {2, 3}},
      {"1.5x bottom right", half, {1049, 1124}, {699, 749}},
      {"1.5x right of and below", half, {1050, 1125}, {700, 750}},
      {"letterboxed, left bar's last column", odd, {219, 0}, {-1, 0}},
      {"letterboxed, left bar's first column", odd, {0, 300}, {-274, 375}},
      {"letterboxed, first column", odd, {220, 0}, {0, 0}},
      {"letterboxed, bottom right", odd, {780, 600}, {699, 749}},
      {"letterboxed, right bar", odd, {781, 300}, {700, 375}},
      {"letterboxed, below the window", odd, {500, 601}, {350, 750}},
      {"high DPI: points are half the pixels", highDpi, {350, 290}, {350, 290}},
      {"high DPI, left of", highDpi, {-1, 0}, {-1, 0}},
  };
  for (const Case& c : toPicture) {
    EXPECT_EQ(Dovorud::ToPicture(c.fit, c.window), c.picture) << c.what;
  }
}

// The picture's columns (or rows) that the window's points across the shown picture lead to, in
// turn, each once.
std::vector<int32_t> LinesShown(const Fit& fit, bool columns) {
  // Runs of one line are collapsed, so a result of 0 to n − 1 means no line was skipped or came
  // out of order.
  std::vector<int32_t> lines;
  for (int32_t i = 0; i < (columns ? fit.shown.width : fit.shown.height); ++i) {
    const Point at = Dovorud::ToPicture(fit, columns ? Point{fit.left + i, fit.top} : Point{fit.left, fit.top + i});
    const int32_t line = columns ? at.x : at.y;
    if (lines.empty() || lines.back() != line) lines.push_back(line);
  }
  return lines;
}

// The numbers 0 to end − 1 in order.
std::vector<int32_t> FromZeroBelow(int32_t end) {
  std::vector<int32_t> all(static_cast<size_t>(end));
  std::iota(all.begin(), all.end(), 0);
  return all;
}

// At a factor of one or more every picture pixel shows, and the order holds.
TEST(FitPicture, EveryPicturePixelShowsAtAFactorOfOneOrMore) {
  // 2101 × 2000 is about 2.67x, a factor above two that is not whole.
  for (const Size drawable : {Size{700, 750}, Size{1400, 1500}, Size{1050, 1125}, Size{2101, 2000}}) {
    const Fit fit = Fitted(drawable);
    EXPECT_EQ(LinesShown(fit, true), FromZeroBelow(PICTURE.width)) << drawable.width << "x" << drawable.height;
    EXPECT_EQ(LinesShown(fit, false), FromZeroBelow(PICTURE.height)) << drawable.width << "x" << drawable.height;
  }
}

// Window size for a first start, from the usable screen and the pixels per point: 640 × 480 gives
// 403 × 432, 0.576 of the picture, and 300 × 200 does not go below 350 × 375, half the picture.
TEST(FirstStartSize, TakesTheLargestWholeFactorThatFitsElseTheLargestThatDoes) {
  struct Case {
    const char* what;
    Size usable;
    double pixelsPerPoint;
    Size window;
  } cases[] = {
      {"1024 x 800", {1024, 800}, 1.0, {700, 750}},
      {"the 1366 x 768 laptop: scaled down", {1366, 768}, 1.0, {672, 720}},
      {"a 4K screen", {3840, 2160}, 1.0, {1400, 1500}},
      {"a tall screen", {1600, 1600}, 1.0, {1400, 1500}},
      {"a 4K screen at 200 %: 2x in pixels", {1920, 1080}, 2.0, {700, 750}},
      {"a small screen", {640, 480}, 1.0, {403, 432}},
      {"a tiny one: the minimum", {300, 200}, 1.0, {350, 375}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Dovorud::FirstStartSize(PICTURE, c.usable, c.pixelsPerPoint), c.window) << c.what;
  }
}

// The smallest whole k with 700k and 750k at least the display's width and height: full HD needs k
// = 3 since 1920/700 is about 2.74, and 1401 wide already needs 3; a display of 0 × 0 gives 8x.
TEST(MaximumSize, ThePictureAtTheSmallestWholeFactorThatCoversTheLargestDisplay) {
  struct Case {
    const char* what;
    Size display;
    Size maximum;
  } cases[] = {
      {"SDL's dummy screen", {1024, 768}, {1400, 1500}},
      {"exactly 2x", {1400, 1500}, {1400, 1500}},
      {"one pixel more", {1401, 1500}, {2100, 2250}},
      {"full HD", {1920, 1080}, {2100, 2250}},
      {"4K", {3840, 2160}, {4200, 4500}},
      {"full HD on its side: the height decides", {1080, 1920}, {2100, 2250}},
      {"smaller than the picture", {640, 480}, {700, 750}},
      {"unknown: 8x", {0, 0}, {5600, 6000}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Dovorud::MaximumSize(PICTURE, c.display), c.maximum) << c.what;
  }
}

// A picture of distinct colours.
std::vector<uint32_t> Pattern(Size size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size.width * size.height));
  // Each index is multiplied by a constant and cut to the low 24 bits, so the top byte stays zero
  // as in drawn colours.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0x00FFFFFFu;
  return pixels;
}

std::vector<uint32_t> ScaleWhole(const Dovorud::Scaler& scaler, const Fit& fit, const std::vector<uint32_t>& picture) {
  // Scales the whole shown area, box corners inclusive, into a buffer whose rows lie
  // fit.shown.width pixels apart.
  std::vector<uint32_t> out(static_cast<size_t>(fit.shown.width * fit.shown.height));
  scaler.Scale(picture.data(), {0, 0, fit.shown.width - 1, fit.shown.height - 1}, out.data(),
               static_cast<size_t>(fit.shown.width));
  return out;
}

TEST(Scaler, AtAWholeFactorEveryPixelBecomesASquareOfItself) {
  const Size small{5, 4};
  const Fit fit = FitPicture(small, {15, 12}, {15, 12});
  const std::vector<uint32_t> picture = Pattern(small);
  const std::vector<uint32_t> out = ScaleWhole(Dovorud::Scaler(fit), fit, picture);
  for (int32_t y = 0; y < 12; ++y) {
    for (int32_t x = 0; x < 15; ++x) {
      // At 3x, output pixel (x,y) takes picture pixel (x/3, y/3).
      ASSERT_EQ(out[static_cast<size_t>(y * 15 + x)], picture[static_cast<size_t>(y / 3 * 5 + x / 3)]) << x << "," << y;
    }
  }
}

TEST(Scaler, FiltersBetweenPixelsAndKeepsAnEvenColourExact) {
  const Size small{2, 1};
  const Fit fit = FitPicture(small, {5, 3}, {5, 3});  // 2.5x
  ASSERT_FALSE(fit.Sharp());
  // At 2.5x two pixels spread over five columns: the outer ones keep their colours, the middle one
  // blends to the same level in every channel, and two equal pixels give back their colour
  // exactly, with no rounding drift.
  const std::vector<uint32_t> out = ScaleWhole(Dovorud::Scaler(fit), fit, {0x000000, 0xFFFFFF});
  EXPECT_EQ(out[0], 0x000000u) << "the edge keeps its own colour";
  EXPECT_EQ(out[4], 0xFFFFFFu);
  EXPECT_GT(out[2] & 0xFF, 0x40u) << "the middle blends";
  EXPECT_LT(out[2] & 0xFF, 0xC0u);
  EXPECT_EQ(out[2] & 0xFF, (out[2] >> 8) & 0xFF) << "every channel alike";

  const std::vector<uint32_t> grey = ScaleWhole(Dovorud::Scaler(fit), fit, {0x2D2D2D, 0x2D2D2D});
  for (const uint32_t pixel : grey) EXPECT_EQ(pixel, 0x2D2D2Du);
}

// Scaling the whole picture again after one pixel changed alters no drawable pixel outside the
// box that the changed pixel's box shows on, at any factor.
TEST(Scaler, TheShownBoxOfAChangeHoldsEveryPixelItAlters) {
  const Size small{40, 30};
  // 80 × 60 is 2x, 60 × 45 is 1.5x, 97 × 70 about 2.33x, 36 × 27 is 0.9x and 40 × 30 is 1x; the
  // changed pixel sits at corners, on edges and inside.
  for (const Size drawable : {Size{80, 60}, Size{60, 45}, Size{97, 70}, Size{36, 27}, Size{40, 30}}) {
    const Fit fit = FitPicture(small, drawable, drawable);
    const Dovorud::Scaler scaler(fit);
    std::vector<uint32_t> picture = Pattern(small);
    const std::vector<uint32_t> before = ScaleWhole(scaler, fit, picture);
    for (const Point changed : {Point{0, 0}, Point{39, 29}, Point{17, 11}, Point{0, 29}, Point{39, 0}}) {
      std::vector<uint32_t> edited = picture;
      // XOR flips every colour bit of the one pixel and leaves the top byte zero.
      edited[static_cast<size_t>(changed.y * small.width + changed.x)] ^= 0x00FFFFFF;
      const std::vector<uint32_t> after = ScaleWhole(scaler, fit, edited);
      const auto px = static_cast<uint32_t>(changed.x);
      const auto py = static_cast<uint32_t>(changed.y);
      // ShownBoxOf takes a picture box with inclusive corners and gives the box of shown pixels it
      // reaches.
      const Dovorud::Layer::Box box = scaler.ShownBoxOf({px, py, px, py});
      for (int32_t y = 0; y < fit.shown.height; ++y) {
        for (int32_t x = 0; x < fit.shown.width; ++x) {
          const size_t i = static_cast<size_t>(y * fit.shown.width + x);
          if (before[i] == after[i]) continue;
          EXPECT_TRUE(x >= box.x0 && x <= box.x1 && y >= box.y0 && y <= box.y1)
              << drawable.width << "x" << drawable.height << ": (" << x << "," << y << ") changed for (" << changed.x
              << "," << changed.y << ")";
        }
      }
    }
  }
}

TEST(DisplayFile, ReadsWhatItWritesAndTakesNothingDamaged) {
  const Size minimum{350, 375};
  const Dovorud::DisplayState windowed{{1400, 1500}, false};
  const Dovorud::DisplayState full{{700, 750}, true};
  // The file is width, height and 0 or 1 for fullscreen, one per line, each ending in a newline;
  // reading also takes CRLF and a missing last newline.
  EXPECT_EQ(Dovorud::FormatDisplay(windowed), "1400\n1500\n0\n");
  EXPECT_EQ(Dovorud::ParseDisplay(Dovorud::FormatDisplay(full), minimum), full);
  EXPECT_EQ(Dovorud::ParseDisplay("700\r\n750\r\n1\r\n", minimum), full);
  EXPECT_EQ(Dovorud::ParseDisplay("350\n375\n0", minimum), (Dovorud::DisplayState{{350, 375}, false}));
  // Refused: no text, too few or too many lines, a size below the minimum, a flag of 2, a space, a
  // sign, an exponent, 40000, a number too long to fit, and a leading blank line.
  for (const char* damaged : {"", "700\n750\n", "700\n750\n0\n0\n", "349\n750\n0\n", "700\n374\n0\n", "700\n750\n2\n",
                              "700 \n750\n0\n", "+700\n750\n0\n", "-700\n750\n0\n", "7e2\n750\n0\n", "40000\n750\n0\n",
                              "99999999999\n750\n0\n", "\n700\n750\n"}) {
    EXPECT_FALSE(Dovorud::ParseDisplay(damaged, minimum)) << '"' << damaged << '"';
  }
}

TEST(DisplayFile, IsReplacedWholeAndMissingReadsAsFirstStart) {
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "display";
  const Size minimum{350, 375};
  // A missing file reads as nothing, as on a first start.
  EXPECT_FALSE(Dovorud::ReadDisplayFile(file, minimum));
  ASSERT_TRUE(Dovorud::WriteDisplayFile(file, {{1000, 1100}, false}));
  ASSERT_TRUE(Dovorud::WriteDisplayFile(file, {{800, 900}, true}));
  EXPECT_EQ(Dovorud::ReadDisplayFile(file, minimum), (Dovorud::DisplayState{{800, 900}, true}));
  EXPECT_EQ(folder.Read("display"), "800\n900\n1\n");
  // Nothing is left beside it but the lock that saves take turns through.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  // After two writes, the second having replaced the first, only the file and its lock are in the
  // folder.
  EXPECT_EQ(names, (std::vector<std::string>{"display", "lock"}));

  folder.Write("display", std::string(300, '7'));
  EXPECT_FALSE(Dovorud::ReadDisplayFile(file, minimum)) << "an over-long file is damaged";
  // A 300-character file is refused as damaged, and writing into a folder that does not exist
  // fails.
  EXPECT_FALSE(Dovorud::WriteDisplayFile(folder.Path() / "missing" / "display", {{800, 900}, false}));
}

// The player keeps the file elsewhere: the file the link leads to takes the new size and keeps
// its permissions, and the link stays.
TEST(DisplayFile, IsWrittenThroughALink) {
  namespace fs = std::filesystem;
  TempFolder folder;
  fs::create_directory(folder.Path() / "kept");
  folder.Write("kept/display", "1000\n1100\n0\n");
  // Permissions set on the target beforehand must survive the write.
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(folder.Path() / "kept" / "display", mode);
  // A relative link, resolved from the folder it sits in.
  fs::create_symlink("kept/display", folder.Path() / "display");

  ASSERT_TRUE(Dovorud::WriteDisplayFile(folder.Path() / "display", {{800, 900}, true}));
  // After the write the name is still a link, and the new size went into the file it leads to.
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "display"));
  EXPECT_EQ(folder.Read("kept/display"), "800\n900\n1\n");
  EXPECT_EQ(fs::status(folder.Path() / "kept" / "display").permissions(), mode);
}

}  // namespace
