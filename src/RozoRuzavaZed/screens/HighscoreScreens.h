// The highscore check after a game, and the highscore screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace RozoRuzavaZed {

struct Replay;

// The result of the game just played that its table ranks: points, or a sprint's time.
uint32_t GameResult();
// After a game of a mode with a table: when its result places, announces it and takes the
// player's name for it, then stores it. Closing the window meanwhile stores it with the letters
// typed so far. The game's replay is kept with it, or as "last" alone when the result does not
// place; one that cannot be kept is said on the screen too.
void CheckHighscore(const Replay* replay = nullptr);
// Keeps the replay of a game whose result counts for no table (a sprint left with Esc) as "last".
void KeepLastGame(const Replay& replay);
// Words in the announcement box over the board, for a moment.
void ShowNotice(std::string_view words);
// Plays the replay in the file, and returns when the viewer is done with it.
using ReplayWatcher = std::function<void(const std::string& file)>;
// The tables, Left and Right stepping through them. Entries with a replay carry a mark; Up and
// Down choose an entry, and Enter (or a click on an entry) watches its replay.
void LoopHighscores(const ReplayWatcher& watch = {});
void DrawScore(uint32_t score, int32_t x, int32_t y);
void DrawTimescore(uint32_t score, int32_t x, int32_t y);

}  // namespace RozoRuzavaZed
