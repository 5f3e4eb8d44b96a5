// Colour symbols: each colour's mark where it was worked out by hand, on a square of the back
// row and of the front row, on the cube's faces as it stands and as it turns, and on the legend;
// nothing of them with symbols off.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/rules/Colours.h"
#include "RozoRuzavaZed/rules/Lines.h"
#include "RozoRuzavaZed/rules/Rolling.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "RozoRuzavaZed/view/Geometry.h"
#include "RozoRuzavaZed/view/Projection.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
// By hue: dark ink on yellow, cyan, orange, red and green, light on blue and purple.
constexpr std::array<uint32_t, 7> kInk = {kBlack, kBlack, kWhite, kBlack, kWhite, kBlack, kBlack};

using Pixel = std::pair<int32_t, int32_t>;

// Where a mark's cells lie and where its colour shows between and around them.
struct Mark {
  int hue;
  std::vector<Pixel> ink;
  std::vector<Pixel> colour;
};

// Worked out by hand for each hue: the middle of each of the mark's cells, the middles of the
// cells its box leaves empty, and a point above and below it, projected with the closed form
// x = X f - 300, y = (1800 - Z) f - 990, f = 1500 / (Y + 1500). A mark is centred on what it
// marks, its top row towards the board's back; a cell is 9 units on a square and 13 on a face,
// and the straight line's four cells are as long as the others' three.
// clang-format off
// Square (8, 4), unlocked: the inner square on the board.
const std::vector<Mark> kBackRow = {
    {0, {{215, 324}, {222, 324}, {217, 330}, {224, 330}}, {{216, 318}, {223, 336}}},
    {1, {{212, 327}, {217, 327}, {222, 327}, {227, 327}}, {{218, 323}, {221, 331}}},
    {2, {{212, 324}, {214, 330}, {221, 330}, {227, 330}}, {{218, 324}, {225, 324}, {216, 318}, {223, 336}}},
    {3, {{225, 324}, {214, 330}, {221, 330}, {227, 330}}, {{212, 324}, {218, 324}, {216, 318}, {223, 336}}},
    {4, {{218, 324}, {214, 330}, {221, 330}, {227, 330}}, {{212, 324}, {225, 324}, {216, 318}, {223, 336}}},
    {5, {{212, 324}, {218, 324}, {221, 330}, {227, 330}}, {{225, 324}, {214, 330}, {216, 318}, {223, 336}}},
    {6, {{218, 324}, {225, 324}, {214, 330}, {221, 330}}, {{212, 324}, {227, 330}, {216, 318}, {223, 336}}},
};
// Square (1, 4), locked: the raised top, 5 units up.
const std::vector<Mark> kFrontRow = {
    {0, {{347, 657}, {356, 657}, {351, 666}, {359, 666}}, {{348, 648}, {359, 676}}},
    {1, {{344, 662}, {350, 662}, {356, 662}, {363, 662}}, {{351, 655}, {356, 669}}},
    {2, {{343, 657}, {347, 666}, {355, 666}, {363, 666}}, {{352, 657}, {360, 657}, {348, 648}, {359, 676}}},
    {3, {{360, 657}, {347, 666}, {355, 666}, {363, 666}}, {{343, 657}, {352, 657}, {348, 648}, {359, 676}}},
    {4, {{352, 657}, {347, 666}, {355, 666}, {363, 666}}, {{343, 657}, {360, 657}, {348, 648}, {359, 676}}},
    {5, {{343, 657}, {352, 657}, {355, 666}, {363, 666}}, {{360, 657}, {347, 666}, {348, 648}, {359, 676}}},
    {6, {{352, 657}, {360, 657}, {347, 666}, {355, 666}}, {{343, 657}, {363, 666}, {348, 648}, {359, 676}}},
};
// The top of the cube as it is built on (4, 4): the mark's top row towards the board's back.
const std::vector<Mark> kCubeTop = {
    {0, {{281, 447}, {292, 447}, {285, 457}, {296, 457}}, {{282, 437}, {295, 468}}},
    {1, {{276, 452}, {284, 452}, {292, 452}, {301, 452}}, {{285, 444}, {292, 460}}},
    {2, {{276, 447}, {280, 457}, {291, 457}, {301, 457}}, {{286, 447}, {297, 447}, {282, 437}, {295, 468}}},
    {3, {{297, 447}, {280, 457}, {291, 457}, {301, 457}}, {{276, 447}, {286, 447}, {282, 437}, {295, 468}}},
    {4, {{286, 447}, {280, 457}, {291, 457}, {301, 457}}, {{276, 447}, {297, 447}, {282, 437}, {295, 468}}},
    {5, {{276, 447}, {286, 447}, {291, 457}, {301, 457}}, {{297, 447}, {280, 457}, {282, 437}, {295, 468}}},
    {6, {{286, 447}, {297, 447}, {280, 457}, {291, 457}}, {{276, 447}, {301, 457}, {282, 437}, {295, 468}}},
};
// clang-format on

