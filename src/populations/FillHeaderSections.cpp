/*
 * Rebuilds a header's sections from column names and reports their combined width.
 */
#include "populations/FillHeaderSections.h"

#include <QString>

#include "populations/HeaderControl.h"

namespace MyDraw {

void FillHeaderSections(const TStringDynArray& names, populations::HeaderControl* header, int& total)
{
    header->ClearSections();
    const int pointSize = header->font().pointSize();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString name = QString::fromStdString(names[i]);
        const int index = static_cast<int>(i);
        header->InsertSection(index, name);
        // For example, a 10-point font and "Mass" give a minimum of 40, under the 50-pixel
        // starting width, so the section stays 50 wide.
        header->SetSectionMinWidth(index, pointSize * static_cast<int>(name.size()));
    }
    // The sum is taken after every insertion, so it includes widths raised by the minimums.
    total = 0;
    for (int i = 0; i < header->SectionCount(); ++i)
        total += header->SectionWidth(i);
}

}  // namespace MyDraw
