// The one-time start-up of the game module: pictures, audio, geometry, settings, preferences,
// highscores.
#pragma once

namespace RozoRuzavaZed {

void InitRozoRuzavaZed();

// Makes a new player's "settings", "highscores" and "preferences" in the working folder, each
// one only when it is missing, and says on the console which it made. The start-up then reads
// them as any others.
void CreateMissingPlayerFiles();

// Lets the next InitRozoRuzavaZed run the whole start-up again. In-process games need it:
// the pictures go with the window that held them, so every fresh window needs them reloaded.
void ForgetStartUp();

}  // namespace RozoRuzavaZed
