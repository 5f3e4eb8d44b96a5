// The game's sound effects, synthesised.
#pragma once

#include "Wave.h"

namespace Sounds {

// A bright, strummed major chord with a bell's shimmer: a line was cleared.
Wave LineMade();
// A short wooden tick, once for each second of the countdown.
Wave CountdownSecond();
// A rising two-note call, unlike the ticks before it: play starts.
Wave CountdownGo();
// A sharp high tick as the clock runs out; the game plays it quietly, so it is made loud.
Wave TimeUp();

}  // namespace Sounds
