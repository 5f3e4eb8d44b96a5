// Input and pause during play.
#pragma once

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

// At most one roll, by the first held arrow or else a left click beside the cube. False when
// the game's time ran out in the middle of that roll, which ends the game.
bool CheckInput(CubeRC& cube);
// Pauses on P or Pause, not within five seconds after the last pause, and in a timed game also
// when the window has lost the focus; P or Pause resumes.
void CheckPauseGame(int32_t& pausetime_prev, int32_t& time_now_hundreds, CubeRC cube);

}  // namespace RozoRuzavaZed
