#pragma once
// What an option list writes: the value whose ordinal is the selected
// entry's position, and nothing while no entry is selected (a loader shows
// the current value's name as the list's text without selecting it).
#include <QComboBox>

#include "chart/ChangeNotifier.h"
#include "chart/ChartEnums.h"
#include "charteditor/OptionEntries.h"

namespace charteditor {

template <class E>
void WriteSelectedOption(chart::Prop<E>& property, const QComboBox* list)
{
    const int position = list->currentIndex();
    if (position >= 0 && position < OptionEntries<E>().size())
        property = static_cast<E>(position);
}

// Shows a value's name as a list's text, with no entry selected.
template <class E>
QString OptionName(E value)
{
    return OptionEntries<E>().value(static_cast<int>(value));
}

}  // namespace charteditor
