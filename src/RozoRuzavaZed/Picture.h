// The game's picture: every screen is drawn for this many pixels, and the window shows them
// scaled to its own size. The full-screen backdrops are pictures of this size too.
#pragma once

#include <cstdint>

namespace RozoRuzavaZed {

constexpr int32_t PICTURE_WIDTH = 700;
constexpr int32_t PICTURE_HEIGHT = 750;

}  // namespace RozoRuzavaZed
