// Picture buttons and arrows: the pointer's strict edges, the looks they show, the click flag,
// the pause after a press, and stepping a setting through 1..4.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Pixels.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Buttons.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;

namespace {

constexpr Rect kButton{225, 260, 250, 60};  // the play button of the title screen
constexpr Rect kArrow{310, 330, 26, 42};    // the left game-mode arrow of the options screen

// SetUp records the pixels LookOf gives for each picture in the button's and the arrow's
// rectangles, so tests can compare the screen against them.
class Buttons : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto& pictures = gBMP_button[1];
    up = LookOf(pictures[0], 0, kButton);
    hover = LookOf(pictures[1], 0, kButton);
    down = LookOf(pictures[2], 0, kButton);
    arrowUp = LookOf(gBMP_arrow[1][0], gBMP_arrow[1][1], kArrow);
    arrowHover = LookOf(gBMP_arrow[1][2], gBMP_arrow[1][3], kArrow);
    // Without three different looks the checks below could not tell them apart.
    ASSERT_NE(up, hover);
    ASSERT_NE(hover, down);
    ASSERT_NE(arrowUp, arrowHover);
    // Each test starts with the button's rest picture on screen.
    Dovorud::DrawBitmap(pictures[0], kButton.x, kButton.y);
    LookOf(gBMP_arrow[1][0], gBMP_arrow[1][1], kArrow);
  }

  void Point(int32_t x, int32_t y) {
    gMouseX = x;
    gMouseY = y;
  }
  // The corners passed are each rectangle's x, y and x + w, y + h: 225 + 250 = 475 and 260 + 60 =
  // 320 for the button, 310 + 26 = 336 and 330 + 42 = 372 for the arrow.
  void Check() { CheckButton(225, 260, 475, 320, state, clicked, gBMP_button[1]); }
  void CheckArrow() { CheckButton(310, 330, 336, 372, state, clicked, gBMP_arrow[1]); }

  GameWorld world;
  bool state = false;
  bool clicked = false;
  std::vector<uint32_t> up, hover, down, arrowUp, arrowHover;
};

// Points on an edge are outside, while (226,261) and (474,319) one pixel in are inside, so both
// axes are tested with strict inequalities.
TEST_F(Buttons, PointerOnAnyEdgeIsOutside) {
  world.platform.Left(true);
  struct At {
    int32_t x, y;
    bool inside;
  };
  for (const At& at : {At{225, 290, false}, At{475, 290, false}, At{350, 260, false}, At{350, 320, false},
                       At{226, 261, true}, At{474, 319, true}}) {
    // Reset for each point, so every point is judged on its own.
    state = false;
    clicked = false;
    Point(at.x, at.y);
    Check();
    EXPECT_EQ(state, at.inside) << at.x << "," << at.y;
    EXPECT_EQ(clicked, at.inside) << at.x << "," << at.y;
  }
}

// Entering draws the hover look in one frame, and a second call still inside draws none. A press
// shows the pressed look and waits 100 virtual ms. Leaving restores the rest look.
TEST_F(Buttons, PictureButtonHoversPressesWithAPauseAndRestsAgain) {
  const uint64_t frames = world.platform.Frames();
  Point(300, 290);
  Check();
  EXPECT_TRUE(state);
  EXPECT_FALSE(clicked);
  EXPECT_EQ(Region(kButton), hover);
  EXPECT_EQ(world.platform.Frames(), frames + 1);
  Check();  // still inside: nothing new to show
  EXPECT_EQ(world.platform.Frames(), frames + 1);

  world.platform.Left(true);
  const uint64_t before = world.platform.Elapsed();
  Check();
  EXPECT_TRUE(clicked);
  EXPECT_EQ(Region(kButton), down);
  EXPECT_EQ(world.platform.Elapsed() - before, 100u);

  world.platform.Left(false);
  Point(100, 100);
  Check();
  EXPECT_FALSE(state);
  EXPECT_TRUE(clicked) << "the caller clears the flag, not the button";
  EXPECT_EQ(Region(kButton), up);
  const uint64_t rested = world.platform.Frames();
  Check();  // leaving a button that is not hovered draws nothing
  EXPECT_EQ(world.platform.Frames(), rested);
}

