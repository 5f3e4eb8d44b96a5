// The game's window on SDL's dummy video driver, fed real SDL events as the window thread feeds
// them: a new size refits the picture, F11 and Alt+Enter toggle fullscreen, pointer positions
// arrive in picture points, and the display file keeps the size for the next start.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Dovorud/Dovorud.h"
#include "Dovorud/Platform.h"
#include "SdlEvents.h"
#include "SdlEventsOf.h"
#include "SdlScreen.h"
#include "support/TempFolder.h"

namespace {

using Dovorud::Size;

constexpr Size PICTURE{700, 750};

class ScreenTest : public ::testing::Test {
 protected:
  // The dummy driver, whatever display the tests run beside: its one screen is 1024 x 768.
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override {
    Dovorud::ResetLayer();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }

  // Everything SDL has queued, through the window, and on to the game as far as it lets it.
  static void Deliver(Dovorud::Screen& screen) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Deliver(screen, event);
  }
  static bool Deliver(Dovorud::Screen& screen, SDL_Event event) {
    if (!screen.Handle(event)) return false;
    Dovorud::TranslateEvent(event);
    return true;
  }

  static Size WindowSize(const Dovorud::Screen& screen) {
    Size size;
    SDL_GetWindowSize(screen.Window(), &size.width, &size.height);
    return size;
  }

  static Dovorud::Point Mouse() {
    Dovorud::Point at;
    Dovorud::MousePos(at.x, at.y);
    return at;
  }
};

TEST_F(ScreenTest, ANewSizeChangesTheFactorAndWherePointsLand) {
  Dovorud::Screen screen(PICTURE, {});
  ASSERT_TRUE(screen.Open("ZANDoPLEX"));
  Deliver(screen);
  // Too low for 1x with its frame.
  EXPECT_EQ(WindowSize(screen), (Size{672, 720}));
  EXPECT_FALSE(screen.Placement().Sharp());

  SDL_SetWindowSize(screen.Window(), 1400, 1500);
  Deliver(screen);
  EXPECT_EQ(screen.Placement().shown, (Size{1400, 1500}));
  EXPECT_TRUE(screen.Placement().Sharp());
  Deliver(screen, Motion(701, 581));
  EXPECT_EQ(Mouse(), (Dovorud::Point{350, 290}));
  Deliver(screen, Motion(-3, 10));
  EXPECT_EQ(Mouse(), (Dovorud::Point{65534, 5})) << "left of the window wraps as before";

  SDL_SetWindowSize(screen.Window(), 1001, 601);
  Deliver(screen);
  EXPECT_EQ(screen.Placement().shown, (Size{561, 601}));
  EXPECT_EQ(screen.Placement().left, 220);
  Deliver(screen, Motion(100, 300));
  EXPECT_GT(Mouse().x, 65000) << "the left bar reads as left of the picture";
  Deliver(screen, Motion(900, 300));
  EXPECT_GE(Mouse().x, 700) << "the right bar reads as right of it";
}

TEST_F(ScreenTest, F11AndAltEnterToggleFullscreenAndNeverReachTheGame) {
  Dovorud::Screen screen(PICTURE, {});
  ASSERT_TRUE(screen.Open("ZANDoPLEX"));
  SDL_SetWindowSize(screen.Window(), 800, 700);
  Deliver(screen);

  EXPECT_FALSE(Deliver(screen, Key(SDLK_F11, true)));
  Deliver(screen);
  EXPECT_TRUE(screen.Fullscreen());
  EXPECT_EQ(screen.Placement().drawable, (Size{1024, 768})) << "the desktop's own resolution";
  EXPECT_FALSE(Deliver(screen, Key(SDLK_F11, true, true))) << "a repeat neither toggles nor reaches the game";
  EXPECT_TRUE(screen.Fullscreen());
  EXPECT_TRUE(Deliver(screen, Key(SDLK_F11, false)));
  EXPECT_FALSE(Dovorud::KeyDown(122)) << "F11 is no key to the game";

  EXPECT_FALSE(Deliver(screen, Key(SDLK_RETURN, true, false, KMOD_LALT)));
  Deliver(screen);
  EXPECT_FALSE(screen.Fullscreen());
  EXPECT_EQ(WindowSize(screen), (Size{800, 700})) << "back to the size before";
  EXPECT_FALSE(Dovorud::KeyDown(Dovorud::VK_RETURN));
  uint32_t key = 0;
  EXPECT_FALSE(Dovorud::ReadKey(key)) << "nor a press the menus would take";

  EXPECT_FALSE(Deliver(screen, Key(SDLK_KP_ENTER, true, false, KMOD_RALT)));
  EXPECT_TRUE(screen.Fullscreen());
  EXPECT_TRUE(Deliver(screen, Key(SDLK_RETURN, true)));
  EXPECT_TRUE(Dovorud::KeyDown(Dovorud::VK_RETURN)) << "Enter alone is the game's";
}

