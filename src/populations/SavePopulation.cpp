#include "populations/SavePopulation.h"

#include <QString>

#include "gui/Dialogs.h"
#include "populationlines/ListLines.h"
#include "populations/MemoLines.h"
#include "populations/ParticleList.h"

namespace populations {

void SavePopulation(ParticleList* memo, const TStringDynArray& names, int columnCount,
                    MyDraw::SaveDialogState& dialog)
{
    const std::string namesLine = NamesLine(names, columnCount);
    // A list saved before already starts with the names line: one is enough.
    if (gui::dialogs().Confirm("In the first line put the names of variables!") &&
        LeadingNamesLines(memo->Bytes(), namesLine) == 0)
        InsertMemoLine(memo, 0, QString::fromStdString(namesLine));
    MyDraw::SaveMemoToDat(dialog, memo, "Save data...", "dat");
}

}  // namespace populations
