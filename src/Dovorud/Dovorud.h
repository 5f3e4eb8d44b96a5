// Dovorud: the game's one window, its input, the off-screen buffer and the pictures.
// Everything here is called from the game thread. The window itself lives on a thread of
// its own; the outside world (clock, waits, the real window) comes in through Platform.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Dovorud/DateTime.h"

namespace Dovorud {

enum WinState : uint8_t { STATE_DEAD = 0, STATE_ACTIVE = 1, STATE_ERROR = 2 };

// Virtual-key codes the game polls; letters A..Z are their capital character codes 65..90.
constexpr uint32_t VK_BACK = 8;
constexpr uint32_t VK_TAB = 9;
constexpr uint32_t VK_RETURN = 13;
constexpr uint32_t VK_SHIFT = 16;
constexpr uint32_t VK_CONTROL = 17;
constexpr uint32_t VK_ALT = 18;
constexpr uint32_t VK_PAUSE = 19;
constexpr uint32_t VK_ESCAPE = 27;
constexpr uint32_t VK_SPACE = 32;
constexpr uint32_t VK_LEFT = 37;
constexpr uint32_t VK_UP = 38;
constexpr uint32_t VK_RIGHT = 39;
constexpr uint32_t VK_DOWN = 40;
constexpr uint32_t VK_P = 80;

// Clock and waits. Every wait of the game goes through here, so tests can run in virtual time.
// These calls and those of the input below are all the game asks the outside world; a tape
// (Tape.h) records them or answers them.
DateTime Now();
void Wait(uint32_t ms);

// The game has saved one of the player's files whole, or removed one: where the platform keeps
// them elsewhere (a browser's storage), it takes the change there.
void FileSaved(const char* file);

// Window and input.
void Window(const char* title, uint32_t x, uint32_t y);
void KillWindow();
WinState State();
bool KeyDown(uint32_t k);
void FlushKeys();
void MousePos(int32_t& x, int32_t& y);
// True once after the player moved the pointer in the window; the call takes the news. A window
// that opens or a pointer that comes in from outside moves nothing.
bool MouseMoved();
bool MouseLeft();
// Every stop of the program but the quit button's goes through here: stops what was asked to
// stop at the end, then takes the window down, so that no thread of the game outlives it, then
// ends the process with this status.
[[noreturn]] void EndProgram(int status);
// While it lives, EndProgram calls `stop` before the process ends, the latest first: for what
// runs on a thread of its own that this layer does not know of, such as the sound device.
class AtProgramEnd {
 public:
  explicit AtProgramEnd(std::function<void()> stop);
  ~AtProgramEnd();
  AtProgramEnd(const AtProgramEnd&) = delete;
  AtProgramEnd& operator=(const AtProgramEnd&) = delete;

 private:
  std::function<void()> stop;
};
// Stops the game over what only the player can mend, such as a file it cannot write: says so on
// the console, stops what was asked to stop at the end, takes the window down, shows the same
// words in a message box (which needs no window of the game's) and, once the player has read
// them, ends the process with status 1.
[[noreturn]] void StopForPlayer(const std::string& words);

// Work that closing the window must not throw away. While one of these lives, the player's
// closing of the window runs its save before the game ends, at the game thread's next wait,
// the newest save first. Game thread only; a save must not wait.
class SaveOnClose {
 public:
  explicit SaveOnClose(std::function<void()> save);
  ~SaveOnClose();
  SaveOnClose(const SaveOnClose&) = delete;
  SaveOnClose& operator=(const SaveOnClose&) = delete;

 private:
  std::function<void()> save;
};

// Key presses wait in a small queue, oldest first; when it is full the oldest press gives way.
// A key's auto-repeats leave the queue when the key is let go, and a key held through
// FlushKeys queues no repeats until it is let go.
constexpr uint32_t KEY_QUEUE_CAPACITY = 32;
// Takes the oldest queued key press of a key with a virtual key, as the player's layout makes it;
// false when none is waiting. Presses of keys without one are passed over.
bool ReadKey(uint32_t& k);
// A key press as it came: the virtual key (0 for none) and, for a key of the keyboard, the
// position of Keys.h it sits at (0 for a game pad's and for a key of unknown place).
struct KeyPress {
  uint32_t virtualKey = 0;
  uint32_t position = 0;
};
// Takes the oldest queued key press, whatever key it was; false when none is waiting.
bool ReadKeyPress(KeyPress& press);
// True once after the window lost the input focus or was minimised; the call takes the news.
bool FocusLost();

// Drawing into the off-screen buffer. Colours are 0x00BBGGRR.
void SetBuffering(bool state);
void UpdateWindow();
void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t color);
void Rectangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t color, bool fill);
void Polygon(uint32_t n, const uint32_t* x, const uint32_t* y, uint32_t color, bool fill);

// For drawers that draw again only what changed in a box of their own: KeepBox says that the
// box (inclusive corners) holds what the drawer drew there; BoxIntact answers whether it still
// does, nothing having been drawn into it since. Slots 0..KEPT_BOXES - 1; each window starts
// with none kept.
constexpr uint32_t KEPT_BOXES = 8;
void KeepBox(uint32_t slot, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
bool BoxIntact(uint32_t slot);

// The buffer's pixel at (x, y) as 0x00BBGGRR, 0 outside it or without a window.
uint32_t ReadPixel(int32_t x, int32_t y);
// Writes the buffer to a BMP file, for screenshots; false without a window or when it can't be written.
bool SaveBuffer(const char* file);

// Pictures by handle: 1 upward in load order, 0 for none.
uint32_t LoadBitmap(const char* file, uint32_t width, uint32_t height);
void DrawBitmap(uint32_t bitmap, int32_t x, int32_t y);
void DrawMaskBitmap(uint32_t bitmap, uint32_t maskbitmap, int32_t x, int32_t y);

}  // namespace Dovorud