TEST_F(ScreenTest, TheDisplayFileKeepsTheSizeAndFullscreenForTheNextStart) {
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "display";
  {
    Dovorud::Screen screen(PICTURE, file);
    ASSERT_TRUE(screen.Open("ZANDoPLEX"));
    SDL_SetWindowSize(screen.Window(), 900, 700);
    Deliver(screen);
  }
  EXPECT_EQ(folder.Read("display"), "900\n700\n0\n");
  {
    Dovorud::Screen screen(PICTURE, file);
    ASSERT_TRUE(screen.Open("ZANDoPLEX"));
    Deliver(screen);
    EXPECT_EQ(WindowSize(screen), (Size{900, 700}));
    Deliver(screen, Key(SDLK_F11, true));
    Deliver(screen);
    screen.Close();
  }
  EXPECT_EQ(folder.Read("display"), "900\n700\n1\n") << "the size outside fullscreen, and fullscreen";
  {
    Dovorud::Screen screen(PICTURE, file);
    ASSERT_TRUE(screen.Open("ZANDoPLEX"));
    EXPECT_TRUE(screen.Fullscreen());
  }
  folder.Write("display", "900\nwide\n0\n");
  Dovorud::Screen screen(PICTURE, file);
  ASSERT_TRUE(screen.Open("ZANDoPLEX"));
  EXPECT_EQ(WindowSize(screen), (Size{672, 720})) << "a damaged file means a first start";
}

// A start in fullscreen has no windowed size of its own to keep: the one in the file is it, through
// any number of starts and toggles.
TEST_F(ScreenTest, TheSizeToGoBackToOutlivesStartsInFullscreenAndToggles) {
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "display";
  folder.Write("display", "900\n700\n1\n");
  for (int start = 0; start < 3; ++start) {
    Dovorud::Screen screen(PICTURE, file);
    ASSERT_TRUE(screen.Open("ZANDoPLEX"));
    Deliver(screen);
    EXPECT_TRUE(screen.Fullscreen()) << "start " << start;
    for (int toggle = 0; toggle < 2; ++toggle) {
      Deliver(screen, Key(SDLK_F11, true));
      Deliver(screen);
    }
    EXPECT_TRUE(screen.Fullscreen()) << "start " << start;
  }
  EXPECT_EQ(folder.Read("display"), "900\n700\n1\n");

  Dovorud::Screen screen(PICTURE, file);
  ASSERT_TRUE(screen.Open("ZANDoPLEX"));
  Deliver(screen, Key(SDLK_F11, true));
  Deliver(screen);
  EXPECT_FALSE(screen.Fullscreen());
  EXPECT_EQ(WindowSize(screen), (Size{900, 700}));
  screen.Close();
  EXPECT_EQ(folder.Read("display"), "900\n700\n0\n");
}

// The dummy driver's screen is 1024 x 768: 2x covers it.
TEST_F(ScreenTest, TheWindowGrowsNoLargerThanThePictureAtTheFactorThatCoversTheScreen) {
  Dovorud::Screen screen(PICTURE, {});
  ASSERT_TRUE(screen.Open("ZANDoPLEX"));
  SDL_SetWindowSize(screen.Window(), 32767, 32767);
  Deliver(screen);
  EXPECT_EQ(WindowSize(screen), (Size{1400, 1500}));
  EXPECT_EQ(screen.Placement().shown, (Size{1400, 1500}));
  SDL_SetWindowSize(screen.Window(), 1400, 1000);
  Deliver(screen);
  EXPECT_EQ(WindowSize(screen), (Size{1400, 1000})) << "below the maximum any shape goes";
}

}  // namespace
