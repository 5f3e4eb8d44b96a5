/*
 * Turns clock readings into hundredths within the hour and measures spans between two readings,
 * which ClockRanOut sets against gTimer.
 */
#include "RozoRuzavaZed/rules/Clock.h"

namespace RozoRuzavaZed {

void TimeToHundreds(const DateTime& time, int32_t& hundreds) {
  hundreds = static_cast<int32_t>(time.minute) * kHundredthsPerMinute +
             static_cast<int32_t>(time.second) * kHundredthsPerSecond + static_cast<int32_t>(time.fractions);
}

int32_t TimeDeltaHundreds(const DateTime& time1, const DateTime& time2) {
  int32_t h1 = 0;
  int32_t h2 = 0;
  TimeToHundreds(time1, h1);
  TimeToHundreds(time2, h2);
  // Past the hour, an hour is added: 59:59.00 to 0:01.00 gives 100 + 360000 - 359900 = 200.
  return h2 >= h1 ? h2 - h1 : h2 + kHundredthsPerHour - h1;
}

bool ClockRanOut() {
  return (gGameMode == MARATHON || gGameMode == RUSH) && gTimer <= TimeDeltaHundreds(gTime_start, gTime_now);
}

}  // namespace RozoRuzavaZed
