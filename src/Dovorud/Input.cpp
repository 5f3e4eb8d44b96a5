// Held keys, the key-press queue and the mouse, written by the window thread and polled by
// the game thread.
#include <array>
#include <atomic>
#include <mutex>

#include "Dovorud/Platform.h"
#include "Layer.h"

namespace Dovorud {
namespace {

constexpr uint32_t KEY_COUNT = 256;

std::array<std::atomic<bool>, KEY_COUNT> held{};
std::atomic<bool> left{false};
std::atomic<bool> right{false};

// Guards the mouse position (both halves change together) and the key queue.
std::mutex guard;
uint32_t mouseX = 0;
uint32_t mouseY = 0;
std::array<uint32_t, KEY_QUEUE_CAPACITY> queued{};
uint32_t oldest = 0;
uint32_t queuedCount = 0;

}  // namespace

void InputKey(uint32_t virtualKey, bool down) {
  const uint32_t k = virtualKey % KEY_COUNT;
  held[k].store(down);
  if (!down) return;
  const std::lock_guard lock(guard);
  if (queuedCount == KEY_QUEUE_CAPACITY) {
    oldest = (oldest + 1) % KEY_QUEUE_CAPACITY;
    --queuedCount;
  }
  queued[(oldest + queuedCount) % KEY_QUEUE_CAPACITY] = k;
  ++queuedCount;
}

void InputMouseMove(uint32_t x16, uint32_t y16) {
  const std::lock_guard lock(guard);
  mouseX = x16 & 0xFFFF;
  mouseY = y16 & 0xFFFF;
}

void InputLeftButton(bool down) { left.store(down); }

void InputRightButton(bool down) { right.store(down); }

// The second press of a double click is no press of the left button: the game sees one click.
void InputDoubleClick() {}

bool KeyDown(uint32_t k) { return k < KEY_COUNT && held[k].load(); }

bool ReadKey(uint32_t& k) {
  const std::lock_guard lock(guard);
  if (queuedCount == 0) return false;
  k = queued[oldest];
  oldest = (oldest + 1) % KEY_QUEUE_CAPACITY;
  --queuedCount;
  return true;
}

void FlushKeys() {
  const std::lock_guard lock(guard);
  oldest = 0;
  queuedCount = 0;
}

void MousePos(int32_t& x, int32_t& y) {
  const std::lock_guard lock(guard);
  x = static_cast<int32_t>(mouseX);
  y = static_cast<int32_t>(mouseY);
}

bool MouseLeft() { return left.load(); }

bool Layer::MouseRight() { return right.load(); }

void Layer::ClearInput() {
  for (auto& key : held) key.store(false);
  left.store(false);
  right.store(false);
  FlushKeys();
  const std::lock_guard lock(guard);
  mouseX = 0;
  mouseY = 0;
}

}  // namespace Dovorud
