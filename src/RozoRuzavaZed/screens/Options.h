// The options screen: game mode, music level and sound level.
#pragma once

namespace RozoRuzavaZed {

// Runs the screen until its back button is clicked, then writes "settings".
void LoopOptions();

}  // namespace RozoRuzavaZed
