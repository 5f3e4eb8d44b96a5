// Opening and closing the one window, and the end of the game when the player closes it.
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "Dovorud/Platform.h"
#include "Layer.h"

namespace Dovorud {
namespace {

std::atomic<WinState> state{STATE_DEAD};
std::atomic<bool> playerClosed{false};
// Game thread only: the platform whose window is open, with our buffers made for it.
Platform* windowPlatform = nullptr;

}  // namespace

bool Layer::Active() { return state.load() == STATE_ACTIVE; }

WinState State() { return state.load(); }

void Window(const char* title, uint32_t x, uint32_t y) {
  if (windowPlatform != nullptr) KillWindow();
  Platform& platform = Layer::CurrentPlatform();
  uint32_t width = x;
  uint32_t height = y;
  if (!platform.OpenWindow(title != nullptr ? title : "", width, height)) {
    // A game without a window can't be played, and waiting for one would never end.
    state.store(STATE_ERROR);
    std::fputs("Can't create window.\n", stderr);
    EndProgram(EXIT_FAILURE);
  }
  windowPlatform = &platform;
  Layer::OpenBuffers(width, height);
  state.store(STATE_ACTIVE);
}

void KillWindow() {
  state.store(STATE_DEAD);
  if (windowPlatform == nullptr) return;
  windowPlatform->CloseWindow();
  windowPlatform = nullptr;
  playerClosed.store(false);
  Layer::CloseBuffers();
  Layer::FreeBitmaps();
  Layer::ClearInput();
}

void Layer::ForgetWindowOf(Platform& platform) {
  if (windowPlatform == &platform) KillWindow();
}

void ResetLayer() {
  KillWindow();
  Layer::FreeBitmaps();
  Layer::ClearInput();
  Layer::ForgetKeys();
  playerClosed.store(false);
}

void InputWindowClosed() {
  // Drawing stops at once; what the game thread holds is let go at its next wait.
  state.store(STATE_DEAD);
  Layer::ClearInput();
  playerClosed.store(true);
}

void Layer::EndIfPlayerClosed() {
  if (!playerClosed.load()) return;
  Layer::RunSavesOnClose();
  EndProgram(EXIT_SUCCESS);
}

}  // namespace Dovorud