uint32_t Colour(int hue) { return CARDtoCLR(static_cast<uint32_t>(hue)); }

void ExpectMark(const Mark& mark, const char* where) {
  for (const auto& [x, y] : mark.ink) {
    EXPECT_EQ(Dovorud::ReadPixel(x, y), kInk[static_cast<size_t>(mark.hue)])
        << where << ", hue " << mark.hue << ": ink at " << x << "," << y;
  }
  for (const auto& [x, y] : mark.colour) {
    EXPECT_EQ(Dovorud::ReadPixel(x, y), Colour(mark.hue))
        << where << ", hue " << mark.hue << ": colour at " << x << "," << y;
  }
}

class Symbols : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearGameFldAll();
    DrawGamePanel();
  }

  // The cube on its starting square with every face in the hue's colour.
  static CubeRC CubeOf(int hue) {
    CubeRC cube;
    MakeCube(cube, gStart, BaseColourQueue());
    for (uint32_t& clr : cube.clr) clr = Colour(hue);
    return cube;
  }

  GameWorld world{{.symbols = true}};
};

TEST_F(Symbols, EachColoursMarkLiesOnSquaresAndTheCubeWhereWorkedOutByHand) {
  for (int hue = 0; hue < 7; ++hue) {
    GameSqrRC& back = gGamefld[8][4];
    back.clr = Colour(hue);
    DrawGameSqr(back);
    ExpectMark(kBackRow[static_cast<size_t>(hue)], "back row");

    GameSqrRC& front = gGamefld[1][4];
    front.clr = Colour(hue);
    front.lock = true;
    DrawGameSqr(front);
    ExpectMark(kFrontRow[static_cast<size_t>(hue)], "front row, locked");

    DrawCubeFaces(CubeOf(hue), kEdgeColour);
    ExpectMark(kCubeTop[static_cast<size_t>(hue)], "cube top");
  }
}

// Worked out by hand as above, with the cube's corners turned about the roll's pivot edge.
TEST_F(Symbols, MarksTurnWithTheFacesAsTheCubeRolls) {
  // Rolled east onto (4, 5): the face that was on the left is on top, its mark's top row east.
  CubeRC east = CubeOf(2);
  const RollMotion eastward = RollOf(EAST);
  RotCube(east, FindIndexStdpt(east, eastward.stdpt), eastward.axe, eastward.angle);
  SnapToGrid(east);
  DrawCubeFaces(east, kEdgeColour);
  ExpectMark({2, {{339, 442}, {328, 442}, {333, 452}, {337, 462}}, {{344, 452}, {348, 462}, {354, 452}, {322, 452}}},
             "top after a roll east");

  // Half way through a roll north: the front face, tipped up towards the viewer.
  DrawGamePanel();
  CubeRC north = CubeOf(3);
  const RollMotion northward = RollOf(NORTH);
  RotCube(north, FindIndexStdpt(north, northward.stdpt), northward.axe, northward.angle / 2);
  DrawCubeFaces(north, kEdgeColour);
  ExpectMark({3, {{295, 435}, {276, 449}, {287, 449}, {298, 449}}, {{273, 435}, {284, 435}, {281, 420}, {290, 464}}},
             "front half way through a roll north");
}

