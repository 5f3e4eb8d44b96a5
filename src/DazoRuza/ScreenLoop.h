// The title screen and the loop that dispatches to every other screen.
#pragma once

namespace DazoRuza {

// Draws the title with its five buttons and polls them until the quit button is clicked.
// Expects the start-up done and the window open with buffering on.
void RunTitleScreen();

}  // namespace DazoRuza