// Both looks are drawn in this one call, hover and then pressed, hence two frames.
TEST_F(Buttons, EnteringWithTheButtonHeldHoversAndPressesInOneCall) {
  world.platform.Left(true);
  const uint64_t frames = world.platform.Frames();
  Point(300, 290);
  Check();
  EXPECT_TRUE(state);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(Region(kButton), down);
  EXPECT_EQ(world.platform.Frames(), frames + 2);
}

// Unlike the picture button, the arrow clicks without any wait and keeps its hover look while
// pressed.
TEST_F(Buttons, ArrowShowsItsMaskedHoverAndClicksWithoutPause) {
  Point(320, 350);
  world.platform.Left(true);
  const uint64_t before = world.platform.Elapsed();
  CheckArrow();
  EXPECT_TRUE(state);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(Region(kArrow), arrowHover) << "an arrow has no pressed look";
  EXPECT_EQ(world.platform.Elapsed(), before);
  Point(320, 330);  // the top edge
  CheckArrow();
  EXPECT_FALSE(state);
  EXPECT_EQ(Region(kArrow), arrowUp);
}

// Starting value, which arrow flags are set, the value expected, and the virtual ms waited.
struct Step {
  int32_t value;
  bool left, right;
  int32_t expected;
  uint64_t waited;
};

class ArrowSteps : public ::testing::TestWithParam<Step> {
 protected:
  GameWorld world;
};

// Each step waits 200 ms and wraps within 1..4: 1 left gives 4, and 4 right gives 1. With both
// flags set, 2 goes left then right and returns to 2 after 400 ms. With neither set, nothing waits
// and nothing is drawn.
TEST_P(ArrowSteps, StepWithinOneToFourAndShowTheNewValue) {
  const Step& s = GetParam();
  constexpr Rect kValue{350, 315, 250, 60};
  const std::vector<uint32_t> shown = LookOf(gBMP_game_mode[s.expected], 0, kValue);
  Blank(kValue);
  const std::vector<uint32_t> blank = Region(kValue);
  // Flags 0 and 1 start true, to show that ClickArrow only clears the pair it is given.
  std::array<bool, 4> change{true, true, s.left, s.right};  // the pair at 2; 0 and 1 belong to another
  int32_t value = s.value;
  const uint64_t before = world.platform.Elapsed();
  ClickArrow(change, 2, value, gBMP_game_mode, kValue.x, kValue.y);
  EXPECT_EQ(value, s.expected);
  EXPECT_EQ(world.platform.Elapsed() - before, s.waited);
  EXPECT_FALSE(change[2]);
  EXPECT_FALSE(change[3]);
  EXPECT_TRUE(change[0] && change[1]) << "another pair's flags were touched";
  // The new value's picture appears only when a step happened; otherwise the blanked area stays
  // blank.
  EXPECT_EQ(Region(kValue), s.waited > 0 ? shown : blank);
}

INSTANTIATE_TEST_SUITE_P(Values, ArrowSteps,
                         ::testing::Values(Step{1, true, false, 4, 200}, Step{4, false, true, 1, 200},
                                           Step{2, true, false, 1, 200}, Step{3, false, true, 4, 200},
                                           Step{2, true, true, 2, 400}, Step{3, false, false, 3, 0}));

// A switch has two pictures, off and on: its arrows step between 1 and 2 both ways.
TEST(ArrowSwitch, TwoPicturesWrapBetweenOneAndTwo) {
  GameWorld world;
  struct Case {
    int32_t value;
    bool left;
    int32_t expected;
  };
  // With two pictures, one step either way from 1 lands on 2, and from 2 lands on 1.
  for (const Case& c : {Case{1, true, 2}, Case{2, false, 1}, Case{1, false, 2}, Case{2, true, 1}}) {
    std::array<bool, 2> change{c.left, !c.left};
    int32_t value = c.value;
    ClickArrow(change, 0, value, gBMP_switch, 350, 555);
    EXPECT_EQ(value, c.expected) << c.value << (c.left ? " left" : " right");
  }
}

}  // namespace
