/*
 * Tests the Dovorud input layer: which keys are held, the queue of key presses, the mouse's
 * position and left button, and how SDL events become these through TranslateEvent. Each test
 * builds its own VirtualPlatform and feeds input through it, through the pad and tap calls, or as
 * SDL events made by Key, Button, Motion and WindowEvent. Several reads change what they read: a
 * key or button let go before the game looked is reported held once and then not, and MouseMoved
 * and FocusLost report their news once. Holding a key already held is a repeat, which queues a key
 * but belongs to the press before it.
 */
#include <SDL.h>

#include <climits>
#include <vector>

#include "Canvas.h"
#include "SdlEvents.h"
#include "SdlEventsOf.h"

namespace {

// Reads until ReadKey returns false, leaving the queue empty.
std::vector<uint32_t> DrainKeys() {
  std::vector<uint32_t> keys;
  uint32_t k = 0;
  while (Dovorud::ReadKey(k)) keys.push_back(k);
  return keys;
}

// MousePos writes x and y into the pair.
Pixel Mouse() {
  Pixel p;
  Dovorud::MousePos(p.first, p.second);
  return p;
}

// Codes 1 to 255 can be held; above 255 nothing reads as held, not even 256 + VK_UP while VK_UP is
// down, so high codes are not folded onto low ones.
TEST(HeldKeys, AreHeldFromPressToReleaseAndNeverAbove255) {
  VirtualPlatform platform;
  for (const uint32_t k : {Dovorud::VK_LEFT, Dovorud::VK_P, Dovorud::VK_BACK, 1u, 255u}) {
    EXPECT_FALSE(Dovorud::KeyDown(k));
    platform.Hold(k);
    EXPECT_TRUE(Dovorud::KeyDown(k)) << k;
    platform.Release(k);
    EXPECT_FALSE(Dovorud::KeyDown(k)) << k;
  }
  platform.Hold(Dovorud::VK_UP);
  for (const uint32_t k : {256u, 256u + Dovorud::VK_UP, 1000u, UINT32_MAX}) EXPECT_FALSE(Dovorud::KeyDown(k)) << k;
}

// Two holds with no release are a press and a repeat, and both are queued in the order they came.
TEST(KeyQueue, KeepsPressesInOrderAndRepeatsAddOneEach) {
  VirtualPlatform platform;
  platform.Hold('Z');
  platform.Hold('Z');
  platform.Hold(Dovorud::VK_RETURN);
  EXPECT_EQ(DrainKeys(), (std::vector<uint32_t>{'Z', 'Z', Dovorud::VK_RETURN}));
  EXPECT_TRUE(DrainKeys().empty());
}

// A menu that reads the queue after the key is up must not go on stepping for it.
TEST(KeyQueue, LettingGoDropsTheKeysWaitingRepeatsButNotItsPresses) {
  VirtualPlatform platform;
  platform.Hold(Dovorud::VK_RIGHT);
  platform.Hold(Dovorud::VK_RIGHT);
  platform.Hold(Dovorud::VK_DOWN);
  platform.Hold(Dovorud::VK_RIGHT);
  platform.Hold(Dovorud::VK_DOWN);
  platform.Release(Dovorud::VK_RIGHT);
  platform.Hold(Dovorud::VK_RIGHT);
  platform.Release(Dovorud::VK_RIGHT);
  EXPECT_EQ(DrainKeys(),
            (std::vector<uint32_t>{Dovorud::VK_RIGHT, Dovorud::VK_DOWN, Dovorud::VK_DOWN, Dovorud::VK_RIGHT}));
}

TEST(KeyQueue, IsBoundedAndKeepsTheLatestPresses) {
  VirtualPlatform platform;
  std::vector<uint32_t> pressed;
  // 3 × capacity + 5 presses overflow the queue; the oldest go and the last KEY_QUEUE_CAPACITY
  // remain in order.
  for (uint32_t i = 0; i < 3 * Dovorud::KEY_QUEUE_CAPACITY + 5; ++i) {
    pressed.push_back('A' + i % 26);
    platform.Hold(pressed.back());
  }
  const std::vector<uint32_t> latest(pressed.end() - Dovorud::KEY_QUEUE_CAPACITY, pressed.end());
  EXPECT_EQ(DrainKeys(), latest);
}

TEST(KeyQueue, FlushEmptiesItButLeavesHeldKeysHeld) {
  VirtualPlatform platform;
  platform.Hold(Dovorud::VK_DOWN);
  platform.Hold('Q');
  // FlushKeys empties the queue only; held keys stay held, and a press after the flush queues as
  // usual.
  Dovorud::FlushKeys();
  EXPECT_TRUE(DrainKeys().empty());
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_DOWN));
  EXPECT_TRUE(Dovorud::KeyDown('Q'));
  platform.Hold('R');
  EXPECT_EQ(DrainKeys(), std::vector<uint32_t>{'R'});
}

