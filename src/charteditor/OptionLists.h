#pragma once
// The editor's option lists: each list of an enumeration holds the names of
// its values less their prefix, in ordinal order, so an entry's position is
// the value's ordinal; the font lists hold the screen's fonts. The lists are
// filled when the editor window is shown; a list that a page does not build
// (yet) is skipped.
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace charteditor {

struct OptionListEntry {
    const char* name;         // the combo box's objectName
    const QStringList* entries;
};

// The 35 enumeration lists of the editor's pages, with their entries.
const std::vector<OptionListEntry>& EnumerationLists();
// The seven font-name lists.
const QStringList& FontLists();

// Fills the lists that window holds: every enumeration list gets its
// entries and shows its first one; the font lists get fonts appended,
// their texts untouched. Fires no handler.
void FillOptionLists(QWidget* window, const QStringList& fonts);

}  // namespace charteditor
