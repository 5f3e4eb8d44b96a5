// Held keys, the key-press queue, the mouse, and the news of a moved pointer and a lost focus,
// written by the window thread and polled by the game thread.
#include <array>
#include <atomic>
#include <mutex>

#include "Dovorud/Platform.h"
#include "Layer.h"

namespace Dovorud {
namespace {

constexpr uint32_t KEY_COUNT = 256;

// Read without a lock: a key is held while the keyboard or any pad holds it.
std::array<std::atomic<bool>, KEY_COUNT> held{};
// Let go by the keyboard before the game found it held: it is let go at the game's next look.
std::array<std::atomic<bool>, KEY_COUNT> letGoWhenSeen{};
std::atomic<bool> left{false};
std::atomic<bool> right{false};
std::atomic<bool> focusLost{false};
std::atomic<bool> mouseMoved{false};

struct Press {
  uint32_t key = 0;
  bool repeat = false;  // the keyboard's auto-repeat of a key still held
};

// Guards who holds each key, the mouse position (both halves change together) and the queue.
std::mutex guard;
std::array<bool, KEY_COUNT> byKeyboard{};
std::array<uint32_t, KEY_COUNT> byPads{};  // how many pads hold the key
// Held when the queue was flushed: its repeats belong to a press already thrown away.
std::array<bool, KEY_COUNT> flushedWhileHeld{};
// Found held by the game since the keyboard's last press of it.
std::array<bool, KEY_COUNT> seen{};
bool leftSeen = false;
bool leftLetGoWhenSeen = false;
uint32_t mouseX = 0;
uint32_t mouseY = 0;
bool pointerEntered = false;  // the next position is where the pointer came in
std::array<Press, KEY_QUEUE_CAPACITY> queued{};
uint32_t oldest = 0;
uint32_t queuedCount = 0;

// Caller holds guard.
void Queue(const Press& press) {
  if (queuedCount == KEY_QUEUE_CAPACITY) {
    oldest = (oldest + 1) % KEY_QUEUE_CAPACITY;
    --queuedCount;
  }
  queued[(oldest + queuedCount) % KEY_QUEUE_CAPACITY] = press;
  ++queuedCount;
}

// A repeat stands for the key still being held; once it is let go, its waiting repeats would
// only carry the key on past the player's intent. Caller holds guard.
void DropRepeats(uint32_t k) {
  uint32_t kept = 0;
  for (uint32_t n = 0; n < queuedCount; ++n) {
    const Press press = queued[(oldest + n) % KEY_QUEUE_CAPACITY];
    if (press.key == k && press.repeat) continue;
    queued[(oldest + kept) % KEY_QUEUE_CAPACITY] = press;
    ++kept;
  }
  queuedCount = kept;
}

// Caller holds guard.
void Publish(uint32_t k) {
  const bool now = byKeyboard[k] || byPads[k] > 0;
  held[k].store(now);
  if (now) return;
  DropRepeats(k);
  flushedWhileHeld[k] = false;
}

// Caller holds guard.
void KeyboardKey(uint32_t k, bool down) {
  letGoWhenSeen[k].store(false);
  if (down) {
    const bool repeat = byKeyboard[k];
    byKeyboard[k] = true;
    if (!repeat) seen[k] = false;
    if (!repeat || !flushedWhileHeld[k]) Queue({k, repeat});
  } else {
    byKeyboard[k] = false;
  }
  Publish(k);
}

bool IsModifier(uint32_t k) { return k == VK_SHIFT || k == VK_CONTROL || k == VK_ALT; }

// The game has looked at the key and found it held. Caller holds guard.
void Seen(uint32_t k) {
  seen[k] = true;
  if (letGoWhenSeen[k].load()) KeyboardKey(k, false);
}

}  // namespace

void InputKey(uint32_t virtualKey, bool down) {
  const std::lock_guard lock(guard);
  KeyboardKey(virtualKey % KEY_COUNT, down);
}

void InputKeyLetGoWhenSeen(uint32_t virtualKey) {
  const uint32_t k = virtualKey % KEY_COUNT;
  const std::lock_guard lock(guard);
  if (!byKeyboard[k]) return;
  // A modifier only ever counts together with a key pressed while it is held: one let go
  // before that key came is not held for it.
  if (seen[k] || IsModifier(k)) {
    KeyboardKey(k, false);
  } else {
    letGoWhenSeen[k].store(true);
  }
}

void InputPadKey(uint32_t virtualKey, bool down) {
  const uint32_t k = virtualKey % KEY_COUNT;
  const std::lock_guard lock(guard);
  if (down) {
    ++byPads[k];
    Queue({k, false});
  } else if (byPads[k] > 0) {
    --byPads[k];
  }
  Publish(k);
}

void InputMouseMove(uint32_t x16, uint32_t y16) {
  const std::lock_guard lock(guard);
  const uint32_t x = x16 & 0xFFFF;
  const uint32_t y = y16 & 0xFFFF;
  if (!pointerEntered && (x != mouseX || y != mouseY)) mouseMoved.store(true);
  pointerEntered = false;
  mouseX = x;
  mouseY = y;
}

void InputPointerEntered() {
  const std::lock_guard lock(guard);
  pointerEntered = true;
}

void InputLeftButton(bool down) {
  const std::lock_guard lock(guard);
  leftLetGoWhenSeen = false;
  if (down && !left.load()) leftSeen = false;
  left.store(down);
}

void InputLeftButtonLetGoWhenSeen() {
  const std::lock_guard lock(guard);
  if (!left.load()) return;
  if (leftSeen) {
    left.store(false);
  } else {
    leftLetGoWhenSeen = true;
  }
}

uint32_t InputWaitingToBeSeen() {
  const std::lock_guard lock(guard);
  uint32_t waiting = leftLetGoWhenSeen ? 1U : 0U;
  for (const auto& key : letGoWhenSeen) waiting += key.load() ? 1U : 0U;
  return waiting;
}

void InputRightButton(bool down) { right.store(down); }

void InputFocusLost() { focusLost.store(true); }

bool KeyDown(uint32_t k) {
  if (k >= KEY_COUNT || !held[k].load()) return false;
  const std::lock_guard lock(guard);
  if (byKeyboard[k]) Seen(k);
  return true;
}

bool ReadKey(uint32_t& k) {
  const std::lock_guard lock(guard);
  if (queuedCount == 0) return false;
  k = queued[oldest].key;
  oldest = (oldest + 1) % KEY_QUEUE_CAPACITY;
  --queuedCount;
  if (byKeyboard[k]) Seen(k);
  return true;
}

void FlushKeys() {
  const std::lock_guard lock(guard);
  oldest = 0;
  queuedCount = 0;
  for (uint32_t k = 0; k < KEY_COUNT; ++k) {
    // The game looks away from what was pressed before: a tap it has not seen is over.
    if (letGoWhenSeen[k].load()) KeyboardKey(k, false);
    flushedWhileHeld[k] = byKeyboard[k];
  }
}

bool FocusLost() { return focusLost.exchange(false); }

void MousePos(int32_t& x, int32_t& y) {
  const std::lock_guard lock(guard);
  x = static_cast<int32_t>(mouseX);
  y = static_cast<int32_t>(mouseY);
}

bool MouseMoved() { return mouseMoved.exchange(false); }

bool MouseLeft() {
  if (!left.load()) return false;
  const std::lock_guard lock(guard);
  leftSeen = true;
  if (leftLetGoWhenSeen) {
    leftLetGoWhenSeen = false;
    left.store(false);
  }
  return true;
}

bool Layer::MouseRight() { return right.load(); }

void Layer::ClearInput() {
  left.store(false);
  right.store(false);
  focusLost.store(false);
  mouseMoved.store(false);
  const std::lock_guard lock(guard);
  for (auto& key : held) key.store(false);
  for (auto& key : letGoWhenSeen) key.store(false);
  seen = {};
  leftSeen = false;
  leftLetGoWhenSeen = false;
  byKeyboard = {};
  byPads = {};
  flushedWhileHeld = {};
  oldest = 0;
  queuedCount = 0;
  mouseX = 0;
  mouseY = 0;
  pointerEntered = false;
}

}  // namespace Dovorud