// The repeats of a key held through a flush belong to the press thrown away; a new press counts.
TEST(KeyQueue, AKeyHeldThroughAFlushQueuesNoRepeatsUntilLetGo) {
  VirtualPlatform platform;
  // The second VK_RETURN hold repeats the flushed press and is not queued, while 'A' queues its
  // press and repeat; after a release, VK_RETURN's new press and repeat queue again.
  platform.Hold(Dovorud::VK_RETURN);
  Dovorud::FlushKeys();
  platform.Hold(Dovorud::VK_RETURN);
  platform.Hold('A');
  platform.Hold('A');
  EXPECT_EQ(DrainKeys(), (std::vector<uint32_t>{'A', 'A'}));
  platform.Release(Dovorud::VK_RETURN);
  platform.Hold(Dovorud::VK_RETURN);
  platform.Hold(Dovorud::VK_RETURN);
  EXPECT_EQ(DrainKeys(), std::vector<uint32_t>(2, Dovorud::VK_RETURN));
}

// The keyboard and the pads hold keys side by side; each press of a pad is queued.
TEST(HeldKeys, StayHeldUntilTheKeyboardAndEveryPadLetGo) {
  // The key stays down until the keyboard has let go and the pad has let go as often as it
  // pressed; the four queued keys are the keyboard's press, the two pad presses and the last
  // keyboard press.
  VirtualPlatform platform;
  platform.Hold(Dovorud::VK_LEFT);
  Dovorud::InputPadKey(Dovorud::VK_LEFT, true);
  Dovorud::InputPadKey(Dovorud::VK_LEFT, true);
  platform.Release(Dovorud::VK_LEFT);
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_LEFT));
  Dovorud::InputPadKey(Dovorud::VK_LEFT, false);
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_LEFT));
  Dovorud::InputPadKey(Dovorud::VK_LEFT, false);
  EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_LEFT));
  // A pad letting go of more than it held changes nothing.
  Dovorud::InputPadKey(Dovorud::VK_LEFT, false);
  platform.Hold(Dovorud::VK_LEFT);
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_LEFT));
  EXPECT_EQ(DrainKeys(), std::vector<uint32_t>(4, Dovorud::VK_LEFT));
}

// A tap on a touch screen, or a key let go between two looks of the game, is held until the
// game looks once; a key the game has already seen held goes at once.
TEST(Taps, AKeyLetGoUnseenIsFoundHeldOnceThenGone) {
  // VK_RIGHT is let go before the game looks: the first KeyDown sees it held, the second sees it
  // gone. VK_UP, already seen held, goes at once. Both presses stay queued.
  VirtualPlatform platform;
  platform.Hold(Dovorud::VK_RIGHT);
  Dovorud::InputKeyLetGoWhenSeen({.virtualKey = Dovorud::VK_RIGHT});
  EXPECT_EQ(Dovorud::InputWaitingToBeSeen(), 1u);
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_RIGHT));
  EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_RIGHT));
  EXPECT_EQ(Dovorud::InputWaitingToBeSeen(), 0u);

  platform.Hold(Dovorud::VK_UP);
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_UP));
  Dovorud::InputKeyLetGoWhenSeen({.virtualKey = Dovorud::VK_UP});
  EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_UP));
  EXPECT_EQ(DrainKeys(), (std::vector<uint32_t>{Dovorud::VK_RIGHT, Dovorud::VK_UP}));
}

// Taking the press with ReadKey, or FlushKeys, counts as the game having seen the tap and lets it
// go.
TEST(Taps, ReadingThePressOrFlushingTheQueueLetsGoOfAnUnseenTap) {
  VirtualPlatform platform;
  platform.Hold('A');
  Dovorud::InputKeyLetGoWhenSeen({.virtualKey = 'A'});
  EXPECT_EQ(DrainKeys(), std::vector<uint32_t>{'A'});
  EXPECT_FALSE(Dovorud::KeyDown('A'));

  platform.Hold('B');
  Dovorud::InputKeyLetGoWhenSeen({.virtualKey = 'B'});
  Dovorud::FlushKeys();
  EXPECT_FALSE(Dovorud::KeyDown('B'));
  EXPECT_EQ(Dovorud::InputWaitingToBeSeen(), 0u);
}

