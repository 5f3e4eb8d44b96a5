// When the window thread may put the next frame on the display: at most once per refresh of
// the display, as no display shows more, and 60 times a second when its rate is unknown.
// Times are microseconds of a steady clock.
#pragma once

#include <cstdint>

namespace Dovorud {

class FramePacer {
 public:
  static constexpr int DEFAULT_REFRESH_HZ = 60;

  explicit FramePacer(int refreshHz)
      : interval(1'000'000 / static_cast<uint64_t>(refreshHz > 0 ? refreshHz : DEFAULT_REFRESH_HZ)) {}

  // Whole milliseconds to wait before a frame waiting at `now` may be shown; 0: at once.
  uint32_t WaitMs(uint64_t now) const {
    if (!shownAny || now >= lastShown + interval) return 0;
    return static_cast<uint32_t>((lastShown + interval - now + 999) / 1000);
  }

  void Shown(uint64_t now) {
    lastShown = now;
    shownAny = true;
  }

  uint64_t IntervalMicroseconds() const { return interval; }

 private:
  uint64_t interval;
  uint64_t lastShown = 0;
  bool shownAny = false;
};

}  // namespace Dovorud
