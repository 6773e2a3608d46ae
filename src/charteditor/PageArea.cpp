#include "charteditor/PageArea.h"

namespace charteditor {

PageArea::PageArea(QWidget* parent) : QWidget(parent) {}

void PageArea::Anchor(QWidget* page, const QMargins& margins)
{
    anchored_.push_back({page, margins});
    Place(page, margins);
}

void PageArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const Anchored& a : anchored_)
        Place(a.page, a.margins);
}

void PageArea::Place(QWidget* page, const QMargins& margins) { page->setGeometry(rect().marginsRemoved(margins)); }

}  // namespace charteditor
