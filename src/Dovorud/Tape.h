// A game's tape: every question the game asks the outside world through Dovorud.h (the clock,
// the waits, the keys, the mouse, the focus) with the answer it got. The clock is the only chance
// in the game, so a tape holds a game exactly; played back, it gives the game the same answers in
// the same order, whatever the machine's speed and whatever its own clock says. Game thread only,
// like the questions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Dovorud {

// Writes down every question and its answer from here on.
void StartRecording();
// Ends the recording and hands over its tape: compact bytes that this version of the game reads
// back. Empty when nothing was recording.
std::string StopRecording();

// Whether the bytes are a tape as StopRecording makes them, read through to their end.
bool TapeIsWhole(std::string_view tape);

// Answers the game's questions from the tape, in order, until StopPlayback. Each wait the game
// asks for goes to pace instead, and while pace runs the tape stands aside: the calls there reach
// the real clock, window and input, for the viewer's own keys and the replay's speed.
void StartPlayback(std::string_view tape, std::function<void(uint32_t ms)> pace);
// For pace: the viewer leaves the replay. From here on the game gets the answers that end a game
// at once (Esc and the pause keys held, nothing else, the clock running on with its waits), which
// take no time; and its frames are not shown.
void LeavePlayback();

enum class Playback : uint8_t {
  PLAYED,         // the game asked what the tape holds, in order, up to its end
  LEFT,           // the viewer left
  NOT_THIS_GAME,  // the game asked what the tape does not hold: not this version's game
};
// Ends the playback and says how it went; the calls reach the outside world again.
Playback StopPlayback();

}  // namespace Dovorud
