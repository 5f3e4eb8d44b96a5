#include "RozoRuzavaZed/screens/PlayControls.h"

#include "Dovorud/Dovorud.h"
#include "Music/Music.h"
#include "RozoRuzavaZed/rules/Clock.h"
#include "RozoRuzavaZed/rules/Rolling.h"
#include "RozoRuzavaZed/view/BoardDraw.h"
#include "RozoRuzavaZed/view/Projection.h"
#include "RozoRuzavaZed/view/RollAnimation.h"

namespace RozoRuzavaZed {

namespace {

// After a pause ends the pause key is ignored this long, so the press that ended it
// does not start the next one.
constexpr int32_t kPauseGuardHundredths = 500;
constexpr uint32_t kPauseShowMs = 250;
constexpr uint32_t kPausePollMs = 50;

bool PauseKeyDown() { return Dovorud::KeyDown(Dovorud::VK_P) || Dovorud::KeyDown(Dovorud::VK_PAUSE); }

}  // namespace

bool CheckInput(CubeRC& cube) {
  const PosType pos = FindCubePos(cube);
  const auto CheckIfPossible = [pos](uint32_t direction) {
    switch (direction) {
      case WEST:
        return pos.index2 != 1;
      case NORTH:
        return pos.index1 != 8;
      case EAST:
        return pos.index2 != 8;
      case SOUTH:
        return pos.index1 != 1;
      default:
        return false;
    }
  };

  // The first held arrow wins, and any held arrow keeps the mouse from rolling.
  for (uint32_t d = WEST; d <= SOUTH; ++d) {
    if (Dovorud::KeyDown(Dovorud::VK_LEFT + d)) {
      return !CheckIfPossible(d) || AnimateCube(cube, static_cast<CardinalDirectionType>(d));
    }
  }
  if (Dovorud::MouseLeft()) {
    Point3D point;
    FindMousePos3D(point);
    const uint32_t d = FindPtQuadrant(point, cube);
    return !CheckIfPossible(d) || AnimateCube(cube, static_cast<CardinalDirectionType>(d));
  }
  return true;
}

void CheckPauseGame(int32_t& pausetime_prev, int32_t& time_now_hundreds, CubeRC cube) {
  // A player who turns to another window does not come back to a clock that ran on: a timed
  // game pauses as with P, whatever the guard says. Taken in every mode, so no loss lingers.
  const bool away = Dovorud::FocusLost() && gGameMode >= MARATHON && gGameMode <= SPRINT;
  if (!away && !PauseKeyDown()) {
    return;
  }
  gTime_now = Dovorud::Now();
  TimeToHundreds(gTime_now, time_now_hundreds);
  int32_t sincePause = time_now_hundreds - pausetime_prev;
  if (sincePause < 0) {
    sincePause += kHundredthsPerHour;
  }
  if (!away && sincePause <= kPauseGuardHundredths) {
    return;
  }

  if (MusicOn()) {
    Music::PauseSong(gMID[2], true);
  }
  // Bank the time run so far; the clock restarts when play resumes.
  const int32_t played = TimeDeltaHundreds(gTime_start, gTime_now);
  gTally.hundredthsPlayed += static_cast<uint32_t>(played);
  if (gGameMode == SPRINT) {
    gTimer += played;
  } else {
    gTimer -= played;
  }
  Dovorud::DrawBitmap(gBMP_pause, 240, 410);
  Dovorud::UpdateWindow();
  Dovorud::Wait(kPauseShowMs);
  while (!PauseKeyDown()) {
    Dovorud::Wait(kPausePollMs);
  }

  DrawGamePanel();
  DrawGameFld();
  DrawCubeFaces(cube, kEdgeColour);
  Dovorud::UpdateWindow();

  gTime_start = Dovorud::Now();
  gTime_now = gTime_start;
  TimeToHundreds(gTime_now, time_now_hundreds);
  pausetime_prev = time_now_hundreds;
  // The player pressed P in the window, so a loss of focus during the pause is over.
  Dovorud::FocusLost();
  if (MusicOn()) {
    Music::PauseSong(gMID[2], false);
  }
}

}  // namespace RozoRuzavaZed
