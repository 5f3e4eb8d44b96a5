// The clock, the waits and the installed platform.
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

#include "Dovorud/Platform.h"
#include "Layer.h"

namespace Dovorud {
namespace {

// Before the game installs its platform: real time, and no window to be had.
class BuiltInPlatform : public Platform {
 public:
  // Reads the machine's own local clock, so before any platform is installed the game sees real
  // time.
  DateTime Now() override { return LocalNow(); }
  void Wait(uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  // Refuses every window: returns false and leaves the width and height as they were.
  bool OpenWindow(const char*, uint32_t&, uint32_t&) override { return false; }
  void CloseWindow() override {}
  void Present() override {}
};

BuiltInPlatform builtIn;
// Starts at builtIn, so CurrentPlatform always has a platform to return; the pointer is atomic, so
// a store and a load on different threads do not race.
std::atomic<Platform*> installed{&builtIn};

}  // namespace

void InstallPlatform(Platform& platform) { installed.store(&platform); }

void UninstallPlatform(Platform& platform) {
  // Uninstalls only the platform now installed; a platform that has already been replaced is left
  // alone.
  if (installed.load() != &platform) return;
  // Forgets the window while the platform is still the installed one, then sends calls back to
  // builtIn.
  Layer::ForgetWindowOf(platform);
  installed.store(&builtIn);
}

Platform& Layer::CurrentPlatform() { return *installed.load(); }

DateTime LocalNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Milliseconds within the second, 0 to 999, taken from the same reading as seconds; 987 ms
  // becomes 98 hundredths in fractions.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  DateTime time;
  time.year = static_cast<uint32_t>(local.tm_year + 1900);
  time.month = static_cast<uint32_t>(local.tm_mon + 1);
  time.day = static_cast<uint32_t>(local.tm_mday);
  time.hour = static_cast<uint32_t>(local.tm_hour);
  time.minute = static_cast<uint32_t>(local.tm_min);
  // A leap second can give tm_sec 60; it is held at 59, which HundredthsOf accepts.
  time.second = static_cast<uint32_t>(std::min(local.tm_sec, 59));
  time.fractions = static_cast<uint32_t>(ms / 10);
  // Minutes west of Greenwich, the way the game's clock record counts its zone.
  time.zone = static_cast<int32_t>(-local.tm_gmtoff / 60);
  // A negative tm_isdst means unknown and counts as not summer.
  time.SummerTimeFlag = local.tm_isdst > 0;
  return time;
}

void FileSaved(const char* file) { Layer::CurrentPlatform().FileSaved(file); }

void Layer::LiveWait(uint32_t ms) {
  // Checked before and after the wait, so a close that comes during a long wait is seen as soon as
  // the wait returns.
  Layer::EndIfPlayerClosed();
  Layer::CurrentPlatform().Wait(ms);
  Layer::EndIfPlayerClosed();
}

}  // namespace Dovorud
