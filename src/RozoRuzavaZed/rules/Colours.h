// The 28-colour table: 4 shades x 7 hues, number = shade * 7 + hue.
#pragma once

#include <cstdint>

namespace RozoRuzavaZed {

// The seven base colours, the table's first shade, in table order (0x00BBGGRR).
constexpr uint32_t kYellow = 0x00FFFF;
constexpr uint32_t kCyan = 0xFFFF00;
constexpr uint32_t kBlue = 0xFF0044;
constexpr uint32_t kOrange = 0x007FFF;
constexpr uint32_t kPurple = 0xA800A8;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;

uint32_t CLRtoCARD(uint32_t clr);
uint32_t CARDtoCLR(uint32_t i);

}  // namespace RozoRuzavaZed
