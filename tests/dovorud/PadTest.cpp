// Game pads through real SDL events: virtual game controllers attached with SDL's virtual
// joystick API, their buttons and left stick set, and SDL's events handed to the layer as the
// window thread hands them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "SdlEvents.h"
#include "SdlPads.h"
#include "support/VirtualPlatform.h"

namespace {

using Dovorud::KeyDown;

// Empties the layer's queue of pressed keys into a vector, in the order ReadKey hands them out,
// until it returns false. Tests compare the result with the presses they expect, and each call
// leaves the queue empty for the next check.
std::vector<uint32_t> DrainKeys() {
  std::vector<uint32_t> keys;
  uint32_t k = 0;
  while (Dovorud::ReadKey(k)) keys.push_back(k);
  return keys;
}

// The keys the game polls that a pad may hold.
constexpr uint32_t kPadKeys[] = {Dovorud::VK_LEFT,   Dovorud::VK_UP,     Dovorud::VK_RIGHT, Dovorud::VK_DOWN,
                                 Dovorud::VK_RETURN, Dovorud::VK_ESCAPE, Dovorud::VK_PAUSE};

// Returns the kPadKeys that KeyDown reports held, in the order of kPadKeys and not the order they
// were pressed. That is why the detach test expects up, right, return, pause.
std::vector<uint32_t> HeldPadKeys() {
  std::vector<uint32_t> held;
  for (const uint32_t k : kPadKeys) {
    if (KeyDown(k)) held.push_back(k);
  }
  return held;
}

// Each test gets SDL's game controller subsystem and a VirtualPlatform. Every pad made by Plug is
// recorded in pads, so TearDown can unplug whatever a test left attached.
class Pads : public ::testing::Test {
 protected:
  // A game controller as SDL's virtual joystick API makes one: every button and axis, mapped by
  // SDL itself.
  struct Pad {
    // Opened by Plug and closed by Unplug after SDL has reported the removal.
    SDL_GameController* controller = nullptr;
    // The joystick instance id, or -1 before Plug sets it. Device indexes shift as pads come and
    // go, so Unplug and Detach find a pad by this id.
    SDL_JoystickID id = -1;
  };

  // A failed init stops the test here, with SDL's reason attached.
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }

  // Order matters: unplugging pumps the removal events to the layer first, then the layer's pad
  // state is dropped, and only then does the subsystem quit.
  void TearDown() override {
    for (const Pad& pad : pads) Unplug(pad);
    Dovorud::Pads::DetachAll();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  // Hands every waiting event to the layer, as the window thread does.
  static void Pump() {
    // Every helper below calls this after changing a virtual device. Without it the change would
    // wait in SDL's queue and KeyDown would still report the old state.
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Dovorud::TranslateEvent(event);
  }

  // Describes a game controller with one axis per SDL controller axis and one button per
  // controller button, so SDL maps it itself. The pump at the end delivers the device-added event.
  // EXPECT rather than ASSERT lets a failed attach be reported while the test runs on.
  Pad Plug() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    EXPECT_TRUE(SDL_IsGameController(index));
    Pad pad;
    pad.controller = SDL_GameControllerOpen(index);
    // Read now, while the controller is open, because Unplug matches on it after device indexes
    // may have changed.
    pad.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.controller));
    pads.push_back(pad);
    Pump();
    return pad;
  }

  // Scans every current device index for the one whose instance id matches and detaches that
  // virtual joystick. The pump hands the removal to the layer before the controller handle is
  // closed.
  static void Unplug(const Pad& pad) {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == pad.id) SDL_JoystickDetachVirtual(index);
    }
    Pump();
    SDL_GameControllerClose(pad.controller);
  }

  // The pad is removed from pads first, so TearDown does not unplug it a second time.
  void Detach(const Pad& pad) {
    std::erase_if(pads, [&pad](const Pad& p) { return p.id == pad.id; });
    Unplug(pad);
  }

  // A virtual joystick is driven by raw button index, so SDL is asked which raw button the
  // controller button is bound to. The assert stops the test if that binding is not a plain
  // button.
  static void Set(const Pad& pad, SDL_GameControllerButton button, bool down) {
    const SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForButton(pad.controller, button);
    ASSERT_EQ(bind.bindType, SDL_CONTROLLER_BINDTYPE_BUTTON);
    SDL_JoystickSetVirtualButton(SDL_GameControllerGetJoystick(pad.controller), bind.value.button, down ? 1 : 0);
    Pump();
  }

  // Same as Set, for axes: the value runs from -32768 to 32767 and goes to the raw axis bound to
  // the controller axis.
  static void Tilt(const Pad& pad, SDL_GameControllerAxis axis, int16_t value) {
    const SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForAxis(pad.controller, axis);
    ASSERT_EQ(bind.bindType, SDL_CONTROLLER_BINDTYPE_AXIS);
    SDL_JoystickSetVirtualAxis(SDL_GameControllerGetJoystick(pad.controller), bind.value.axis, value);
    Pump();
  }

  VirtualPlatform platform;
  std::vector<Pad> pads;
};

