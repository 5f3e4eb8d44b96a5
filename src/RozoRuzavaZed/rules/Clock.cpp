#include "RozoRuzavaZed/rules/Clock.h"

namespace RozoRuzavaZed {

namespace {
constexpr int32_t kHundredsPerHour = 360000;
}

void TimeToHundreds(const DateTime& time, int32_t& hundreds) {
  hundreds = static_cast<int32_t>(time.minute * 6000 + time.second * 100 + time.fractions);
}

int32_t TimeDeltaHundreds(const DateTime& time1, const DateTime& time2) {
  int32_t h1 = 0;
  int32_t h2 = 0;
  TimeToHundreds(time1, h1);
  TimeToHundreds(time2, h2);
  return h2 >= h1 ? h2 - h1 : h2 + kHundredsPerHour - h1;
}

}  // namespace RozoRuzavaZed
