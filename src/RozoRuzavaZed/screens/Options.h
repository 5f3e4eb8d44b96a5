// The options screen: game mode, music level and sound level.
#pragma once

namespace RozoRuzavaZed {

// Runs the screen until its back button is clicked or pressed, or Esc is pressed, then writes
// "settings", as it does when the window is closed on it. The keys move a focus over the three
// rows and BACK; Left and Right on a row step it.
void LoopOptions();

}  // namespace RozoRuzavaZed
