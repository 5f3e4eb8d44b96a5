// The one-time start-up of the game module: pictures, audio, geometry, settings, highscores.
#pragma once

namespace RozoRuzavaZed {

void InitRozoRuzavaZed();

}  // namespace RozoRuzavaZed
