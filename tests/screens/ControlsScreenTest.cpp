// The controls page in virtual time: choosing an action takes the next key of the keyboard, a
// key another action has swaps with it, DEFAULTS puts every key back, and leaving keeps the keys
// in "preferences". Positions are the USB HID usages of the keys.
#include <gtest/gtest.h>

#include <string>

#include "Dovorud/Dovorud.h"
#include "Dovorud/Keys.h"
#include "RozoRuzavaZed/screens/Controls.h"
#include "RozoRuzavaZed/screens/ControlsScreen.h"
#include "support/GameWorld.h"

using namespace RozoRuzavaZed;

namespace {

constexpr Dovorud::KeyboardKey kW{.position = 0x1A, .virtualKey = 'W'};
constexpr Dovorud::KeyboardKey kA{.position = 0x04, .virtualKey = 'A'};
constexpr Dovorud::KeyboardKey kSpace{.position = 0x2C, .virtualKey = Dovorud::VK_SPACE};

class ControlsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ChooseDefaultKeys();
    world.platform.SetTimeLimit(10000);
  }

  // A click of 50 ms at (x, y) starting at ms.
  void ClickAt(uint64_t ms, int32_t x, int32_t y) {
    world.platform.At(ms, [this, x, y] {
      world.platform.MoveMouse(x, y);
      world.platform.Left(true);
    });
    world.platform.At(ms + 50, [this] { world.platform.Left(false); });
  }

  GameWorld world;
};

TEST_F(ControlsScreen, AChosenKeyIsTakenAndAKeyInUseSwaps) {
  world.platform.Tap(100, Dovorud::VK_RETURN);  // the first row, roll away, waits for its key
  world.platform.Tap(300, kW);
  world.platform.Tap(500, Dovorud::VK_DOWN);  // roll towards you
  world.platform.Tap(600, Dovorud::VK_RETURN);
  world.platform.Tap(800, kW);            // W was roll away's: that takes the down arrow in exchange
  ClickAt(1000, 300, 252 + 54 * 4 + 20);  // the fifth row, pause, by the mouse
  world.platform.Tap(1200, kSpace);
  world.platform.Tap(1400, Dovorud::VK_ESCAPE);
  LoopControls();

  EXPECT_EQ(ActionKey(kRollAway), Dovorud::KeyAt::DOWN);
  EXPECT_EQ(ActionKey(kRollTowards), Dovorud::KeyAt::W);
  EXPECT_EQ(ActionKey(kPause), 0x2Cu);
  EXPECT_EQ(world.folder.Read("preferences"),
            "symbols = off\nkey-away = ArrowDown\nkey-towards = KeyW\nkey-left = ArrowLeft\nkey-right = ArrowRight\n"
            "key-pause = Space\nkey-back = Escape\n");
}

// F11 stays fullscreen: a row waiting for its key does not take it. A click elsewhere ends the
// wait, and a key then is no choice.
TEST_F(ControlsScreen, F11IsNotTakenAndAClickElsewhereGivesTheChoiceUp) {
  world.platform.Tap(100, Dovorud::VK_RETURN);
  world.platform.Tap(300, Dovorud::KeyboardKey{.position = Dovorud::KeyAt::F11});
  ClickAt(500, 20, 20);         // nowhere: the row waits no more
  world.platform.Tap(700, kA);  // A is no menu key: nothing
  world.platform.Tap(900, Dovorud::VK_ESCAPE);
  LoopControls();

  EXPECT_EQ(ActionKey(kRollAway), Dovorud::KeyAt::UP);
  EXPECT_EQ(ActionKey(kRollLeft), Dovorud::KeyAt::LEFT);
}

TEST_F(ControlsScreen, DefaultsPutsEveryKeyBack) {
  ChooseActionKey(kRollAway, Dovorud::KeyAt::W);
  ChooseActionKey(kRollLeft, Dovorud::KeyAt::A);
  ChooseActionKey(kRollTowards, Dovorud::KeyAt::S);
  ChooseActionKey(kRollRight, Dovorud::KeyAt::D);
  ChooseActionKey(kPause, Dovorud::KeyAt::ESCAPE);  // and back takes P
  ClickAt(100, 350, 630);                           // DEFAULTS
  ClickAt(500, 350, 710);                           // BACK
  LoopControls();

  EXPECT_EQ(world.folder.Read("preferences"),
            "symbols = off\nkey-away = ArrowUp\nkey-towards = ArrowDown\nkey-left = ArrowLeft\nkey-right = ArrowRight\n"
            "key-pause = KeyP\nkey-back = Escape\n");
}

}  // namespace
