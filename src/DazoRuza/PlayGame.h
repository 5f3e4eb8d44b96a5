// One game in the mode gGameMode, from the play button back to the title screen.
#pragma once

namespace DazoRuza {

// Sets up the board and cube, counts down, runs the play loop until the mode's end or ESC,
// and shows the game-over picture when a timed game ran out. pressed_escape tells how it ended.
void PlayGame();

}  // namespace DazoRuza
