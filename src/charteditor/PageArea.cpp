/*
 * Keeps each anchored page filling the area less its margins. Anchor records the page and places
 * it at once, and every resize places all recorded pages again.
 */
#include "charteditor/PageArea.h"

namespace charteditor {

PageArea::PageArea(QWidget* parent) : QWidget(parent) {}

void PageArea::Anchor(QWidget* page, const QMargins& margins)
{
    anchored_.push_back({page, margins});
    Place(page, margins);
}

QSize PageArea::minimumSizeHint() const
{
    QSize least;
    for (const Anchored& a : anchored_) {
        const QSize page = a.page->minimumSizeHint();
        // Each page needs its own minimum plus its margins: 300 x 200 with margins (2, 35, 4, 4)
        // needs 306 x 239. The largest width and height over all pages win.
        least = least.expandedTo(QSize(page.width() + a.margins.left() + a.margins.right(),
                                       page.height() + a.margins.top() + a.margins.bottom()));
    }
    return least;
}

void PageArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const Anchored& a : anchored_)
        Place(a.page, a.margins);
}

void PageArea::Place(QWidget* page, const QMargins& margins) { page->setGeometry(rect().marginsRemoved(margins)); }

}  // namespace charteditor
