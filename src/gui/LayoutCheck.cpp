/*
 * Tells whether the parent's layout, searched through its nested layouts, places a widget, so code
 * that positions widgets by hand can leave it alone.
 */
#include "gui/LayoutCheck.h"

#include <QLayout>
#include <QWidget>

namespace gui {
namespace {

bool LayoutHolds(const QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return true;
        // Nested layouts are searched depth-first.
        if (item->layout() && LayoutHolds(item->layout(), widget))
            return true;
    }
    return false;
}

}  // namespace

bool IsPlacedByLayout(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return parent && parent->layout() && LayoutHolds(parent->layout(), widget);
}

}  // namespace gui
