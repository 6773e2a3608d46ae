#pragma once
// The entries an option list shows for an enumeration: the names of its
// values less their prefix, in ordinal order, spelt right where a value's
// name is misspelt, so an entry's position is still the value's ordinal.
#include <QStringList>

#include "chart/ChartEnums.h"

namespace charteditor {

// names with each misspelt word written right.
QStringList SpeltRight(QStringList names);

template <class E>
const QStringList& OptionEntries()
{
    static const QStringList entries = SpeltRight(chart::EnumNames<E>());
    return entries;
}

}  // namespace charteditor
