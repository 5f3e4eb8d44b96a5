// The window thread: SDL's window and event loop. The game thread hands frames over through
// the layer's front buffer. The loop takes the latest of them at most once per refresh of the
// display and sends the display only the pixels that differ from the frame it sent before.
// Up to the refresh after a frame it sleeps until that refresh, and hand-overs meanwhile need
// no event; after that, with no frame waiting, it sleeps in SDL_WaitEvent, and a hand-over
// wakes it with an event of our own.
#include "Dovorud/SdlPlatform.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "FramePacer.h"
#include "SdlEvents.h"
#include "SdlPads.h"
#include "SdlScreen.h"

namespace Dovorud {
namespace {

constexpr int32_t WAKE_FRAME = 0;
constexpr int32_t WAKE_CLOSE = 1;

// The display's refresh rate, 0 when unknown.
int RefreshRate(SDL_Window* window) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

uint64_t Microseconds() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

// SDL wakes its waiting event loop with a message to the window, sent over a second
// connection to the X server. When the window goes as such a message is on its way, the
// server answers it with BadWindow, which SDL reads only as it quits video, after it has put
// back Xlib's default handler: that would end a game whose window was just closed with
// status 1. A message to a window that is gone is harmless and passed over; any other error
// goes on to the handler that was there before.
std::once_flag handlerInstalled;
XErrorHandler xlibHandler = nullptr;

int PassOverLateWakeUps(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return xlibHandler(display, error);
}

// Where there is no display SDL falls back to a driver that draws off-screen: a game nobody
// sees, its songs playing on. Such a driver is taken only when SDL_VIDEODRIVER names it.
bool UnseenAndNotAskedFor() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver != "offscreen" && driver != "dummy") return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  std::string_view names = asked != nullptr ? asked : "";
  while (!names.empty()) {
    const size_t comma = names.find(',');
    if (names.substr(0, comma) == driver) return false;
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
  }
  return true;
}

// Brings SDL's video up on a display the player can see, or says why not.
bool VideoUp() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "ZANDoPLEX: no window: %s\n", SDL_GetError());
    return false;
  }
  if (!UnseenAndNotAskedFor()) return true;
  std::fputs("ZANDoPLEX: no display found: start the game on a desktop, or set DISPLAY or WAYLAND_DISPLAY\n", stderr);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return false;
}

}  // namespace

struct SdlPlatform::WindowThread {
  enum class Phase { CLOSED, OPENING, OPEN, FAILED };

  std::mutex guard;
  std::condition_variable phaseChanged;
  // Under guard.
  Phase phase = Phase::CLOSED;
  bool running = false;
  bool framePending = false;
  bool asleep = false;  // in SDL_WaitEvent with no frame waiting: a hand-over must wake it
  uint32_t wakeEvent = 0;
  // Written before the thread starts, read by it.
  std::string title;
  uint32_t width = 0;  // of the picture; the window shows it scaled
  uint32_t height = 0;
  std::filesystem::path displayFile;
  SteadyClock clock = Microseconds;
  // An SDL thread, so that what SDL keeps per thread is freed when it ends.
  SDL_Thread* worker = nullptr;
  std::atomic<uint64_t> framesTaken{0};
  std::atomic<uint64_t> framesSent{0};

  static int Body(void* self) {
    static_cast<WindowThread*>(self)->Run();
    return 0;
  }

  // Caller holds guard, with running true.
  void Wake(int32_t code) const {
    SDL_Event event{};
    event.type = wakeEvent;
    event.user.code = code;
    SDL_PushEvent(&event);
  }

