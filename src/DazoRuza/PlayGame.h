// One game in the mode gGameMode, from the play button back to the title screen.
#pragma once

#include <cstdint>

namespace DazoRuza {

// Who plays the game: a replay watched plays it again and keeps nothing of it.
enum class Played : uint8_t { BY_THE_PLAYER, FROM_A_REPLAY };

// Sets up the board and cube, counts down, runs the play loop until the mode's end or ESC,
// adds a finished game played by the player to the statistics, and shows the game-over picture
// when a timed game ran out. pressed_escape tells how it ended.
void PlayGame(Played by = Played::BY_THE_PLAYER);

}  // namespace DazoRuza