// Each row presses one button alone and releases it before the next. While pressed, exactly its
// key must be held and exactly one press queued. X and the left shoulder map to nothing, and both
// B and BACK map to escape.
TEST_F(Pads, ButtonsHoldTheKeysTheyStandForAndQueueAPress) {
  const Pad pad = Plug();
  const struct {
    SDL_GameControllerButton button;
    uint32_t key;  // 0: none
  } buttons[] = {{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Dovorud::VK_LEFT},
                 {SDL_CONTROLLER_BUTTON_DPAD_UP, Dovorud::VK_UP},
                 {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Dovorud::VK_RIGHT},
                 {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Dovorud::VK_DOWN},
                 {SDL_CONTROLLER_BUTTON_A, Dovorud::VK_RETURN},
                 {SDL_CONTROLLER_BUTTON_B, Dovorud::VK_ESCAPE},
                 {SDL_CONTROLLER_BUTTON_START, Dovorud::VK_PAUSE},
                 {SDL_CONTROLLER_BUTTON_BACK, Dovorud::VK_ESCAPE},
                 {SDL_CONTROLLER_BUTTON_X, 0},
                 {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(b.button));
    Set(pad, b.button, true);
    EXPECT_EQ(HeldPadKeys(), b.key != 0 ? std::vector<uint32_t>{b.key} : std::vector<uint32_t>{});
    EXPECT_EQ(DrainKeys(), b.key != 0 ? std::vector<uint32_t>{b.key} : std::vector<uint32_t>{});
    Set(pad, b.button, false);
    EXPECT_TRUE(HeldPadKeys().empty());
  }
}

// The threshold sits just past half of 32768: 16384 holds nothing and 16385 holds the arrow, on
// both axes and both signs. The right stick holds nothing at full tilt.
TEST_F(Pads, TheLeftStickPastHalfItsTravelIsADirection) {
  const Pad pad = Plug();
  const struct {
    SDL_GameControllerAxis axis;
    int16_t value;
    uint32_t key;  // 0: none
  } tilts[] = {{SDL_CONTROLLER_AXIS_LEFTX, -32768, Dovorud::VK_LEFT},
               {SDL_CONTROLLER_AXIS_LEFTX, 32767, Dovorud::VK_RIGHT},
               {SDL_CONTROLLER_AXIS_LEFTY, -16385, Dovorud::VK_UP},
               {SDL_CONTROLLER_AXIS_LEFTY, 16385, Dovorud::VK_DOWN},
               {SDL_CONTROLLER_AXIS_LEFTX, 16384, 0},
               {SDL_CONTROLLER_AXIS_LEFTY, -16384, 0},
               {SDL_CONTROLLER_AXIS_RIGHTX, 32767, 0},
               {SDL_CONTROLLER_AXIS_RIGHTY, -32768, 0}};
  for (const auto& t : tilts) {
    SCOPED_TRACE(testing::Message() << SDL_GameControllerGetStringForAxis(t.axis) << " " << t.value);
    Tilt(pad, t.axis, t.value);
    EXPECT_EQ(HeldPadKeys(), t.key != 0 ? std::vector<uint32_t>{t.key} : std::vector<uint32_t>{});
    Tilt(pad, t.axis, 0);
    EXPECT_TRUE(HeldPadKeys().empty());
  }
  // Only the four tilts that crossed half queued a press, each once, and re-centring added none.
  EXPECT_EQ(DrainKeys(),
            (std::vector<uint32_t>{Dovorud::VK_LEFT, Dovorud::VK_RIGHT, Dovorud::VK_UP, Dovorud::VK_DOWN}));
}