  void Run() {
    Screen screen({static_cast<int32_t>(width), static_cast<int32_t>(height)}, displayFile);
    // The window system's own framebuffer takes a changed box as it is; a GPU-backed one would
    // redraw the whole window for every frame, which costs more than the game itself.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Ctrl+C and SIGTERM end the game at once, as they end any terminal program; SDL would turn
    // them into a quit event that a sleeping event loop never sees.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::call_once(handlerInstalled, [] { xlibHandler = XSetErrorHandler(PassOverLateWakeUps); });
    const bool videoUp = VideoUp();
    // Pads already plugged in arrive as events, as do later ones; without pads the game goes on.
    const bool padsUp = videoUp && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    const uint32_t wake = videoUp ? SDL_RegisterEvents(1) : static_cast<uint32_t>(-1);
    const bool opened = wake != static_cast<uint32_t>(-1) && screen.Open(title);
    {
      const std::lock_guard lock(guard);
      phase = opened ? Phase::OPEN : Phase::FAILED;
      running = opened;
      wakeEvent = wake;
    }
    phaseChanged.notify_all();
    if (opened) {
      SDL_RaiseWindow(screen.Window());
      TellKeyCharacters();
      Loop(screen, wake);
    }
    {
      const std::lock_guard lock(guard);
      running = false;
    }
    screen.Close();
    Pads::DetachAll();
    if (padsUp) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Takes the latest frame and sends what differs from the last one sent. A frame counts as
  // taken once it is sent, if it is.
  void SendFrame(Screen& screen, FramePacer& pacer) {
    FrameChanges changes;
    if (!TakeFrameChanges(screen.Picture(), width, height, changes)) return;
    if (changes.count > 0) {
      screen.Show(changes.boxes.data(), changes.count);
      pacer.Shown(clock());
      ++framesSent;
    }
    ++framesTaken;
  }

  void Loop(Screen& screen, uint32_t wake) {
    FramePacer pacer(RefreshRate(screen.Window()));
    SDL_Event event;
    while (true) {
      bool sendNow = false;
      bool sleepUntilWoken = false;
      uint32_t waitMs = 0;
      {
        const std::lock_guard lock(guard);
        // Until the next refresh after a frame went out, more frames are likely: the thread
        // waits for that refresh rather than for a wake-up, so a steady stream of hand-overs
        // needs none.
        waitMs = pacer.WaitMs(clock());
        sendNow = framePending && waitMs == 0;
        if (sendNow) framePending = false;
        sleepUntilWoken = asleep = !framePending && waitMs == 0;
      }
      if (sendNow) {
        SendFrame(screen, pacer);
        continue;
      }
      if (sleepUntilWoken) {
        if (SDL_WaitEvent(&event) == 0) {
          // The window system is gone; to the game that is the window closing.
          InputWindowClosed();
          return;
        }
      } else if (SDL_WaitEventTimeout(&event, static_cast<int>(waitMs)) == 0) {
        continue;  // the next refresh
      }
      if (event.type == wake) {
        if (event.user.code == WAKE_CLOSE) return;
        continue;
      }
      if (screen.Handle(event) && !TranslateEvent(event)) return;
    }
  }
};

SdlPlatform::SdlPlatform(std::filesystem::path displayFile, SteadyClock clock)
    : window(std::make_unique<WindowThread>()) {
  window->displayFile = std::move(displayFile);
  if (clock != nullptr) window->clock = clock;
}

SdlPlatform::~SdlPlatform() {
  UninstallPlatform(*this);
  CloseWindow();
}

DateTime SdlPlatform::Now() { return LocalNow(); }

void SdlPlatform::Wait(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool SdlPlatform::OpenWindow(const char* title, uint32_t& width, uint32_t& height) {
  CloseWindow();
  window->title = title != nullptr ? title : "";
  window->width = width;
  window->height = height;
  {
    const std::lock_guard lock(window->guard);
    window->phase = WindowThread::Phase::OPENING;
    window->framePending = false;
    window->asleep = false;
  }
  window->worker = SDL_CreateThread(WindowThread::Body, "window", window.get());
  if (window->worker == nullptr) return false;
  std::unique_lock lock(window->guard);
  window->phaseChanged.wait(lock, [this] { return window->phase != WindowThread::Phase::OPENING; });
  if (window->phase == WindowThread::Phase::FAILED) {
    lock.unlock();
    CloseWindow();
    return false;
  }
  return true;
}

void SdlPlatform::CloseWindow() {
  {
    const std::lock_guard lock(window->guard);
    if (window->running) window->Wake(WAKE_CLOSE);
  }
  if (window->worker != nullptr) SDL_WaitThread(window->worker, nullptr);
  window->worker = nullptr;
  const std::lock_guard lock(window->guard);
  window->phase = WindowThread::Phase::CLOSED;
}

void SdlPlatform::Present() {
  const std::lock_guard lock(window->guard);
  if (!window->running) return;
  window->framePending = true;
  if (!window->asleep) return;
  window->asleep = false;
  window->Wake(WAKE_FRAME);
}

void SdlPlatform::ShowMessage(const std::string& words) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "ZANDoPLEX", words.c_str(), nullptr) != 0) {
    std::fprintf(stderr, "ZANDoPLEX: no message box could be shown: %s\n", SDL_GetError());
  }
}

std::unique_ptr<Platform> MakeEdgePlatform(std::filesystem::path displayFile) {
  return std::make_unique<SdlPlatform>(std::move(displayFile));
}

uint64_t SdlPlatform::FramesTaken() const { return window->framesTaken.load(); }

uint64_t SdlPlatform::FramesSent() const { return window->framesSent.load(); }

}  // namespace Dovorud
