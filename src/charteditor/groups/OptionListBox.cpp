/*
 * Widens an option list's open list once Qt has shown it, to the width its longest entry needs,
 * while the closed box keeps its width on the page.
 */
#include "charteditor/groups/OptionListBox.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace charteditor {
namespace {

// The width the open list's frame, margins and (when the rows overflow)
// scroll bar take beside the rows themselves.
int ChromeWidth(const QComboBox* list, const QWidget* openList)
{
    const QAbstractItemView* view = list->view();
    // The popup window's width minus the view's viewport width is its frame and margins.
    int chrome = openList->width() - view->maximumViewportSize().width();
    // A scroll bar appears only when there are more entries than maxVisibleItems, so only then is
    // its width added.
    const bool overflows = list->count() > list->maxVisibleItems();
    if (overflows && view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        chrome += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    return chrome;
}

}  // namespace

void OptionListBox::showPopup()
{
    QComboBox::showPopup();
    WidenOpenList(this);
}

void WidenOpenList(QComboBox* list)
{
    QWidget* openList = list->view()->window();
    // Nothing to widen when the view does not sit in a separate popup window or that popup is not
    // shown.
    if (openList == list->window() || !openList->isVisible())
        return;
    const QRect screen = list->screen()->availableGeometry();
    const int wanted = list->view()->sizeHintForColumn(list->modelColumn()) + ChromeWidth(list, openList);
    // Never narrower than Qt made it and never wider than the screen: for example 120 px open, 300
    // px wanted and a 1920 px screen give 300.
    const int width = std::min(std::max(openList->width(), wanted), screen.width());
    QRect place = openList->geometry();
    place.setWidth(width);
    // The right edge is moved back onto the screen first; the left edge check comes last, so it
    // decides when the width fills the screen.
    if (place.right() > screen.right())
        place.moveRight(screen.right());
    if (place.left() < screen.left())
        place.moveLeft(screen.left());
    openList->setGeometry(place);
}

}  // namespace charteditor