TEST(Taps, APressAgainBeforeTheGameLooksKeepsTheKeyHeldUntilLetGo) {
  VirtualPlatform platform;
  platform.Hold(Dovorud::VK_DOWN);
  Dovorud::InputKeyLetGoWhenSeen({.virtualKey = Dovorud::VK_DOWN});
  // Holding again after the tap drops its waiting let-go, so only the keyboard's own release ends
  // the hold.
  platform.Hold(Dovorud::VK_DOWN);  // held again: the keyboard's own release is to come
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_DOWN));
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_DOWN));
  platform.Release(Dovorud::VK_DOWN);
  EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_DOWN));
}

// The left button follows the same rule: unseen it reads pressed once; already seen it is let go
// at once, leaving nothing waiting.
TEST(Taps, TheLeftButtonLetGoUnseenClicksOnce) {
  VirtualPlatform platform;
  platform.Left(true);
  Dovorud::InputLeftButtonLetGoWhenSeen();
  EXPECT_TRUE(Dovorud::MouseLeft());
  EXPECT_FALSE(Dovorud::MouseLeft());

  platform.Left(true);
  EXPECT_TRUE(Dovorud::MouseLeft());
  Dovorud::InputLeftButtonLetGoWhenSeen();
  EXPECT_FALSE(Dovorud::MouseLeft());
  EXPECT_EQ(Dovorud::InputWaitingToBeSeen(), 0u);
}

// Positions are kept as 16 bits: −1 reads 65535, −700 reads 65536 − 700 = 64836, and 65539 reads
// 3.
TEST(MouseState, PositionsLeftOfOrAboveTheWindowWrapTo16Bits) {
  VirtualPlatform platform;
  const struct {
    int32_t x, y;
    Pixel read;
  } cases[] = {{0, 0, {0, 0}},        {699, 749, {699, 749}},     {-1, 10, {65535, 10}},
               {10, -1, {10, 65535}}, {-700, -2, {64836, 65534}}, {65536 + 3, 4, {3, 4}}};
  for (const auto& c : cases) {
    platform.MoveMouse(c.x, c.y);
    EXPECT_EQ(Mouse(), c.read) << c.x << "," << c.y;
  }
}

TEST(MouseState, ButtonsLeaveThePositionOfTheLastMove) {
  VirtualPlatform platform;
  platform.MoveMouse(120, 340);
  EXPECT_FALSE(Dovorud::MouseLeft());
  platform.Left(true);
  EXPECT_TRUE(Dovorud::MouseLeft());
  EXPECT_EQ(Mouse(), Pixel(120, 340));
  platform.Left(false);
  EXPECT_FALSE(Dovorud::MouseLeft());
}

// Letters and digits map to their upper-case ASCII codes, the arrows to 37 to 40, and keypad Enter
// to the same 13 as Return. A press is held and queued once; its release lets go and queues
// nothing.
TEST(SdlEvents, KeysArriveAsTheVirtualKeyCodesTheGamePolls) {
  VirtualPlatform platform;
  const struct {
    SDL_Keycode sym;
    uint32_t vk;
  } keys[] = {{SDLK_LEFT, 37},     {SDLK_UP, 38},       {SDLK_RIGHT, 39},  {SDLK_DOWN, 40},
              {SDLK_p, 80},        {SDLK_PAUSE, 19},    {SDLK_ESCAPE, 27}, {SDLK_RETURN, 13},
              {SDLK_KP_ENTER, 13}, {SDLK_BACKSPACE, 8}, {SDLK_a, 65},      {SDLK_m, 77},
              {SDLK_z, 90},        {SDLK_SPACE, 32},    {SDLK_5, 53},      {SDLK_F1, 112}};
  for (const auto& k : keys) {
    SCOPED_TRACE(SDL_GetKeyName(k.sym));
    EXPECT_EQ(Dovorud::VirtualKeyOf(k.sym), k.vk);
    EXPECT_TRUE(Dovorud::TranslateEvent(Key(k.sym, true)));
    EXPECT_TRUE(Dovorud::KeyDown(k.vk));
    EXPECT_EQ(DrainKeys(), std::vector<uint32_t>{k.vk});
    EXPECT_TRUE(Dovorud::TranslateEvent(Key(k.sym, false)));
    EXPECT_FALSE(Dovorud::KeyDown(k.vk));
    EXPECT_TRUE(DrainKeys().empty());
  }
}

