// The program body's own variables, shared by the title screen and the play sequence.
#pragma once

#include <cstdint>

#include "RozoRuzavaZed/GameState.h"

namespace DazoRuza {

extern RozoRuzavaZed::CubeRC cube;
extern int32_t time_now_hundreds;  // hundredths of the hour, as the pause check last read it
extern int32_t pausetime_prev;     // hundredths of the hour at which the last pause ended
extern RozoRuzavaZed::Arr<bool, 1, 5> button_hover;
extern RozoRuzavaZed::Arr<bool, 1, 5> button_click;
extern bool playing;         // the title song runs and has not been stopped since
extern bool pressed_escape;  // the last game was left with ESC

}  // namespace DazoRuza
