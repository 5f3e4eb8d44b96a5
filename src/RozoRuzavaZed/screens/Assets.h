// Loading every picture, sound and song into the asset tables, in their fixed order.
#pragma once

#include <filesystem>

namespace RozoRuzavaZed {

// The folder that holds "bitmaps" and "sound"; until it is set, the working folder.
void SetAssetFolder(std::filesystem::path folder);

void LoadBitmapsCube();
void LoadSoundsCube();
void LoadSongsCube();

}  // namespace RozoRuzavaZed
