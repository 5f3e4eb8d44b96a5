// The title screen and the loop that dispatches to every other screen.
#pragma once

namespace DazoRuza {

// Draws the title with its five buttons and polls them, and the keys that move the focus over
// them, until the quit button is clicked or pressed with Enter or Space.
// Expects the start-up done and the window open with buffering on.
void RunTitleScreen();

}  // namespace DazoRuza
