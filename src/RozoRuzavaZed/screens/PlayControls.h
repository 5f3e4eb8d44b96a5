// Input and pause during play.
#pragma once

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

void CheckInput(CubeRC& cube);
// Pauses on P or Pause, not within five seconds after the last pause, and in a timed game also
// when the window has lost the focus; P or Pause resumes.
void CheckPauseGame(int32_t& pausetime_prev, int32_t& time_now_hundreds, CubeRC cube);

}  // namespace RozoRuzavaZed
