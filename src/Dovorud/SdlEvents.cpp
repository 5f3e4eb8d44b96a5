// SDL's keyboard, mouse, game pad and window events as the layer's input, and what the player's
// layout types on each key.
#include "SdlEvents.h"

#include <SDL.h>

#include <array>
#include <utility>

#include "Dovorud/Keys.h"
#include "Dovorud/Platform.h"
#include "Layer.h"
#include "SdlPads.h"

namespace Dovorud {
namespace {

// clang-format off
constexpr std::array<std::pair<SDL_Keycode, uint32_t>, 24> NAMED_KEYS{{
    {SDLK_BACKSPACE, VK_BACK},  {SDLK_TAB, VK_TAB},         {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN}, {SDLK_LSHIFT, VK_SHIFT},    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},   {SDLK_RCTRL, VK_CONTROL},   {SDLK_LALT, VK_ALT},
    {SDLK_RALT, VK_ALT},        {SDLK_PAUSE, VK_PAUSE},     {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, VK_ESCAPE},   {SDLK_SPACE, VK_SPACE},     {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},        {SDLK_END, 35},         {SDLK_HOME, 36},
    {SDLK_LEFT, VK_LEFT},       {SDLK_UP, VK_UP},       {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},       {SDLK_INSERT, 45},      {SDLK_DELETE, 46},
}};
// clang-format on

// Even counts: the window system's double click comes on every second quick press.
bool IsDoubleClick(const SDL_MouseButtonEvent& button) { return button.clicks >= 2 && button.clicks % 2 == 0; }

// Mouse moves keep coming while a button is held outside the window.
void Capture(bool otherButtonHeld, bool on) {
  if (!otherButtonHeld) SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE);
}

// A tap or a click shorter than the game's pass still counts once: what is let go stays held
// until the game has seen it.
void PressOrLetGo(const KeyboardKey& key, bool down) {
  if (down) {
    InputKey(key, true);
  } else {
    InputKeyLetGoWhenSeen(key);
  }
}

// The second press of a double click is no press: the game sees one click.
void Button(const SDL_MouseButtonEvent& button, bool down) {
  if (down && IsDoubleClick(button)) return;
  if (button.button == SDL_BUTTON_LEFT) {
    if (down) {
      InputLeftButton(true);
    } else {
      InputLeftButtonLetGoWhenSeen();
    }
    Capture(Layer::MouseRight(), down);
  } else if (button.button == SDL_BUTTON_RIGHT) {
    InputRightButton(down);
    Capture(MouseLeft(), down);
  }
}

// SDL's scancodes number the keys by their USB usages, as positions do.
KeyboardKey KeyOf(const SDL_Keysym& key) {
  const auto scancode = static_cast<uint32_t>(key.scancode);
  return {scancode < KEY_POSITIONS ? scancode : 0, VirtualKeyOf(key.sym)};
}

}  // namespace

void TellKeyCharacters() {
  for (uint32_t position = 1; position < KEY_POSITIONS; ++position) {
    if (KeyCodeOf(position).empty()) continue;
    const SDL_Keycode key = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(position));
    // Keys that type a character have it for their key code; blanks and controls name no key.
    const bool types = (key & SDLK_SCANCODE_MASK) == 0 && key > ' ' && key != SDLK_DELETE;
    InputKeyCharacter(position, types ? SDL_GetKeyName(key) : "");
  }
}

uint32_t VirtualKeyOf(int32_t sdlKey) {
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return static_cast<uint32_t>(sdlKey - SDLK_a) + 'A';
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return static_cast<uint32_t>(sdlKey - SDLK_0) + '0';
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return static_cast<uint32_t>(sdlKey - SDLK_F1) + 112;
  for (const auto& [key, code] : NAMED_KEYS) {
    if (key == sdlKey) return code;
  }
  return 0;
}

bool TranslateEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      PressOrLetGo(KeyOf(event.key.keysym), event.type == SDL_KEYDOWN);
      return true;
    case SDL_KEYMAPCHANGED:
      TellKeyCharacters();
      return true;
    case SDL_MOUSEMOTION:
      // Picture points: left of or above the picture, on a bar or outside the window while the
      // mouse is captured, they are negative and wrap to 16 bits as the layer takes them.
      InputMouseMove(static_cast<uint16_t>(event.motion.x), static_cast<uint16_t>(event.motion.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      Button(event.button, event.type == SDL_MOUSEBUTTONDOWN);
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      Pads::Attach(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Pads::Detach(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Pads::Button(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      Pads::Axis(event.caxis.which, event.caxis.axis);
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        InputFocusLost();
      }
      // SDL tells where the pointer came in with a mouse move of its own, just after.
      if (event.window.event == SDL_WINDOWEVENT_ENTER) InputPointerEntered();
      if (event.window.event != SDL_WINDOWEVENT_CLOSE) return true;
      InputWindowClosed();
      return false;
    case SDL_QUIT:
      InputWindowClosed();
      return false;
    default:
      return true;
  }
}

}  // namespace Dovorud
