// The "settings" file and the options screen.
#pragma once

namespace RozoRuzavaZed {

void RdSettings();
void WrSettings();
void LoopOptions();

}  // namespace RozoRuzavaZed
