// The options screen: game mode, music level, sound level and colour symbols.
#pragma once

namespace RozoRuzavaZed {

// Runs the screen until its back button is clicked or pressed, or Esc is pressed, then writes
// "settings" and "preferences", as it does when the window is closed on it. The keys move a
// focus over the four rows and BACK; Left and Right on a row step it.
void LoopOptions();

}  // namespace RozoRuzavaZed
