#pragma once
// The "Save..." command of both population windows.
#include "physics/MyTypes.h"
#include "populations/SaveMemoToDat.h"

namespace populations {

class ParticleList;

// Asks whether to put the column names in the first line; on OK inserts the
// names line of columnCount columns at the top of the memo (it stays there)
// unless the memo's first line already is that line.
// Then saves the memo through the save dialog, whatever the answer.
void SavePopulation(ParticleList* memo, const TStringDynArray& names, int columnCount,
                    MyDraw::SaveDialogState& dialog);

}  // namespace populations
