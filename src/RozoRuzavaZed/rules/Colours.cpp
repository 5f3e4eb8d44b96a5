#include "RozoRuzavaZed/rules/Colours.h"

#include <array>

#include "RozoRuzavaZed/rules/Diagnostics.h"

namespace RozoRuzavaZed {

namespace {

// Shade by shade: base, light, darker, darkest; within a shade yellow, cyan, blue, orange,
// purple, red, green.
// clang-format off
constexpr std::array<uint32_t, 28> kColourTable = {
    kYellow,  kCyan,    kBlue,    kOrange,  kPurple,  kRed,     kGreen,
    0x99FFFF, 0xFFFF99, 0xFF8CAB, 0x99DDFF, 0xFF99FF, 0x9999FF, 0x99FF99,
    0x00D8D8, 0xD8D800, 0xC90036, 0x0090D8, 0x800080, 0x0000D8, 0x00D800,
    0x007878, 0x787800, 0x780022, 0x005078, 0x400040, 0x000078, 0x007800,
};
// clang-format on

}  // namespace

uint32_t CLRtoCARD(uint32_t clr) {
  for (uint32_t i = 0; i < kColourTable.size(); ++i) {
    if (kColourTable[i] == clr) {
      return i;
    }
  }
  // A colour outside the table: answer the first entry rather than read past the table.
  ReportInvalidCase("CLRtoCARD", clr);
  return 0;
}

uint32_t CARDtoCLR(uint32_t i) {
  if (i >= kColourTable.size()) {
    ReportInvalidCase("CARDtoCLR", i);
    return kColourTable[0];
  }
  return kColourTable[i];
}

}  // namespace RozoRuzavaZed
