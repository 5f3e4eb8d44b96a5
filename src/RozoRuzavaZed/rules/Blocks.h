// Four squares of a colour in that colour's shape lock as a block.
#pragma once

#include "RozoRuzavaZed/GameState.h"

namespace RozoRuzavaZed {

using Offset = Arr<int32_t, 1, 2>;  // (row, column) relative to a square

bool CheckRelPos(PosType pos, const Offset& i);
void LockRelPos(PosType pos, const Offset& i);
void UnlockRelPos(PosType pos, const Offset& i);
bool FindAndLockBlock(CubeRC cube);

}  // namespace RozoRuzavaZed
