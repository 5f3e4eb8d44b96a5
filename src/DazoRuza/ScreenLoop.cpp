#include "DazoRuza/ScreenLoop.h"

#include <span>

#include "DazoRuza/MainState.h"
#include "DazoRuza/PlayGame.h"
#include "DazoRuza/ReplayViewer.h"
#include "Dovorud/Dovorud.h"
#include "Dovorud/Tape.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/screens/Buttons.h"
#include "RozoRuzavaZed/screens/HighscoreScreens.h"
#include "RozoRuzavaZed/screens/MenuKeys.h"
#include "RozoRuzavaZed/screens/Options.h"
#include "RozoRuzavaZed/screens/ReplayFile.h"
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

std::span<const uint32_t> ButtonPictures(int32_t k) {
  const auto& pictures = gBMP_button[k];
  return {pictures.data(), pictures.size()};
}

bool PointerOverButton(int32_t k) {
  return PointerOver(kMenuButtonX, MenuButtonY(k), kMenuButtonX + kButtonWidth, MenuButtonY(k) + kButtonHeight);
}

// The focus goes where the pointer moves and where the keys send it; Enter or Space presses the
// focused button as a click does. A click counts on the button under the pointer.
void CheckTitleButtons(MenuFocus& focus) {
  if (PointerMoved()) {
    for (int32_t k = 1; k <= kQuit; ++k) {
      if (PointerOverButton(k)) focus.item = k;
    }
  }
  MenuCommand command = NextMenuCommand(focus);
  while (command != MENU_NONE && command != MENU_ACTIVATE) command = NextMenuCommand(focus);
  const bool activate = command == MENU_ACTIVATE;
  bool clicked = false;
  for (int32_t k = 1; k <= kQuit; ++k) {
    const int32_t top = MenuButtonY(k);
    CheckFocusButton(kMenuButtonX, top, kMenuButtonX + kButtonWidth, top + kButtonHeight, focus.item == k,
                     button_hover[k], button_click[k], ButtonPictures(k));
    clicked = clicked || button_click[k];
  }
  if (activate && !clicked) {
    PressButton(kMenuButtonX, MenuButtonY(focus.item), button_click[focus.item], ButtonPictures(focus.item));
  }
}

// After a screen returns, the title appears afresh: every button in its normal look and the
// focus back on PLAY.
void ResetButton(int32_t k, MenuFocus& focus) {
  button_click[k] = false;
  button_hover = {};
  StartMenu(focus);
  DrawMenuButtons();
}

// A game of a mode with a table is recorded as it is played, and its replay kept with its result.
void PlayAndCheckHighscore() {
  const bool recorded = gGameMode >= MARATHON && gGameMode <= SPRINT;
  Replay replay;
  replay.entry.mode = gGameMode;
  replay.entry.played = Dovorud::Now();
  if (recorded) Dovorud::StartRecording();
  PlayGame();
  replay.tape = Dovorud::StopRecording();
  replay.entry.score = GameResult();
  const Replay* kept = recorded ? &replay : nullptr;
  // A sprint left with ESC has no time to enter.
  if (pressed_escape && gGameMode == SPRINT) {
    KeepLastGame(replay);
  } else {
    CheckHighscore(kept);
  }
  pressed_escape = false;
  Dovorud::DrawBitmap(gBMP_titlescreen, 1, 1);
}

}  // namespace

void RunTitleScreen() {
  MenuFocus focus{.count = kQuit};
  StartMenu(focus);
  Dovorud::DrawBitmap(gBMP_titlescreen, 1, 1);
  playing = false;
  button_click = {};
  button_hover = {};
  DrawMenuButtons();
  for (;;) {
    Dovorud::UpdateWindow();
    Dovorud::Wait(kPassMs);
    StartTitleSongOnce();
    CheckTitleButtons(focus);
    if (button_click[kPlay]) {
      PlayAndCheckHighscore();
      ResetButton(kPlay, focus);
    }
    if (button_click[kTutorial]) {
      LoopTutorial(cube);
      ResetButton(kTutorial, focus);
    }
    if (button_click[kOptions]) {
      LoopOptions();
      ResetButton(kOptions, focus);
    }
    if (button_click[kHighscores]) {
      LoopHighscores(WatchReplayFile);
      ResetButton(kHighscores, focus);
    }
    if (button_click[kQuit]) {
      return;
    }
  }
}

}  // namespace DazoRuza
