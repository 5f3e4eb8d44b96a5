// The 28-colour table: 4 shades x 7 hues, number = shade * 7 + hue.
#pragma once

#include <cstdint>

namespace RozoRuzavaZed {

uint32_t CLRtoCARD(uint32_t clr);
uint32_t CARDtoCLR(uint32_t i);

}  // namespace RozoRuzavaZed
