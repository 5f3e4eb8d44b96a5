// Loading every picture, sound and song into the asset tables, in their fixed order.
#pragma once

namespace RozoRuzavaZed {

void LoadBitmapsCube();
void LoadSoundsCube();
void LoadSongsCube();

}  // namespace RozoRuzavaZed
