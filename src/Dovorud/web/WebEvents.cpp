// The page's keys, mouse, touches and focus as the layer's input. The keys the game uses are
// kept from the page (no scrolling, no focus moving on), but not those held with Ctrl or Cmd,
// which are the browser's. A tap on the stage is a click at its point and a swipe an arrow key
// in its direction; the buttons the page shows on touch screens hold keys too.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Dovorud/Keys.h"
#include "Dovorud/Platform.h"
#include "WebEdge.h"

// clang-format off
EM_JS(void, page_toggle_fullscreen, (), {
  Module.zandoplexPage.toggleFullscreen();
});

// Asks the browser, where it tells, what the player's layout types on each key; the page calls
// zandoplex_layout_known once it knows.
EM_JS(void, page_read_layout, (), {
  Module.zandoplexPage.readLayout();
});

// What the layout types on the key of this code, as a code point; 0 where it does not say.
EM_JS(uint32_t, page_layout_character, (const char* code), {
  return Module.zandoplexPage.layoutCharacter(UTF8ToString(code));
});

// clang-format on

namespace Dovorud::Web {
namespace {

const char* const WINDOW = EMSCRIPTEN_EVENT_TARGET_WINDOW;
constexpr uint32_t F1 = 112;
constexpr uint32_t F12 = 123;
constexpr uint32_t F1_AT = 58;  // positions of F1 and F12
constexpr uint32_t F12_AT = 69;
constexpr unsigned short MAIN_BUTTON = 0;
constexpr unsigned short SECOND_BUTTON = 2;

KeyboardKey KeyOf(const EmscriptenKeyboardEvent& event) { return KeyboardKeyOf(event.key, event.code); }

// Alt+Enter toggles fullscreen, as on the desktop, and is nothing to the game.
bool TogglesFullscreen(const EmscriptenKeyboardEvent& event) {
  return event.altKey && KeyOf(event).virtualKey == VK_RETURN && !event.ctrlKey && !event.metaKey;
}

bool FunctionKey(const KeyboardKey& key) {
  return (key.virtualKey >= F1 && key.virtualKey <= F12) || (key.position >= F1_AT && key.position <= F12_AT);
}

// Keys held with Ctrl or Cmd, and the function keys, are the browser's.
bool ForTheGame(const EmscriptenKeyboardEvent& event, const KeyboardKey& key) {
  return (key.position != 0 || key.virtualKey != 0) && !event.ctrlKey && !event.metaKey && !FunctionKey(key);
}

// A key pressed alone types what its name is in the player's layout.
void NameKey(const EmscriptenKeyboardEvent& event, uint32_t position) {
  if (position == 0 || event.shiftKey || event.altKey || event.ctrlKey || event.metaKey) return;
  const std::string_view typed = CharacterTyped(event.key);
  if (!typed.empty()) InputKeyCharacter(position, typed);
}

// The same key of the keyboard: by its place, or by its virtual key where it has none.
bool SameKey(const KeyboardKey& a, const KeyboardKey& b) {
  return a.position != 0 ? a.position == b.position : b.position == 0 && a.virtualKey == b.virtualKey;
}

EM_BOOL KeyDown(int, const EmscriptenKeyboardEvent* event, void*) {
  if (TogglesFullscreen(*event)) {
    if (!event->repeat) page_toggle_fullscreen();
    return EM_TRUE;
  }
  const KeyboardKey key = KeyOf(*event);
  if (!ForTheGame(*event, key)) return EM_FALSE;
  NameKey(*event, key.position);
  std::vector<KeyboardKey>& held = ThePage().keysHeld;
  if (std::none_of(held.begin(), held.end(), [&key](const KeyboardKey& k) { return SameKey(k, key); })) {
    held.push_back(key);
  }
  PressKey(key);
  return EM_TRUE;
}

EM_BOOL KeyUp(int, const EmscriptenKeyboardEvent* event, void*) {
  const KeyboardKey key = KeyOf(*event);
  std::vector<KeyboardKey>& held = ThePage().keysHeld;
  const auto found = std::find_if(held.begin(), held.end(), [&key](const KeyboardKey& k) { return SameKey(k, key); });
  if (found == held.end()) return EM_FALSE;
  // As it went down: the layout may have changed meanwhile.
  const KeyboardKey down = *found;
  held.erase(found);
  ReleaseKey(down);
  return EM_TRUE;
}

EM_BOOL MouseMove(int, const EmscriptenMouseEvent* event, void*) {
  const Point point = PicturePoint(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
  // Left of or above the picture the window system's 16-bit positions wrap.
  InputMouseMove(static_cast<uint16_t>(point.x), static_cast<uint16_t>(point.y));
  return EM_FALSE;
}

EM_BOOL MouseEnter(int, const EmscriptenMouseEvent*, void*) {
  InputPointerEntered();
  return EM_FALSE;
}

EM_BOOL MouseDown(int, const EmscriptenMouseEvent* event, void*) {
  MouseMove(0, event, nullptr);
  if (event->button == MAIN_BUTTON) PressButton();
  if (event->button == SECOND_BUTTON) InputRightButton(true);
  return EM_TRUE;
}

// Heard from the whole page, so that a button let go beside the stage is let go.
EM_BOOL MouseUp(int, const EmscriptenMouseEvent* event, void*) {
  if (event->button == MAIN_BUTTON && ThePage().buttonHeld) ReleaseButton();
  if (event->button == SECOND_BUTTON) InputRightButton(false);
  return EM_FALSE;
}

const EmscriptenTouchPoint* Followed(const EmscriptenTouchEvent& event) {
  for (int n = 0; n < event.numTouches; ++n) {
    if (event.touches[n].isChanged && event.touches[n].identifier == ThePage().touch) return &event.touches[n];
  }
  return nullptr;
}

EM_BOOL TouchStart(int, const EmscriptenTouchEvent* event, void*) {
  Page& page = ThePage();
  for (int n = 0; page.touch < 0 && n < event->numTouches; ++n) {
    const EmscriptenTouchPoint& point = event->touches[n];
    if (!point.isChanged) continue;
    page.touch = static_cast<int32_t>(point.identifier);
    page.touchX = static_cast<double>(point.clientX);
    page.touchY = static_cast<double>(point.clientY);
  }
  // No mouse events made up from the touch, and no scrolling.
  return EM_TRUE;
}

EM_BOOL TouchEnd(int, const EmscriptenTouchEvent* event, void*) {
  Page& page = ThePage();
  const EmscriptenTouchPoint* point = Followed(*event);
  if (point == nullptr) return EM_TRUE;
  page.touch = -1;
  const auto x = static_cast<double>(point->clientX);
  const auto y = static_cast<double>(point->clientY);
  const Gesture gesture = ReadGesture(page.touchX, page.touchY, x, y);
  if (gesture != Gesture::TAP) {
    const KeyboardKey arrow{.virtualKey = ArrowOf(gesture)};
    PressKey(arrow);
    ReleaseKey(arrow);
    return EM_TRUE;
  }
  const Point at = PicturePoint(x, y);
  InputMouseMove(static_cast<uint16_t>(at.x), static_cast<uint16_t>(at.y));
  PressButton();
  ReleaseButton();
  return EM_TRUE;
}

EM_BOOL TouchCancel(int, const EmscriptenTouchEvent* event, void*) {
  if (Followed(*event) != nullptr) ThePage().touch = -1;
  return EM_TRUE;
}

EM_BOOL Blur(int, const EmscriptenFocusEvent*, void*) {
  LoseFocus();
  return EM_FALSE;
}

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (event->hidden) LoseFocus();
  return EM_FALSE;
}

// Registers every handler, or with `on` false takes every one away.
void Handlers(bool on) {
  auto* const self = on ? &ThePage() : nullptr;
  emscripten_set_keydown_callback(WINDOW, self, true, on ? KeyDown : nullptr);
  emscripten_set_keyup_callback(WINDOW, self, true, on ? KeyUp : nullptr);
  emscripten_set_mousemove_callback(WINDOW, self, true, on ? MouseMove : nullptr);
  emscripten_set_mouseup_callback(WINDOW, self, true, on ? MouseUp : nullptr);
  emscripten_set_mousedown_callback(STAGE, self, true, on ? MouseDown : nullptr);
  emscripten_set_mouseenter_callback(STAGE, self, true, on ? MouseEnter : nullptr);
  emscripten_set_touchstart_callback(STAGE, self, true, on ? TouchStart : nullptr);
  emscripten_set_touchend_callback(STAGE, self, true, on ? TouchEnd : nullptr);
  emscripten_set_touchcancel_callback(STAGE, self, true, on ? TouchCancel : nullptr);
  emscripten_set_blur_callback(WINDOW, self, true, on ? Blur : nullptr);
  emscripten_set_visibilitychange_callback(self, true, on ? VisibilityChanged : nullptr);
}

}  // namespace

Page& ThePage() {
  static Page page;
  return page;
}

Point PicturePoint(double clientX, double clientY) {
  const Page& page = ThePage();
  return ToPicture(page.fit,
                   {static_cast<int32_t>(clientX - page.stageLeft), static_cast<int32_t>(clientY - page.stageTop)});
}

void PressKey(KeyboardKey key) { InputKey(key, true); }

void ReleaseKey(KeyboardKey key) { InputKeyLetGoWhenSeen(key); }

void PressButton() {
  ThePage().buttonHeld = true;
  InputLeftButton(true);
}

void ReleaseButton() {
  ThePage().buttonHeld = false;
  InputLeftButtonLetGoWhenSeen();
}

void LoseFocus() {
  Page& page = ThePage();
  for (const KeyboardKey& key : std::exchange(page.keysHeld, {})) ReleaseKey(key);
  if (page.buttonHeld) ReleaseButton();
  page.touch = -1;
  InputFocusLost();
}

void Listen() {
  Handlers(true);
  page_read_layout();
}

void StopListening() { Handlers(false); }

}  // namespace Dovorud::Web

// The buttons the page shows on touch screens: Pause, Back and OK hold P, Esc and Enter.
extern "C" {
EMSCRIPTEN_KEEPALIVE void zandoplex_press_key(uint32_t key) { Dovorud::Web::PressKey({.virtualKey = key}); }
EMSCRIPTEN_KEEPALIVE void zandoplex_release_key(uint32_t key) { Dovorud::Web::ReleaseKey({.virtualKey = key}); }
// The page has read the player's layout: every key the game knows is named by it.
EMSCRIPTEN_KEEPALIVE void zandoplex_layout_known() {
  for (uint32_t position = 1; position < Dovorud::KEY_POSITIONS; ++position) {
    const std::string_view code = Dovorud::KeyCodeOf(position);
    if (code.empty()) continue;
    const std::string text(code);
    const std::string typed = Dovorud::Web::Utf8Of(page_layout_character(text.c_str()));
    if (!Dovorud::Web::CharacterTyped(typed).empty()) Dovorud::InputKeyCharacter(position, typed);
  }
}
// For the page's tests: presses let go that the game has yet to see.
EMSCRIPTEN_KEEPALIVE uint32_t zandoplex_presses_waiting() { return Dovorud::InputWaitingToBeSeen(); }
}
