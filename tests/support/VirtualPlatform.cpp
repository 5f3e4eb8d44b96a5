/*
 * Keeps virtual time as start plus elapsed milliseconds and moves it only in Wait. Wait runs
 * scheduled actions from a time-ordered multimap, then the every-wait callbacks. Input helpers
 * call Dovorud's input functions at once, so At and Tap only wrap them in scheduled actions.
 * Window calls just record the caption and count presented frames.
 */
#include "support/VirtualPlatform.h"

#include <chrono>
#include <string>

namespace {

// 3 × 3,600,000 ms = 10,800,000 ms.
constexpr uint64_t THREE_HOURS_MS = 3 * 60 * 60 * 1000;

// Calendar arithmetic in whole days on the proleptic Gregorian calendar.
std::chrono::sys_days DayOf(const Dovorud::DateTime& time) {
  return std::chrono::year_month_day{std::chrono::year{static_cast<int>(time.year)}, std::chrono::month{time.month},
                                     std::chrono::day{time.day}};
}

}  // namespace

VirtualPlatform::VirtualPlatform(Dovorud::DateTime startTime) : start(startTime), timeLimit(THREE_HOURS_MS) {
  Dovorud::InstallPlatform(*this);
}

VirtualPlatform::~VirtualPlatform() {
  Dovorud::UninstallPlatform(*this);
  Dovorud::ResetLayer();
}

Dovorud::DateTime VirtualPlatform::DefaultStart() {
  Dovorud::DateTime time;
  time.year = 2026;
  time.month = 12;
  time.day = 12;
  time.hour = 10;
  return time;
}

Dovorud::DateTime VirtualPlatform::Now() {
  using namespace std::chrono;
  // Hundredths become milliseconds (fractions × 10), and elapsed is added on top.
  const milliseconds sinceStartOfDay = hours{start.hour} + minutes{start.minute} + seconds{start.second} +
                                       milliseconds{start.fractions * 10} + milliseconds{elapsed};
  const sys_time<milliseconds> moment = DayOf(start) + sinceStartOfDay;
  // Flooring to whole days carries a time past midnight into the date: 23:59:59.99 plus 20 ms
  // gives the next day at 00:00:00.01.
  const sys_days day = floor<days>(moment);
  const year_month_day date{day};
  const hh_mm_ss clock{moment - day};
  // Fields not set below keep start's values.
  Dovorud::DateTime time = start;
  time.year = static_cast<uint32_t>(static_cast<int>(date.year()));
  time.month = static_cast<uint32_t>(date.month());
  time.day = static_cast<uint32_t>(date.day());
  time.hour = static_cast<uint32_t>(clock.hours().count());
  time.minute = static_cast<uint32_t>(clock.minutes().count());
  time.second = static_cast<uint32_t>(clock.seconds().count());
  // Back to hundredths, truncating: 10 ms past the second gives 1.
  time.fractions = static_cast<uint32_t>(clock.subseconds().count() / 10);
  return time;
}

void VirtualPlatform::Wait(uint32_t ms) {
  const uint64_t target = elapsed + ms;
  // Actions may add actions; each one runs with the clock at its own time.
  while (!actions.empty() && actions.begin()->first <= target) {
    const auto next = actions.begin();
    // max keeps the clock from going back: an action scheduled in the past runs at the current
    // time.
    elapsed = std::max(elapsed, next->first);
    const std::function<void()> action = std::move(next->second);
    // The action is taken out of the map before it runs, so one that schedules more leaves no
    // dangling iterator. New actions due by target still run in this same Wait.
    actions.erase(next);
    action();
  }
  // The clock ends at target even when no action was due.
  elapsed = target;
  // The callbacks see the clock at target.
  for (const auto& action : everyWait) action();
  // Checked only after the whole step, so the Wait that crosses the limit still runs its actions
  // and callbacks. Reaching the limit exactly does not throw. With the limit at 10,800,000 and
  // elapsed at 10,799,990, Wait(20) throws.
  if (elapsed > timeLimit) {
    throw VirtualTimeLimitExceeded("virtual time ran past " + std::to_string(timeLimit) + " ms");
  }
}

// The size arguments are left as given.
bool VirtualPlatform::OpenWindow(const char* caption, uint32_t&, uint32_t&) {
  title = caption;
  return true;
}

void VirtualPlatform::CloseWindow() {}

void VirtualPlatform::Present() { ++frames; }

void VirtualPlatform::At(uint64_t ms, std::function<void()> action) { actions.emplace(ms, std::move(action)); }

void VirtualPlatform::OnEveryWait(std::function<void()> action) { everyWait.push_back(std::move(action)); }

// Only the virtual key is set; the other KeyboardKey fields keep their defaults.
void VirtualPlatform::Hold(uint32_t vk) { Hold(Dovorud::KeyboardKey{.virtualKey = vk}); }

void VirtualPlatform::Release(uint32_t vk) { Release(Dovorud::KeyboardKey{.virtualKey = vk}); }

void VirtualPlatform::Hold(Dovorud::KeyboardKey key) { Dovorud::InputKey(key, true); }

void VirtualPlatform::Release(Dovorud::KeyboardKey key) { Dovorud::InputKey(key, false); }

void VirtualPlatform::Tap(uint64_t ms, uint32_t vk) { Tap(ms, Dovorud::KeyboardKey{.virtualKey = vk}); }

void VirtualPlatform::Tap(uint64_t ms, Dovorud::KeyboardKey key) {
  At(ms, [this, key] { Hold(key); });
  // The release comes 50 ms later, so the key stays down across the waits in between.
  At(ms + 50, [this, key] { Release(key); });
}

void VirtualPlatform::LoseFocus() { Dovorud::InputFocusLost(); }

void VirtualPlatform::MoveMouse(int32_t x, int32_t y) {
  // The cast wraps negatives: -1 becomes 65535.
  Dovorud::InputMouseMove(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
}

void VirtualPlatform::Left(bool down) { Dovorud::InputLeftButton(down); }

uint64_t VirtualPlatform::Elapsed() const { return elapsed; }

uint64_t VirtualPlatform::Frames() const { return frames; }

void VirtualPlatform::FileSaved(const char* file) { saved.emplace_back(file); }

const std::vector<std::string>& VirtualPlatform::Saved() const { return saved; }

std::string VirtualPlatform::Title() const { return title; }

void VirtualPlatform::SetTimeLimit(uint64_t ms) { timeLimit = ms; }

bool VirtualPlatform::SaveBufferBmp(const std::string& path) const { return Dovorud::SaveBuffer(path.c_str()); }
