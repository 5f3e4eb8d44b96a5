// The game's icon for the desktop's menus: the cube as the game draws it, on a board tile.
#pragma once

#include <array>
#include <filesystem>

namespace Pictures {

// The sizes of the icon theme's folders, in pixels.
constexpr std::array<int, 6> kIconSizes = {16, 32, 48, 64, 128, 256};

// Writes hicolor/<n>x<n>/apps/zandoplex.png for every size and hicolor/scalable/apps/zandoplex.svg
// under `folder`, all from the same shapes.
bool WriteIcons(const std::filesystem::path& folder);

}  // namespace Pictures
