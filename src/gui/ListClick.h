#pragma once
// A list box's click handler, as users know it from list boxes: it runs when
// the user clicks an entry, also the one already selected, and when the
// keyboard or the program moves the current entry.
#include <functional>

class QListWidget;

namespace gui {

// Binds handler (run inside the handler guard) to a click in list.
void OnListClick(QListWidget* list, std::function<void()> handler);

}  // namespace gui
