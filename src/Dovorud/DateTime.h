// A reading of the local clock, as the window layer's clock gives it.
#pragma once

#include <cstdint>

namespace Dovorud {

// The game uses minute, second and fractions (hundredths).
struct DateTime {
  uint32_t year = 0;
  uint32_t month = 0;
  uint32_t day = 0;
  uint32_t hour = 0;
  uint32_t minute = 0;
  uint32_t second = 0;
  uint32_t fractions = 0;
  int32_t zone = 0;
  bool SummerTimeFlag = false;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace Dovorud
