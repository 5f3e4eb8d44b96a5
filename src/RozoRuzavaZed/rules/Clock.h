// Clock readings as hundredths of a second within the hour.
#pragma once

#include <cstdint>

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

constexpr int32_t kHundredthsPerSecond = 100;
constexpr int32_t kHundredthsPerMinute = 60 * kHundredthsPerSecond;
constexpr int32_t kHundredthsPerHour = 60 * kHundredthsPerMinute;

void TimeToHundreds(const DateTime& time, int32_t& hundreds);
int32_t TimeDeltaHundreds(const DateTime& time1, const DateTime& time2);

// A marathon's or a rush's time is up at the clock's last reading (gTime_now): its display
// shows 0:00.00, so nothing may add time to it any more. The other modes never run out.
bool ClockRanOut();

}  // namespace RozoRuzavaZed
