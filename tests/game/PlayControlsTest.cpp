// Which roll the held keys and the mouse ask for, and which the board allows.
#include <gtest/gtest.h>

#include <vector>

#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/rules/Rolling.h"
#include "RozoRuzavaZed/screens/PlayControls.h"
#include "RozoRuzavaZed/view/Geometry.h"
#include "RozoRuzavaZed/view/Projection.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;

namespace {

TEST(CheckInput, TheFirstHeldArrowWinsAndTheBoardsEdgeStopsIt) {
  struct Case {
    PosType start;
    std::vector<uint32_t> keys;
    bool click;     // the left button held ...
    float clickDx;  // ... this far east of the middle of the cube's square
    PosType end;
  };
  using namespace Dovorud;
  const Case cases[] = {
      {{4, 4}, {VK_LEFT, VK_RIGHT}, false, 0, {4, 3}},
      {{4, 4}, {VK_DOWN, VK_UP}, false, 0, {5, 4}},
      {{4, 4}, {}, true, 60, {4, 5}},
      {{8, 4}, {VK_UP}, true, 60, {8, 4}},  // an arrow that cannot roll still keeps the mouse out
      {{4, 1}, {VK_LEFT}, false, 0, {4, 1}},
      {{1, 4}, {VK_DOWN}, false, 0, {1, 4}},
      {{4, 8}, {VK_RIGHT}, false, 0, {4, 8}},
      {{4, 8}, {}, true, 60, {4, 8}},
      {{4, 4}, {}, true, 0, {4, 4}},  // a click on the cube itself
      {{4, 4}, {}, false, 0, {4, 4}},
  };
  GameWorld world;
  gGameMode = MARATHON;
  gTimer = 12000;
  gTime_start = Dovorud::Now();
  for (const Case& c : cases) {
    CubeRC cube;
    MakeCube(cube, gGamefld[c.start.index1][c.start.index2].pt, BaseColourQueue());
    for (const uint32_t key : c.keys) {
      world.platform.Hold(key);
    }
    if (c.click) {
      const Point3D corner = FindStdpt(cube, 1);
      const Point2DCard p = Point3DTo2D(MakePoint(corner.x + 30 + c.clickDx, corner.y + 30, 0));
      world.platform.MoveMouse(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y));
      world.platform.Left(true);
    }
    CheckInput(cube);
    EXPECT_EQ(FindCubePos(cube), c.end) << "from " << c.start.index1 << ", " << c.start.index2;
    for (const uint32_t key : c.keys) {
      world.platform.Release(key);
    }
    world.platform.Left(false);
  }
}

}  // namespace
