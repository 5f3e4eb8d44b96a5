// How SDL's events reach the layer's input state. Free of SDL's headers: the event is only
// named here.
#pragma once

#include <cstdint>

union SDL_Event;

namespace Dovorud {

// The virtual-key code the game polls for an SDL key code; 0 for keys it has no code for.
uint32_t VirtualKeyOf(int32_t sdlKey);

// Tells the input what the player's layout types on each key the game knows, for naming them;
// at the window's start and whenever the layout changes.
void TellKeyCharacters();

// Feeds one event into the input state: keys, mouse moves and buttons, game pads, the focus
// and the close box.
// Answers false once the player has closed the window.
bool TranslateEvent(const SDL_Event& event);

}  // namespace Dovorud
