#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RozoRuzavaZed/Picture.h"
#include "RozoRuzavaZed/rules/Colours.h"
#include "RozoRuzavaZed/rules/Lines.h"
#include "RozoRuzavaZed/rules/Rolling.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "RozoRuzavaZed/view/Geometry.h"
#include "RozoRuzavaZed/view/Projection.h"
#include "support/TempFolder.h"
#include "support/VirtualPlatform.h"

namespace RozoRuzavaZed {
namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kCornerFixture = 0x0000FF;
constexpr uint32_t kTopFixture = 0x00FF00;
constexpr uint32_t kLeftFixture = 0xFF0000;
constexpr uint32_t kLineFixture = 0xFFFFFF;

// A solid 24-bit picture, so that every strip of a panel shows which picture put it there.
void WriteSolidBmp(const std::filesystem::path& file, int32_t width, int32_t height, uint32_t colour) {
  const int32_t rowBytes = (width * 3 + 3) / 4 * 4;
  const uint32_t imageBytes = static_cast<uint32_t>(rowBytes * height);
  std::vector<unsigned char> bytes(54 + imageBytes, 0);
  auto put32 = [&bytes](size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) {
      bytes[at + static_cast<size_t>(k)] = static_cast<unsigned char>(v >> (8 * k));
    }
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, static_cast<uint32_t>(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = 24;
  put32(34, imageBytes);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const size_t at = 54 + static_cast<size_t>(y * rowBytes + x * 3);
      bytes[at] = static_cast<unsigned char>(colour >> 16);     // blue
      bytes[at + 1] = static_cast<unsigned char>(colour >> 8);  // green
      bytes[at + 2] = static_cast<unsigned char>(colour);       // red
    }
  }
  std::FILE* f = std::fopen(file.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

class BoardPixels : public testing::Test {
 protected:
  void SetUp() override {
    const TempFolder temp;
    const std::filesystem::path& folder = temp.Path();
    WriteSolidBmp(folder / "corner.bmp", 14, 14, kCornerFixture);
    WriteSolidBmp(folder / "top.bmp", 1, 13, kTopFixture);
    WriteSolidBmp(folder / "left.bmp", 13, 1, kLeftFixture);
    WriteSolidBmp(folder / "line.bmp", 1, 1, kLineFixture);
    gBMP_cnrshadowtl = Dovorud::LoadBitmap((folder / "corner.bmp").c_str(), 14, 14);
    gBMP_bdrshadowtop = Dovorud::LoadBitmap((folder / "top.bmp").c_str(), 1, 13);
    gBMP_bdrshadowleft = Dovorud::LoadBitmap((folder / "left.bmp").c_str(), 13, 1);
    gBMP_line = Dovorud::LoadBitmap((folder / "line.bmp").c_str(), 1, 1);
    ASSERT_NE(gBMP_line, 0u);
    Dovorud::Window("ZANDoPLEX", RozoRuzavaZed::PICTURE_WIDTH, RozoRuzavaZed::PICTURE_HEIGHT);
    ASSERT_EQ(Dovorud::State(), Dovorud::STATE_ACTIVE);
    Dovorud::SetBuffering(true);
    Dovorud::Rectangle(0, 0, 699, 749, kBlack, true);
    MakeGameField();
    ClearGameFldAll();
  }
  void TearDown() override {
    Dovorud::KillWindow();
    gBMP_cnrshadowtl = gBMP_bdrshadowtop = gBMP_bdrshadowleft = gBMP_line = 0;
  }
  static uint32_t At(Point2DCard p, int dx = 0, int dy = 0) {
    return Dovorud::ReadPixel(static_cast<int32_t>(p.x) + dx, static_cast<int32_t>(p.y) + dy);
  }
  VirtualPlatform vp;
};

TEST_F(BoardPixels, GameAreaShowsPanelBorderAndInnerGrid) {
  CubeRC cube;
  MakeCube(cube, MakePoint(920, 520, 0), {});  // out of the way, on the back right square
  DrawGameArea(cube);
  // Board corners, and the three-pixel border on either side of them.
  for (const Point2DCard corner : {Point2DCard{169, 698}, Point2DCard{619, 698}, Point2DCard{61, 308}}) {
    EXPECT_EQ(At(corner), kGridColour) << corner.x << "," << corner.y;
    EXPECT_EQ(At(corner, -1, 0), kGridColour) << corner.x << "," << corner.y;
    EXPECT_EQ(At(corner, 1, 0), kGridColour) << corner.x << "," << corner.y;
    EXPECT_EQ(At(corner, 0, -1), kGridColour) << corner.x << "," << corner.y;
    EXPECT_EQ(At(corner, 0, 1), kGridColour) << corner.x << "," << corner.y;
  }
  EXPECT_EQ(Dovorud::ReadPixel(400, 697), kGridColour);  // front border, three rows
  EXPECT_EQ(Dovorud::ReadPixel(400, 698), kGridColour);
  EXPECT_EQ(Dovorud::ReadPixel(400, 699), kGridColour);
  EXPECT_EQ(Dovorud::ReadPixel(400, 700), kEmptyColour);
  // The width line at y = 340 projects to row 477 from x 108 to 499, one pixel wide.
  EXPECT_EQ(Dovorud::ReadPixel(300, 477), kGridColour);
  EXPECT_EQ(Dovorud::ReadPixel(300, 476), kEmptyColour);
  EXPECT_EQ(Dovorud::ReadPixel(300, 478), kEmptyColour);
  // Outside the board but inside the panel: the panel's fill.
  EXPECT_EQ(Dovorud::ReadPixel(640, 600), kEmptyColour);
  // The panel's own frame from the shadow pictures.
  EXPECT_EQ(Dovorud::ReadPixel(20, 240), kCornerFixture);
  EXPECT_EQ(Dovorud::ReadPixel(300, 730), kLineFixture);
  EXPECT_EQ(Dovorud::ReadPixel(680, 500), kLineFixture);
}

TEST_F(BoardPixels, StartCubeShowsFrontLeftAndTopFaces) {
  CubeRC cube;
  MakeCube(cube, MakePoint(680, 280, 0), {});
  // Distinct colours on every face show which faces are drawn, and in which order.
  cube.clr = ColourARR{{CARDtoCLR(0), CARDtoCLR(1), CARDtoCLR(2), CARDtoCLR(3), CARDtoCLR(4), CARDtoCLR(5)}};
  DrawGameArea(cube);
  EXPECT_EQ(Dovorud::ReadPixel(298, 500), cube.clr[2]);  // front
  EXPECT_EQ(Dovorud::ReadPixel(263, 480), cube.clr[3]);  // left
  EXPECT_EQ(Dovorud::ReadPixel(285, 452), cube.clr[6]);  // top, over the hidden back face
  EXPECT_EQ(Dovorud::ReadPixel(318, 470), cube.clr[6]);  // top, over the hidden right face
  // Edges: corners and the lines between them in the edge grey.
  for (const Point2DCard p :
       {Point2DCard{273, 527}, Point2DCard{324, 527}, Point2DCard{324, 476}, Point2DCard{273, 476},
        Point2DCard{254, 428}, Point2DCard{303, 428}, Point2DCard{254, 477}, Point2DCard{298, 527},
        Point2DCard{298, 476}, Point2DCard{273, 500}, Point2DCard{280, 428}}) {
    EXPECT_EQ(At(p), kEdgeColour) << p.x << "," << p.y;
  }
  EXPECT_EQ(Dovorud::ReadPixel(325, 500), kEmptyColour);  // just right of the cube
  EXPECT_EQ(Dovorud::ReadPixel(298, 528), kEmptyColour);  // just below it
}

TEST_F(BoardPixels, RolledCubeShowsTheFacesNowInFront) {
  CubeRC cube;
  MakeCube(cube, MakePoint(680, 280, 0), {});
  cube.clr = ColourARR{{CARDtoCLR(0), CARDtoCLR(1), CARDtoCLR(2), CARDtoCLR(3), CARDtoCLR(4), CARDtoCLR(5)}};
  const RollMotion north = RollOf(NORTH);
  RotCube(cube, FindIndexStdpt(cube, north.stdpt), north.axe, north.angle);
  SnapToGrid(cube);
  // On (5, 4): the old bottom faces south, the old front is on top, the left stays left.
  const Point2DCard front = Point3DTo2D(MakePoint(710, 340, 30));
  const Point2DCard top = Point3DTo2D(MakePoint(710, 370, 60));
  const Point2DCard left = Point3DTo2D(MakePoint(680, 370, 30));
  DrawGameArea(cube);
  EXPECT_EQ(At(front), cube.clr[1]);
  EXPECT_EQ(At(top), cube.clr[2]);
  EXPECT_EQ(At(left), cube.clr[3]);
}

TEST_F(BoardPixels, BlackCubeErasesTheSilhouette) {
  CubeRC cube;
  MakeCube(cube, MakePoint(680, 280, 0), {});
  cube.clr = ColourARR{{CARDtoCLR(0), CARDtoCLR(1), CARDtoCLR(2), CARDtoCLR(2), CARDtoCLR(1), CARDtoCLR(0)}};
  DrawCubeFaces(cube, kEdgeColour);
  DrawCubeBlack(cube);
  for (const Point2DCard p : {Point2DCard{298, 500}, Point2DCard{263, 480}, Point2DCard{285, 452},
                              Point2DCard{273, 527}, Point2DCard{254, 428}, Point2DCard{298, 476}}) {
    EXPECT_EQ(At(p), kEmptyColour) << p.x << "," << p.y;
  }
}

TEST_F(BoardPixels, SquaresEmptyColouredAndLocked) {
  GameSqrRC& empty = gGamefld[2][2];
  GameSqrRC& coloured = gGamefld[2][4];
  coloured.clr = CARDtoCLR(5);
  GameSqrRC& locked = gGamefld[1][1];
  locked.clr = CARDtoCLR(3);
  locked.lock = true;
  DrawGameFld();

  // An empty square has no inner outline.
  EXPECT_EQ(At(empty.polarr[5][1]), kEmptyColour);
  EXPECT_EQ(At(empty.polarr[5][1], 1, 1), kEmptyColour);
  // A coloured one: its colour inside a two-pixel grey rim.
  EXPECT_EQ(At(coloured.polarr[5][1]), kGridColour);
  EXPECT_EQ(At(coloured.polarr[5][3], 1, 1), kGridColour);
  const Point2DCard middle{(coloured.polarr[5][1].x + coloured.polarr[5][3].x) / 2,
                           (coloured.polarr[5][1].y + coloured.polarr[5][3].y) / 2};
  EXPECT_EQ(At(middle), CARDtoCLR(5));
  // A locked orange square: top 3, front bevel 24, back bevel 10, outer area 17, outlined.
  EXPECT_EQ(Dovorud::ReadPixel(188, 662), CARDtoCLR(3));
  EXPECT_EQ(Dovorud::ReadPixel(190, 690), CARDtoCLR(24));
  EXPECT_EQ(Dovorud::ReadPixel(180, 639), CARDtoCLR(10));
  EXPECT_EQ(Dovorud::ReadPixel(163, 662), CARDtoCLR(17));
}

TEST_F(BoardPixels, ShadowPanelStrips) {
  DrawShadowRect(20, 180, 210, 232);
  struct Case {
    int32_t x, y;
    uint32_t colour;
  };
  const Case cases[] = {
      {20, 180, kCornerFixture}, {33, 193, kCornerFixture},  // corner 14 x 14
      {34, 180, kTopFixture},    {209, 192, kTopFixture},   {34, 193, kEmptyColour},  {20, 194, kLeftFixture},
      {32, 231, kLeftFixture},   {33, 194, kEmptyColour},   {20, 232, kLineFixture},  {210, 232, kLineFixture},
      {120, 232, kLineFixture},  {210, 180, kLineFixture},  {210, 231, kLineFixture}, {209, 231, kEmptyColour},
      {100, 200, kEmptyColour},  {211, 200, kBlack},        {100, 233, kBlack},       {19, 200, kBlack},
      {100, 179, kBlack},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Dovorud::ReadPixel(c.x, c.y), c.colour) << c.x << "," << c.y;
  }
}

TEST_F(BoardPixels, NarrowPanelHasNoTopStrip) {
  DrawShadowRect(100, 100, 110, 130);
  for (int32_t x = 100; x <= 120; ++x) {
    for (int32_t y = 100; y <= 112; ++y) {
      EXPECT_NE(Dovorud::ReadPixel(x, y), kTopFixture) << x << "," << y;
    }
  }
  EXPECT_EQ(Dovorud::ReadPixel(113, 100), kCornerFixture);  // the corner picture still shows whole
  EXPECT_EQ(Dovorud::ReadPixel(100, 114), kLeftFixture);
}

}  // namespace
}  // namespace RozoRuzavaZed