TEST(SdlEvents, AutoRepeatKeepsTheKeyHeldAndQueuesEachRepeat) {
  VirtualPlatform platform;
  Dovorud::TranslateEvent(Key(SDLK_RIGHT, true));
  // The third argument marks auto-repeat events; the first press and the two repeats queue three
  // keys.
  Dovorud::TranslateEvent(Key(SDLK_RIGHT, true, true));
  Dovorud::TranslateEvent(Key(SDLK_RIGHT, true, true));
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_RIGHT));
  EXPECT_EQ(DrainKeys(), std::vector<uint32_t>(3, Dovorud::VK_RIGHT));
}

// A key or the left button pressed and let go between two looks of the game counts once; a
// modifier let go before the key it goes with does not.
TEST(SdlEvents, ATapBetweenTwoLooksIsFoundHeldOnce) {
  VirtualPlatform platform;
  Dovorud::TranslateEvent(Key(SDLK_UP, true));
  Dovorud::TranslateEvent(Key(SDLK_UP, false));
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_UP));
  EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_UP));

  Dovorud::TranslateEvent(Button(SDL_BUTTON_LEFT, true, 1, 5, 5));
  Dovorud::TranslateEvent(Button(SDL_BUTTON_LEFT, false, 1, 5, 5));
  EXPECT_TRUE(Dovorud::MouseLeft());
  EXPECT_FALSE(Dovorud::MouseLeft());

  Dovorud::TranslateEvent(Key(SDLK_LSHIFT, true));
  Dovorud::TranslateEvent(Key(SDLK_LSHIFT, false));
  // A shift pressed and let go between looks is not kept for the game to see: not held, nothing
  // waiting.
  EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_SHIFT));
  EXPECT_EQ(Dovorud::InputWaitingToBeSeen(), 0u);
}

// Keys without a code map to 0, keep the loop going and queue nothing; code 0 does not read as
// held.
TEST(SdlEvents, KeysWithoutACodeChangeNothing) {
  VirtualPlatform platform;
  for (const SDL_Keycode sym : {SDLK_VOLUMEUP, SDLK_MENU, SDLK_KP_4, SDLK_UNKNOWN}) {
    EXPECT_EQ(Dovorud::VirtualKeyOf(sym), 0u);
    EXPECT_TRUE(Dovorud::TranslateEvent(Key(sym, true)));
  }
  EXPECT_TRUE(DrainKeys().empty());
  EXPECT_FALSE(Dovorud::KeyDown(0));
}

TEST(SdlEvents, MouseMovesWrapAndButtonsDoNotMoveIt) {
  VirtualPlatform platform;
  Dovorud::TranslateEvent(Motion(350, 400));
  // A button event carries a position but leaves the mouse where the last motion put it.
  Dovorud::TranslateEvent(Button(SDL_BUTTON_LEFT, true, 1, 10, 10));
  EXPECT_TRUE(Dovorud::MouseLeft());
  EXPECT_EQ(Mouse(), Pixel(350, 400));
  // Held outside the window, the moves keep coming with negative positions.
  Dovorud::TranslateEvent(Motion(-1, -20));
  // −20 wraps to 65536 − 20 = 65516.
  EXPECT_EQ(Mouse(), Pixel(65535, 65516));
  Dovorud::TranslateEvent(Button(SDL_BUTTON_LEFT, false, 1, -1, -20));
  EXPECT_FALSE(Dovorud::MouseLeft());
}

// A window that opens under a resting pointer learns where it is; that is no move of the player.
TEST(SdlEvents, ThePointerComingInMovesNothingButItsMovesInsideDo) {
  VirtualPlatform platform;
  // The motion straight after the pointer comes in sets the position without counting as a move.
  EXPECT_TRUE(Dovorud::TranslateEvent(WindowEvent(SDL_WINDOWEVENT_ENTER)));
  Dovorud::TranslateEvent(Motion(350, 375));
  EXPECT_EQ(Mouse(), Pixel(350, 375));
  EXPECT_FALSE(Dovorud::MouseMoved());
  Dovorud::TranslateEvent(Motion(351, 375));
  EXPECT_TRUE(Dovorud::MouseMoved());
  EXPECT_FALSE(Dovorud::MouseMoved()) << "the news is taken once";
  Dovorud::TranslateEvent(Motion(351, 375));
  EXPECT_FALSE(Dovorud::MouseMoved()) << "a move to where it already is";
  Dovorud::TranslateEvent(Motion(-5, 375));
  EXPECT_TRUE(Dovorud::MouseMoved());
}

