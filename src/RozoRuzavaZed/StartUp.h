// The one-time start-up of the game module: pictures, audio, geometry, settings, highscores.
#pragma once

namespace RozoRuzavaZed {

void InitRozoRuzavaZed();

// Lets the next InitRozoRuzavaZed run the whole start-up again. In-process games need it:
// the pictures go with the window that held them, so every fresh window needs them reloaded.
void ForgetStartUp();

}  // namespace RozoRuzavaZed
