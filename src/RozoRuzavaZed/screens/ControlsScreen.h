// The controls page, reached from the options: every action with its key. Choosing an action
// (Enter, Space or a click on its row) waits for the next key of the keyboard, which it takes; a
// key another action had goes to that one in exchange. DEFAULTS puts every key back; BACK, Esc
// and closing the window keep the keys in "preferences".
#pragma once

namespace RozoRuzavaZed {

void LoopControls();

}  // namespace RozoRuzavaZed
