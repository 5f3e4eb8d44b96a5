// Watching a replay: the game it holds played back in the play screen with its sounds, at the
// viewer's pace. P or Pause pauses, Right and Left step the speed through 1x, 2x, 4x and 8x,
// Esc leaves; a caption says whose replay it is. At its end the last picture stays until a key
// or a click. Nothing it plays writes a highscore or changes a setting.
#pragma once

#include <string>

#include "RozoRuzavaZed/screens/ReplayFile.h"

namespace DazoRuza {

// A game that asks otherwise than the replay holds is stopped there, and the replay said to be
// damaged.
void WatchReplay(const RozoRuzavaZed::Replay& replay);

// The replay in the file, read whole and checked; a fault is said over the screen instead.
void WatchReplayFile(const std::string& file);

}  // namespace DazoRuza
