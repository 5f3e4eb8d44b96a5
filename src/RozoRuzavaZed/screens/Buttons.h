// Pictures that behave like buttons, and arrows that step a setting through 1..4.
#pragma once

#include <cstdint>
#include <span>

namespace RozoRuzavaZed {

// buttonBMP holds three pictures (up, hover, down) or four (picture, mask, hover, hover mask).
void CheckButton(int32_t buttonx1, int32_t buttony1, int32_t buttonx2, int32_t buttony2, bool& button_state,
                 bool& effect, std::span<const uint32_t> buttonBMP);
void ClickArrow(std::span<bool> change, int32_t start, int32_t& effect, std::span<const uint32_t> bitmap, int32_t x,
                int32_t y);

}  // namespace RozoRuzavaZed