TEST_F(Symbols, EveryTileOfTheLegendCarriesItsColoursMark) {
  // The tiles' top-left corners with the legend drawn at (20, 14), and the mark about the
  // middle of each tile in cells of 4 pixels (the straight line's of 3), as offsets from them.
  // clang-format off
  const std::array<std::vector<Pixel>, 7> kTiles = {{
      {{71, 37}, {95, 37}, {71, 61}, {95, 61}},      {{156, 61}, {180, 61}, {204, 61}, {228, 61}},
      {{49, 97}, {49, 121}, {73, 121}, {97, 121}},   {{184, 97}, {136, 121}, {160, 121}, {184, 121}},
      {{313, 37}, {289, 61}, {313, 61}, {337, 61}},  {{223, 97}, {247, 97}, {247, 121}, {271, 121}},
      {{334, 97}, {358, 97}, {310, 121}, {334, 121}},
  }};
  const std::vector<Mark> kOffsets = {
      {0, {{10, 10}, {14, 10}, {10, 14}, {14, 14}}, {{12, 6}, {12, 18}}},
      {1, {{7, 12}, {10, 12}, {13, 12}, {16, 12}}, {{12, 9}, {12, 15}}},
      {2, {{8, 10}, {8, 14}, {12, 14}, {16, 14}}, {{12, 10}, {16, 10}, {12, 6}, {12, 18}}},
      {3, {{16, 10}, {8, 14}, {12, 14}, {16, 14}}, {{8, 10}, {12, 10}, {12, 6}, {12, 18}}},
      {4, {{12, 10}, {8, 14}, {12, 14}, {16, 14}}, {{8, 10}, {16, 10}, {12, 6}, {12, 18}}},
      {5, {{8, 10}, {12, 10}, {12, 14}, {16, 14}}, {{16, 10}, {8, 14}, {12, 6}, {12, 18}}},
      {6, {{12, 10}, {16, 10}, {8, 14}, {12, 14}}, {{8, 10}, {16, 14}, {12, 6}, {12, 18}}},
  };
  // clang-format on
  DrawShapesPanel();
  for (const Mark& offsets : kOffsets) {
    for (const auto& [x, y] : kTiles[static_cast<size_t>(offsets.hue)]) {
      Mark mark{offsets.hue, {}, {}};
      for (const auto& [dx, dy] : offsets.ink) mark.ink.push_back({x + dx, y + dy});
      for (const auto& [dx, dy] : offsets.colour) mark.colour.push_back({x + dx, y + dy});
      ExpectMark(mark, "legend");
    }
  }
}

// With symbols off no pixel of ink reaches the board, the cube or the legend.
TEST_F(Symbols, OffDrawsNoMark) {
  gSymbols = false;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 7; ++col) {
      gGamefld[row][col].clr = Colour(col - 1);
      gGamefld[row][col].lock = row % 2 == 0;
    }
  }
  DrawShapesPanel();
  DrawGameFld();
  DrawCubeFaces(CubeOf(2), kEdgeColour);
  int ink = 0;
  // The legend's panel and the game panel.
  for (const std::array<int32_t, 4>& panel : {std::array<int32_t, 4>{20, 14, 400, 154}, {20, 240, 680, 730}}) {
    for (int32_t y = panel[1]; y <= panel[3]; ++y) {
      for (int32_t x = panel[0]; x <= panel[2]; ++x) {
        const uint32_t pixel = Dovorud::ReadPixel(x, y);
        if (pixel == kBlack || pixel == kWhite) ++ink;
      }
    }
  }
  EXPECT_EQ(ink, 0);
}

}  // namespace
