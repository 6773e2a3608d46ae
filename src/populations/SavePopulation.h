#pragma once
// The "Save..." command of both population windows.
#include "physics/MyTypes.h"
#include "populations/SaveMemoToDat.h"

class QPlainTextEdit;

namespace populations {

// Asks whether to put the column names in the first line; on OK inserts the
// names line of columnCount columns at the top of the memo (it stays there).
// Then saves the memo through the save dialog, whatever the answer.
void SavePopulation(QPlainTextEdit* memo, const TStringDynArray& names, int columnCount,
                    MyDraw::SaveDialogState& dialog);

}  // namespace populations
