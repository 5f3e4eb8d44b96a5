// The game's number rules: single-precision reals, and conversion to an integer that rounds
// to the nearest with halves to even.
#pragma once

#include <cmath>
#include <cstdint>

namespace RozoRuzavaZed {

inline int32_t NearestInt(double value) { return static_cast<int32_t>(std::lrint(value)); }

// base^exponent for the level factors and the speed of a block, in single precision.
inline float RealPower(float base, float exponent) { return std::pow(base, exponent); }

}  // namespace RozoRuzavaZed