// A press with SDL's click count of 2 is a double click and does not hold the left button; the
// third click's press does, and the right button leaves it held until the left's own release.
TEST(SdlEvents, SecondQuickClickIsADoubleClickThatDoesNotHoldTheButton) {
  VirtualPlatform platform;
  const struct {
    uint8_t button;
    bool down;
    uint8_t clicks;
    bool left;
  } clicks[] = {{SDL_BUTTON_LEFT, true, 1, true},   {SDL_BUTTON_LEFT, false, 1, false},
                {SDL_BUTTON_LEFT, true, 2, false},  {SDL_BUTTON_LEFT, false, 2, false},
                {SDL_BUTTON_LEFT, true, 3, true},   {SDL_BUTTON_RIGHT, true, 1, true},
                {SDL_BUTTON_LEFT, false, 3, false}, {SDL_BUTTON_RIGHT, false, 1, false}};
  for (const auto& c : clicks) {
    Dovorud::TranslateEvent(Button(c.button, c.down, c.clicks, 5, 5));
    EXPECT_EQ(Dovorud::MouseLeft(), c.left) << int{c.button} << " " << c.down << " " << int{c.clicks};
  }
}

// SDL_QUIT and the window's close event both end the loop: TranslateEvent returns false, the state
// becomes STATE_DEAD, keys, button, position and queue are cleared, and drawing hands over no
// frame.
TEST(SdlEvents, ClosingTheWindowEndsTheLoopAndClearsTheInput) {
  for (const Uint32 kind : {Uint32{SDL_WINDOWEVENT}, Uint32{SDL_QUIT}}) {
    VirtualPlatform platform;
    Dovorud::Window("closing", 20, 20);
    Dovorud::TranslateEvent(Key(SDLK_UP, true));
    Dovorud::TranslateEvent(Motion(12, 13));
    Dovorud::TranslateEvent(Button(SDL_BUTTON_LEFT, true, 1, 12, 13));
    SDL_Event event{};
    event.type = kind;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_FALSE(Dovorud::TranslateEvent(event));
    EXPECT_EQ(Dovorud::State(), Dovorud::STATE_DEAD);
    EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_UP));
    EXPECT_FALSE(Dovorud::MouseLeft());
    EXPECT_EQ(Mouse(), Pixel(0, 0));
    EXPECT_TRUE(DrainKeys().empty());
    // Drawing stops with the window.
    Dovorud::Rectangle(0, 0, 19, 19, 0x00FFFFFF, true);
    EXPECT_EQ(platform.Frames(), 0u);
    Dovorud::KillWindow();
  }
}

TEST(SdlEvents, OtherWindowEventsKeepTheLoopGoing) {
  VirtualPlatform platform;
  SDL_Event event = WindowEvent(SDL_WINDOWEVENT_EXPOSED);
  // An exposed window and text input both keep the loop going.
  EXPECT_TRUE(Dovorud::TranslateEvent(event));
  event.type = SDL_TEXTINPUT;
  EXPECT_TRUE(Dovorud::TranslateEvent(event));
}

// Losing focus and being minimised make FocusLost true on the next call only; gaining focus,
// restoring, the pointer leaving and hiding make it nothing.
TEST(SdlEvents, LosingTheFocusOrBeingMinimisedIsToldOnce) {
  VirtualPlatform platform;
  const struct {
    SDL_WindowEventID id;
    bool lost;
  } events[] = {{SDL_WINDOWEVENT_FOCUS_LOST, true},    {SDL_WINDOWEVENT_MINIMIZED, true},
                {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_RESTORED, false},
                {SDL_WINDOWEVENT_LEAVE, false},        {SDL_WINDOWEVENT_HIDDEN, false}};
  EXPECT_FALSE(Dovorud::FocusLost());
  for (const auto& e : events) {
    EXPECT_TRUE(Dovorud::TranslateEvent(WindowEvent(e.id)));
    EXPECT_EQ(Dovorud::FocusLost(), e.lost) << int{e.id};
    EXPECT_FALSE(Dovorud::FocusLost()) << int{e.id};
  }
}

}  // namespace
