// Real SDL events, made as SDL makes them, for the translation and the window the window
// thread feeds them to.
#pragma once

#include <SDL.h>

#include <cstdint>

// The state follows the type, and the scancode is derived from the keycode, so the event carries
// both as SDL's own key events do; by default it is a first press with no modifier.
inline SDL_Event Key(SDL_Keycode sym, bool down, bool repeat = false, Uint16 mod = KMOD_NONE) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.sym = sym;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  event.key.keysym.mod = mod;
  return event;
}

// Only type and position are set; the zeroed rest leaves the window id and the relative motion at
// 0.
inline SDL_Event Motion(int32_t x, int32_t y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// data1 and data2 stay 0, so a size change made here carries no size.
inline SDL_Event WindowEvent(SDL_WindowEventID id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(id);
  return event;
}

// The button and the click count pass through unchanged; the state follows down, as in Key.
inline SDL_Event Button(uint8_t button, bool down, uint8_t clicks, int32_t x, int32_t y) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = button;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = clicks;
  event.button.x = x;
  event.button.y = y;
  return event;
}
