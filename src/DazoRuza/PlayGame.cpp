#include "DazoRuza/PlayGame.h"

#include <algorithm>

#include "DazoRuza/MainState.h"
#include "Dovorud/Dovorud.h"
#include "Music/Music.h"
#include "RozoRuzavaZed/GameState.h"
#include "RozoRuzavaZed/rules/Clock.h"
#include "RozoRuzavaZed/rules/Lines.h"
#include "RozoRuzavaZed/rules/Modes.h"
#include "RozoRuzavaZed/rules/Rolling.h"
#include "RozoRuzavaZed/screens/Controls.h"
#include "RozoRuzavaZed/screens/PlayControls.h"
#include "RozoRuzavaZed/screens/Statistics.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "RozoRuzavaZed/view/StatusDisplay.h"

namespace DazoRuza {

using namespace RozoRuzavaZed;

namespace {

constexpr uint32_t kPassMs = 5;
constexpr uint32_t kCountdownStepMs = 900;
constexpr uint32_t kCountdownGoMs = 200;
constexpr uint32_t kSongStopMs = 50;
constexpr uint32_t kGameOverMs = 2200;
constexpr int32_t kSprintLines = 20;

// The keys as the player chose them.
void DrawKeyHelp() {
  DrawKeyHelpPanel();
  DrawString(ActionKeyName(kBack) + ":", 430, 27);
  DrawString("BACK TO MENU", 430, 52);
  DrawString(ActionKeyName(kPause) + (PauseKeyAlsoPauses() ? "/PAUSE:" : ":"), 430, 90);
  DrawString("PAUSE GAME", 430, 115);
}

// Three, two, one, go; the player's input is not read meanwhile.
void CountDown() {
  for (int32_t n = 3; n >= 1; --n) {
    Dovorud::DrawBitmap(gBMP_countdown[n], 320, 360);
    PlaySoundAtLevel(gWAV[2]);
    Dovorud::UpdateWindow();
    Dovorud::Wait(kCountdownStepMs);
  }
  Dovorud::DrawBitmap(gBMP_countdown[4], 319, 360);
  PlaySoundAtLevel(gWAV[3]);
  Dovorud::UpdateWindow();
  Dovorud::Wait(kCountdownGoMs);
}

void SetUpGame() {
  // A loss of focus before the game is no reason to pause it; one during the countdown is.
  Dovorud::FocusLost();
  Dovorud::DrawBitmap(gBMP_background, 1, 1);
  DrawKeyHelp();
  if (MusicOn()) {
    Music::StopSong(gMID[1]);
    playing = false;
  }
  ResetGlobals();
  ResetTimes();
  ResetCube(cube);
  DrawShapesPanel();
  TransferColour(cube);
  DrawGameArea(cube);
  if (gGameMode != PRACTICE) {
    DrawStatusBoxes();
    CountDown();
  }
  if (MusicOn()) {
    PlaySongAtLevel(gMID[2], true);
  }
  DrawGameArea(cube);  // covers the countdown picture
  ResetTimes();        // the clock starts after the countdown
  TimeToHundreds(gTime_now, time_now_hundreds);
  pausetime_prev = time_now_hundreds - 600;  // a pause is allowed at once
}

// clockRanOut: the time was up when this pass's roll ended, so the game is over and its lines
// add no more time.
void ApplyModeRules(bool clockRanOut) {
  switch (gGameMode) {
    case MARATHON:
      if (!clockRanOut) {
        AddToTimer(LinesMade());
      }
      if (gLines >= 10 * gLevel) {
        ++gLevel;
      }
      break;
    case RUSH:
      if (gLines >= 5 * gLevel) {
        ++gLevel;
      }
      break;
    case PRACTICE:
      // The clock never runs in practice.
      gTime_start = Dovorud::Now();
      gTime_now = gTime_start;
      break;
    default:
      break;
  }
}

bool GameEnded(bool clockRanOut) {
  if (Dovorud::KeyDown(Dovorud::VK_ESCAPE)) {
    pressed_escape = true;
    return true;
  }
  if (gGameMode == SPRINT) {
    return gLines >= kSprintLines;
  }
  return clockRanOut || ClockRanOut();
}

void RunPlayLoop() {
  for (;;) {
    CheckClrAndLines(cube);
    Dovorud::UpdateWindow();
    // A roll cut short by the time leaves the cube tilted, and one that ends on 0:00.00 has
    // shown it: either way the game ends in this pass, before a line can add time.
    const bool clockRanOut = !CheckInput(cube) || ClockRanOut();
    ApplyModeRules(clockRanOut);
    gTime_now = Dovorud::Now();
    DrawStatusBoxes();
    Dovorud::UpdateWindow();
    CheckPauseGame(pausetime_prev, time_now_hundreds, cube);
    if (GameEnded(clockRanOut)) {
      return;
    }
    Dovorud::Wait(kPassMs);
  }
}

void EndGame(Played by) {
  if (MusicOn()) {
    Music::StopSong(gMID[2]);
    Dovorud::Wait(kSongStopMs);
  }
  // The last stretch of play: a clock that ran out counts up to its end.
  const int32_t played = TimeDeltaHundreds(gTime_start, gTime_now);
  const int32_t counted = gGameMode == SPRINT ? played : std::clamp(gTimer, 0, played);
  gTally.hundredthsPlayed += static_cast<uint32_t>(counted);
  if (gGameMode == SPRINT) {
    // The final time of the run, pauses excluded.
    gTimer += played;
  }
  if (by == Played::BY_THE_PLAYER && !pressed_escape && KeepsStatistics(gGameMode)) {
    const auto result = static_cast<uint32_t>(gGameMode == SPRINT ? gTimer : gScore);
    SaveFinishedGame(gGameMode, gTally, {result, ResultDate(Dovorud::Now())});
  }
  if (!pressed_escape && gGameMode != SPRINT) {
    Dovorud::DrawBitmap(gBMP_gameover, 200, 410);
    Dovorud::UpdateWindow();
    if (MusicOn()) {
      PlaySongAtLevel(gMID[3], false);
    }
    Dovorud::Wait(kGameOverMs);
  }
}

}  // namespace

void PlayGame(Played by) {
  SetUpGame();
  RunPlayLoop();
  EndGame(by);
}

}  // namespace DazoRuza
