#include "DazoRuza/ScreenLoop.h"

#include <span>

#include "DazoRuza/MainState.h"
#include "DazoRuza/PlayGame.h"
#include "Dovorud/Dovorud.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Buttons.h"
#include "RozoRuzavaZed/screens/HighscoreScreens.h"
#include "RozoRuzavaZed/screens/Options.h"
#include "RozoRuzavaZed/screens/Tutorial.h"
#include "RozoRuzavaZed/view/StatusDisplay.h"

namespace DazoRuza {

using namespace RozoRuzavaZed;

namespace {

constexpr uint32_t kPassMs = 10;
constexpr int32_t kPlay = 1;
constexpr int32_t kTutorial = 2;
constexpr int32_t kOptions = 3;
constexpr int32_t kHighscores = 4;
constexpr int32_t kQuit = 5;

void StartTitleSongOnce() {
  if (MusicOn() && !playing) {
    playing = true;
    PlaySongAtLevel(gMID[1], true);
  }
}

void CheckTitleButtons() {
  for (int32_t k = 1; k <= 5; ++k) {
    const int32_t top = MenuButtonY(k);
    const auto& pictures = gBMP_button[k];
    CheckButton(kMenuButtonX, top, kMenuButtonX + kButtonWidth, top + kButtonHeight, button_hover[k], button_click[k],
                std::span<const uint32_t>(pictures.data(), pictures.size()));
  }
}

// After a screen returns, its button is ready to show its hover picture again.
void ResetButton(int32_t k) {
  button_click[k] = false;
  button_hover[k] = false;
  DrawMenuButtons();
}

void PlayAndCheckHighscore() {
  PlayGame();
  // A sprint left with ESC has no time to enter.
  if (pressed_escape) {
    if (gGameMode != SPRINT) {
      CheckHighscore();
    }
    pressed_escape = false;
  } else {
    CheckHighscore();
  }
  Dovorud::DrawBitmap(gBMP_titlescreen, 1, 1);
}

}  // namespace

void RunTitleScreen() {
  Dovorud::DrawBitmap(gBMP_titlescreen, 1, 1);
  playing = false;
  button_click = {};
  DrawMenuButtons();
  for (;;) {
    Dovorud::UpdateWindow();
    Dovorud::Wait(kPassMs);
    StartTitleSongOnce();
    Dovorud::MousePos(gMouseX, gMouseY);
    CheckTitleButtons();
    if (button_click[kPlay]) {
      PlayAndCheckHighscore();
      ResetButton(kPlay);
    }
    if (button_click[kTutorial]) {
      LoopTutorial(cube);
      ResetButton(kTutorial);
    }
    if (button_click[kOptions]) {
      LoopOptions();
      ResetButton(kOptions);
    }
    if (button_click[kHighscores]) {
      LoopHighscores();
      ResetButton(kHighscores);
    }
    if (button_click[kQuit]) {
      return;
    }
  }
}

}  // namespace DazoRuza