// A worn stick resting near half travel trembles around it: the arrow it took stays held until
// the stick is back within a third of its travel, so the trembling presses it once.
TEST_F(Pads, AStickTremblingAroundHalfTravelPressesOnce) {
  const Pad pad = Plug();
  // Once 17000 takes right, every later value stays above a third of the travel (about 10923),
  // including 11000, so right is held and never pressed again.
  for (const int16_t value : std::initializer_list<int16_t>{17000, 15500, 18000, 14000, 16500, 11500, 17500, 11000}) {
    Tilt(pad, SDL_CONTROLLER_AXIS_LEFTX, value);
    EXPECT_EQ(HeldPadKeys(), std::vector<uint32_t>{Dovorud::VK_RIGHT}) << value;
  }
  Tilt(pad, SDL_CONTROLLER_AXIS_LEFTX, 10500);
  EXPECT_TRUE(HeldPadKeys().empty()) << "back within a third of its travel";
  Tilt(pad, SDL_CONTROLLER_AXIS_LEFTX, 16000);
  EXPECT_TRUE(HeldPadKeys().empty()) << "not yet past half again";
  EXPECT_EQ(DrainKeys(), std::vector<uint32_t>{Dovorud::VK_RIGHT});
}

// On a diagonal the axis further out is the direction, and only one arrow is held at a time.
TEST_F(Pads, AStickOnADiagonalHoldsTheArrowOfTheAxisFurtherOut) {
  // Right is taken at 20000. When Y then goes further out, to 26000, the test still expects right,
  // because right was past half first.
  const Pad pad = Plug();
  Tilt(pad, SDL_CONTROLLER_AXIS_LEFTX, 20000);
  Tilt(pad, SDL_CONTROLLER_AXIS_LEFTY, 26000);
  EXPECT_EQ(HeldPadKeys(), std::vector<uint32_t>{Dovorud::VK_RIGHT}) << "right went past half first";
  Tilt(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
  Tilt(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
  EXPECT_TRUE(HeldPadKeys().empty());
  // Throws away the presses from the first half so the final check sees only the second.
  DrainKeys();

  // Both axes past half in one move: up is further out.
  SDL_Joystick* stick = SDL_GameControllerGetJoystick(pad.controller);
  // Raw axis index bound to a controller axis. With it, both axes are set before a single Pump, so
  // the layer sees them move in one step.
  const auto axisOf = [&pad](SDL_GameControllerAxis axis) {
    return SDL_GameControllerGetBindForAxis(pad.controller, axis).value.axis;
  };
  SDL_JoystickSetVirtualAxis(stick, axisOf(SDL_CONTROLLER_AXIS_LEFTX), -24000);
  SDL_JoystickSetVirtualAxis(stick, axisOf(SDL_CONTROLLER_AXIS_LEFTY), -30000);
  Pump();
  EXPECT_EQ(HeldPadKeys(), std::vector<uint32_t>{Dovorud::VK_UP});
  // At -20000 up is still past a third, so it stays held even though X, at -24000, is further out.
  Tilt(pad, SDL_CONTROLLER_AXIS_LEFTY, -20000);
  EXPECT_EQ(HeldPadKeys(), std::vector<uint32_t>{Dovorud::VK_UP}) << "held while up is past a third";
  // At -5000 up falls within a third and lets go, and left, at 24000, still past half, takes over
  // and queues its own press.
  Tilt(pad, SDL_CONTROLLER_AXIS_LEFTY, -5000);
  EXPECT_EQ(HeldPadKeys(), std::vector<uint32_t>{Dovorud::VK_LEFT}) << "then left, still past half";
  EXPECT_EQ(DrainKeys(), (std::vector<uint32_t>{Dovorud::VK_UP, Dovorud::VK_LEFT}));
}

// Left is held by the d-pad and the stick together, and escape by B and BACK together. Letting go
// of one control leaves the key held, and it goes up only when the second lets go.
TEST_F(Pads, AKeyTwoControlsHoldStaysHeldUntilBothLetGo) {
  const Pad pad = Plug();
  Set(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  Tilt(pad, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  Set(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  EXPECT_TRUE(KeyDown(Dovorud::VK_LEFT));
  Tilt(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
  EXPECT_FALSE(KeyDown(Dovorud::VK_LEFT));
  Set(pad, SDL_CONTROLLER_BUTTON_B, true);
  Set(pad, SDL_CONTROLLER_BUTTON_BACK, true);
  Set(pad, SDL_CONTROLLER_BUTTON_B, false);
  EXPECT_TRUE(KeyDown(Dovorud::VK_ESCAPE));
  Set(pad, SDL_CONTROLLER_BUTTON_BACK, false);
  EXPECT_FALSE(KeyDown(Dovorud::VK_ESCAPE));
  // One press each time the pad takes the key, not one per control.
  EXPECT_EQ(DrainKeys(), (std::vector<uint32_t>{Dovorud::VK_LEFT, Dovorud::VK_ESCAPE}));
}

// The pad holds four keys at once. After Detach the layer has seen the removal and none stays
// held.
TEST_F(Pads, DetachingAPadLetsGoOfEverythingItHeld) {
  const Pad pad = Plug();
  Set(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  Set(pad, SDL_CONTROLLER_BUTTON_A, true);
  Set(pad, SDL_CONTROLLER_BUTTON_START, true);
  Tilt(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  EXPECT_EQ(HeldPadKeys(),
            (std::vector<uint32_t>{Dovorud::VK_UP, Dovorud::VK_RIGHT, Dovorud::VK_RETURN, Dovorud::VK_PAUSE}));
  Detach(pad);
  EXPECT_TRUE(HeldPadKeys().empty());
  // A pad plugged in again works at once.
  const Pad again = Plug();
  Set(again, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  EXPECT_TRUE(KeyDown(Dovorud::VK_DOWN));
}

// Right is held by both pads and by the keyboard through platform.Hold. It stays down through the
// first pad's release and the keyboard's release. Detaching the second pad, the last holder, lets
// go of right and of return.
TEST_F(Pads, EveryPadActsAndAKeyStaysHeldUntilTheKeyboardAndAllPadsLetGo) {
  const Pad first = Plug();
  const Pad second = Plug();
  Set(first, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  Set(second, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  Set(second, SDL_CONTROLLER_BUTTON_A, true);
  platform.Hold(Dovorud::VK_RIGHT);
  Set(first, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  EXPECT_TRUE(KeyDown(Dovorud::VK_RIGHT));
  platform.Release(Dovorud::VK_RIGHT);
  EXPECT_TRUE(KeyDown(Dovorud::VK_RIGHT));
  Detach(second);
  EXPECT_TRUE(HeldPadKeys().empty());
  // The pad left behind still acts.
  Set(first, SDL_CONTROLLER_BUTTON_B, true);
  EXPECT_EQ(HeldPadKeys(), std::vector<uint32_t>{Dovorud::VK_ESCAPE});
}

}  // namespace
