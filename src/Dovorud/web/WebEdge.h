// What the parts of the browser edge share: where the picture sits on the page, and the input
// the edge holds for the game.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Dovorud/Platform.h"
#include "Fit.h"
#include "PageInput.h"

namespace Dovorud::Web {

// The page's element that the picture is fitted into, and the canvas that shows it.
inline constexpr const char* STAGE = "#stage";
inline constexpr const char* CANVAS = "#canvas";

struct Page {
  // The picture in the stage: window points are the stage's CSS pixels, drawable pixels the
  // screen's own.
  Fit fit;
  // The stage's top left in the page's client area, in CSS pixels.
  double stageLeft = 0;
  double stageTop = 0;
  // Held by the keyboard, so that a lost focus can let go of them: the page hears no key-up
  // once it has lost the focus.
  std::vector<KeyboardKey> keysHeld;
  bool buttonHeld = false;
  // The finger followed, from where it went down; negative while none is.
  int32_t touch = -1;
  double touchX = 0;
  double touchY = 0;
};

Page& ThePage();

// The picture point under a point of the page's client area.
Point PicturePoint(double clientX, double clientY);

// Presses and lets go of keys and the left button; what is let go before the game has seen it
// held stays held until it has.
void PressKey(KeyboardKey key);
void ReleaseKey(KeyboardKey key);
void PressButton();
void ReleaseButton();
// The page lost the focus or went out of sight: the game hears of it, and whatever the page
// held is let go.
void LoseFocus();

// The page's events, from when the window opens until it closes.
void Listen();
void StopListening();

// Reads the game pads, which the page does not tell of by events.
void PollPads();
void ForgetPads();

}  // namespace Dovorud::Web
