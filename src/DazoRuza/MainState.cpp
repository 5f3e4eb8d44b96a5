/*
 * Defines the shared variables declared in MainState.h, each starting false, zero or
 * default-constructed.
 */
#include "DazoRuza/MainState.h"

namespace DazoRuza {

RozoRuzavaZed::CubeRC cube;
int32_t time_now_hundreds = 0;
int32_t pausetime_prev = 0;
RozoRuzavaZed::Arr<bool, 1, 5> button_hover;
RozoRuzavaZed::Arr<bool, 1, 5> button_click;
bool playing = false;
bool pressed_escape = false;

}  // namespace DazoRuza
