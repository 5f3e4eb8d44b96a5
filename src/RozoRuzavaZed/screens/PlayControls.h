// Input and pause during play.
#pragma once

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

void CheckInput(CubeRC& cube);
void CheckPauseGame(int32_t& pausetime_prev, int32_t& time_now_hundreds, CubeRC cube);

}  // namespace RozoRuzavaZed
