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

}  // namespace RozoRuzavaZed
