// The game's three songs.
#pragma once

#include "Midi.h"

namespace Sounds {

// Calm, for the title screen; loops.
Song TitleSong();
// Up-tempo, for playing; loops.
Song DanceSong();
// A short jingle when a timed game ends.
Song GameOverSong();

}  // namespace Sounds
