#include "populations/SavePopulation.h"

#include <QString>

#include "gui/Dialogs.h"
#include "populations/ListLines.h"
#include "populations/MemoLines.h"

namespace populations {

void SavePopulation(ParticleList* memo, const TStringDynArray& names, int columnCount,
                    MyDraw::SaveDialogState& dialog)
{
    if (gui::dialogs().Confirm("In the first line put the names of variables!"))
        InsertMemoLine(memo, 0, QString::fromStdString(NamesLine(names, columnCount)));
    MyDraw::SaveMemoToDat(dialog, memo, "Save data...", "dat");
}

}  // namespace populations
