// Held keys (the keyboard's by their positions), the key-press queue, the mouse, and the news of a
// moved pointer and a lost focus, written by the window thread and polled by the game thread.
#include <array>
#include <atomic>
#include <mutex>

#include "Dovorud/Keys.h"
#include "Dovorud/Platform.h"
#include "Layer.h"

namespace Dovorud {
namespace {

constexpr uint32_t KEY_COUNT = 256;  // virtual keys
// Each key of the keyboard is followed in a slot of its own: its position, or for a key without
// one, KEY_COUNT and its virtual key.
constexpr uint32_t SLOT_COUNT = KEY_POSITIONS + KEY_COUNT;
constexpr uint32_t NO_SLOT = SLOT_COUNT;  // a game pad's press

std::atomic<bool> left{false};
std::atomic<bool> right{false};
std::atomic<bool> focusLost{false};
std::atomic<bool> mouseMoved{false};

struct Press {
  uint32_t slot = NO_SLOT;
  uint32_t key = 0;
  bool repeat = false;  // the keyboard's auto-repeat of a key still held
};

struct Slot {
  bool held = false;
  uint32_t key = 0;  // what the layout made of it as it went down
  // Found held by the game since it went down.
  bool seen = false;
  // Let go before the game found it held: it is let go at the game's next look.
  bool letGoWhenSeen = false;
  // Held when the queue was flushed: its repeats belong to a press already thrown away.
  bool flushedWhileHeld = false;
};

// Guards every key, the mouse position (both halves change together) and the queue.
std::mutex guard;
std::array<Slot, SLOT_COUNT> keyboard{};
uint32_t keyboardHeld = 0;                 // slots held
std::array<uint32_t, KEY_COUNT> byPads{};  // how many pads hold each virtual key
bool leftSeen = false;
bool leftLetGoWhenSeen = false;
uint32_t mouseX = 0;
uint32_t mouseY = 0;
bool pointerEntered = false;  // the next position is where the pointer came in
std::array<Press, KEY_QUEUE_CAPACITY> queued{};
uint32_t oldest = 0;
uint32_t queuedCount = 0;

uint32_t SlotOf(const KeyboardKey& key) {
  if (key.position > 0 && key.position < KEY_POSITIONS) return key.position;
  if (key.virtualKey > 0 && key.virtualKey < KEY_COUNT) return KEY_POSITIONS + key.virtualKey;
  return NO_SLOT;
}

uint32_t PositionOf(uint32_t slot) { return slot < KEY_POSITIONS ? slot : 0; }

// Caller holds guard.
void Queue(const Press& press) {
  if (queuedCount == KEY_QUEUE_CAPACITY) {
    oldest = (oldest + 1) % KEY_QUEUE_CAPACITY;
    --queuedCount;
  }
  queued[(oldest + queuedCount) % KEY_QUEUE_CAPACITY] = press;
  ++queuedCount;
}

// Caller holds guard, with a press waiting.
Press Dequeue() {
  const Press press = queued[oldest];
  oldest = (oldest + 1) % KEY_QUEUE_CAPACITY;
  --queuedCount;
  return press;
}

// A repeat stands for the key still being held; once it is let go, its waiting repeats would
// only carry the key on past the player's intent. Caller holds guard.
void DropRepeats(uint32_t slot) {
  uint32_t kept = 0;
  for (uint32_t n = 0; n < queuedCount; ++n) {
    const Press press = queued[(oldest + n) % KEY_QUEUE_CAPACITY];
    if (press.slot == slot && press.repeat) continue;
    queued[(oldest + kept) % KEY_QUEUE_CAPACITY] = press;
    ++kept;
  }
  queuedCount = kept;
}

// Caller holds guard.
void SetKey(uint32_t slot, uint32_t key, bool down) {
  Slot& s = keyboard[slot];
  s.letGoWhenSeen = false;
  if (down) {
    const bool repeat = s.held;
    if (!repeat) {
      s = {.held = true, .key = key};
      ++keyboardHeld;
    }
    if (!repeat || !s.flushedWhileHeld) Queue({slot, s.key, repeat});
  } else if (s.held) {
    s.held = false;
    s.flushedWhileHeld = false;
    --keyboardHeld;
    DropRepeats(slot);
  }
}

bool IsModifier(uint32_t k) { return k == VK_SHIFT || k == VK_CONTROL || k == VK_ALT; }

// The game has looked at the key and found it held. Caller holds guard.
void Seen(uint32_t slot) {
  Slot& s = keyboard[slot];
  s.seen = true;
  if (s.letGoWhenSeen) SetKey(slot, s.key, false);
}

// A press the game has taken from the queue: its key, still held, has been seen.
void Taken(const Press& press) {
  if (press.slot != NO_SLOT && keyboard[press.slot].held) Seen(press.slot);
}

// Whether the held key in the slot answers KeyDown(k): a key without a position answers for its
// virtual key; the key chosen for k answers for k; with none chosen, any key the layout made k
// of, unless it is chosen for another. `at` is the position chosen for k.
bool Answers(uint32_t slot, uint32_t k, uint32_t at) {
  if (slot >= KEY_POSITIONS) return slot - KEY_POSITIONS == k;
  if (at != 0) return slot == at;
  return keyboard[slot].key == k && !Layer::PositionChosen(slot);
}

}  // namespace

void InputKey(KeyboardKey key, bool down) {
  const uint32_t slot = SlotOf(key);
  if (slot == NO_SLOT) return;
  const std::lock_guard lock(guard);
  SetKey(slot, key.virtualKey, down);
}

void InputKeyLetGoWhenSeen(KeyboardKey key) {
  const uint32_t slot = SlotOf(key);
  if (slot == NO_SLOT) return;
  const std::lock_guard lock(guard);
  Slot& s = keyboard[slot];
  if (!s.held) return;
  // A modifier only ever counts together with a key pressed while it is held: one let go
  // before that key came is not held for it.
  if (s.seen || IsModifier(s.key)) {
    SetKey(slot, s.key, false);
  } else {
    s.letGoWhenSeen = true;
  }
}

void InputPadKey(uint32_t virtualKey, bool down) {
  if (virtualKey >= KEY_COUNT) return;
  const std::lock_guard lock(guard);
  if (down) {
    ++byPads[virtualKey];
    Queue({NO_SLOT, virtualKey, false});
  } else if (byPads[virtualKey] > 0) {
    --byPads[virtualKey];
  }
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
  for (const Slot& s : keyboard) waiting += s.letGoWhenSeen ? 1U : 0U;
  return waiting;
}

void InputRightButton(bool down) { right.store(down); }

void InputFocusLost() { focusLost.store(true); }

bool Layer::LiveKeyDown(uint32_t k) {
  if (k == 0 || k >= KEY_COUNT) return false;
  const uint32_t at = ChosenKey(k);
  const std::lock_guard lock(guard);
  bool down = byPads[k] > 0;
  for (uint32_t slot = 0; keyboardHeld > 0 && slot < SLOT_COUNT; ++slot) {
    if (!keyboard[slot].held || !Answers(slot, k, at)) continue;
    Seen(slot);
    down = true;
  }
  return down;
}

bool Layer::LiveReadKey(uint32_t& k) {
  const std::lock_guard lock(guard);
  while (queuedCount > 0) {
    const Press press = Dequeue();
    Taken(press);
    if (press.key == 0) continue;
    k = press.key;
    return true;
  }
  return false;
}

bool ReadKeyPress(KeyPress& press) {
  const std::lock_guard lock(guard);
  if (queuedCount == 0) return false;
  const Press taken = Dequeue();
  Taken(taken);
  press = {taken.key, taken.slot == NO_SLOT ? 0 : PositionOf(taken.slot)};
  return true;
}

void Layer::LiveFlushKeys() {
  const std::lock_guard lock(guard);
  oldest = 0;
  queuedCount = 0;
  for (uint32_t slot = 0; slot < SLOT_COUNT; ++slot) {
    Slot& s = keyboard[slot];
    // The game looks away from what was pressed before: a tap it has not seen is over.
    if (s.letGoWhenSeen) SetKey(slot, s.key, false);
    s.flushedWhileHeld = s.held;
  }
}

bool Layer::LiveFocusLost() { return focusLost.exchange(false); }

void Layer::LiveMousePos(int32_t& x, int32_t& y) {
  const std::lock_guard lock(guard);
  x = static_cast<int32_t>(mouseX);
  y = static_cast<int32_t>(mouseY);
}

bool Layer::LiveMouseMoved() { return mouseMoved.exchange(false); }

bool Layer::LiveMouseLeft() {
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
  keyboard = {};
  keyboardHeld = 0;
  byPads = {};
  leftSeen = false;
  leftLetGoWhenSeen = false;
  oldest = 0;
  queuedCount = 0;
  mouseX = 0;
  mouseY = 0;
  pointerEntered = false;
}

}  // namespace Dovorud
