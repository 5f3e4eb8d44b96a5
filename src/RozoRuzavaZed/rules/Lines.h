// After each roll: colour, blocks, the colour queue and full lines.
#pragma once

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

void CheckClrAndLines(CubeRC& cube);
uint32_t CheckClrHist(CubeRC& cube_l);
void CheckLines(CubeRC cube);
void FindAndUnlockLines();
void ClearGameFldUnlocked();
void ClearGameFldAll();
int32_t LinesMade();
void FillColourHistRandom(Arr<uint32_t, 1, 7>& clrhist);
void PermArray(Arr<uint32_t, 1, 7>& arr, int32_t i, int32_t j);
void PermArray2(HighScoreTable& arr, int32_t i, int32_t j);

}  // namespace RozoRuzavaZed
