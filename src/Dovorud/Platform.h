// The seam between the window layer and the outside world: the clock, waits, and the real
// window with its events. The game installs the SDL platform; tests install a virtual one
// whose clock moves only through waits, so whole games run in-process and deterministically.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Dovorud/Dovorud.h"

namespace Dovorud {

class Platform {
 public:
  virtual ~Platform() = default;

  virtual DateTime Now() = 0;
  // Blocks the calling thread for ms milliseconds (of virtual time, in tests).
  virtual void Wait(uint32_t ms) = 0;

  // Brings up a window with this caption for a picture of this size and starts feeding its
  // input into the Input... calls below, in the picture's points. width and height come back as
  // the size of the picture it shows, which the real window scales to its own size.
  // Answers false when no window can be had.
  virtual bool OpenWindow(const char* title, uint32_t& width, uint32_t& height) = 0;
  // Takes the window down; returns once it is gone.
  virtual void CloseWindow() = 0;
  // A new frame is waiting in the front buffer (TakeFrameChanges). Must not block.
  virtual void Present() = 0;
  // The game has saved one of the player's files whole, or removed one. A platform that keeps
  // them somewhere of its own (a browser's storage) takes the change there. Must not block.
  virtual void FileSaved(const char* /*file*/) {}
  // Shows the player words they must read, in a box of its own that needs no window of the
  // game's, and returns once they have closed it. A platform with no way to show one shows
  // nothing; the words are on the console as well.
  virtual void ShowMessage(const std::string& /*words*/) {}
};

// The real platform of this build: the SDL window on the desktop, the page in a browser. Where
// a window has a size of its own, displayFile keeps it from one start to the next.
std::unique_ptr<Platform> MakeEdgePlatform(std::filesystem::path displayFile);

// Installs the platform for every later call; the caller keeps it alive.
void InstallPlatform(Platform& platform);
// If this platform is the installed one, closes its window and goes back to the built-in
// platform: the real clock and waits, and no window to be had.
void UninstallPlatform(Platform& platform);
// Closes any window, forgets every picture and all input: the layer as at program start.
void ResetLayer();

// The local clock with hundredths, as the real platforms read it.
DateTime LocalNow();

// Called by the platform as events arrive (on the window thread, for a real window).
// Positions are picture points, as 16-bit unsigned values: a point left of or above the picture
// (on a black bar beside it, or outside the window while the mouse is captured) reads as 65535
// and below, one right of or below it as the picture's width or height and above.
// A key of the keyboard: where it sits (a position of Keys.h, 0 where the platform cannot tell)
// and the virtual key the player's layout makes of it (0 for a key the game has none for). A key
// without a position stands for its virtual key itself, whatever the player chose: the buttons
// and swipes of a touch screen are such keys.
struct KeyboardKey {
  uint32_t position = 0;
  uint32_t virtualKey = 0;
};
// A key-down of the keyboard while the key is already down is its auto-repeat.
void InputKey(KeyboardKey key, bool down);
// What the key at this position types in the player's layout, as UTF-8 text, so that the game
// names it as the player's keyboard shows it; empty text forgets it.
void InputKeyCharacter(uint32_t position, std::string_view character);
// A game pad takes or lets go of a key. A key stays held while the keyboard or any pad holds it.
void InputPadKey(uint32_t virtualKey, bool down);
void InputMouseMove(uint32_t x16, uint32_t y16);
// The pointer came into the window: the next position says where it is, not that it moved.
void InputPointerEntered();
void InputLeftButton(bool down);
// A key of the keyboard, or the left button, let go before the game may have found it held, as
// a tap on a touch screen always is: it stays held until the game next looks at it (KeyDown,
// ReadKey, MouseLeft), which finds it held and lets it go; letting go once the game has seen it
// held is letting go at once.
void InputKeyLetGoWhenSeen(KeyboardKey key);
void InputLeftButtonLetGoWhenSeen();
// How many keys and buttons, let go that way, the game has yet to see.
uint32_t InputWaitingToBeSeen();
void InputRightButton(bool down);
// The window lost the input focus or was minimised.
void InputFocusLost();
// The player closed the window: the layer frees it, and the game ends cleanly at its next wait.
void InputWindowClosed();

// An inclusive box of pixels.
struct FrameBox {
  uint32_t x0 = 0;
  uint32_t y0 = 0;
  uint32_t x1 = 0;
  uint32_t y1 = 0;
};

// Where a frame differs from the one before it: a few boxes, top to bottom, none when the two
// are the same.
struct FrameChanges {
  static constexpr size_t MAX_BOXES = 4;
  std::array<FrameBox, MAX_BOXES> boxes{};
  size_t count = 0;
};

// When a frame newer than the last one taken has been given to the window, brings dst (width *
// height pixels, 0x00BBGGRR per 32-bit value, holding the last frame taken) up to it and answers
// true; otherwise leaves dst alone and answers false. It compares the new frame with dst where
// anything was drawn since, copies only the pixels that differ and tells where they are, so the
// window sends no more than that (and nothing for a frame drawn again the same).
bool TakeFrameChanges(uint32_t* dst, uint32_t width, uint32_t height, FrameChanges& changes);

}  // namespace Dovorud
