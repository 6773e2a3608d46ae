#include "ChartView.h"

#include "RenderTools.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

namespace chart {

namespace {
// Pixels the pointer may move and still count as a click.
constexpr int kClickSlop = 3;
}  // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(&chart_, &TChart::Changed, this, qOverload<>(&QWidget::update));
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    chart_.Draw(p, rect());
    if (zooming_ && PenDraws(chart_.Zoom.Pen)) {
        p.setPen(ToQPen(chart_.Zoom.Pen));
        p.setBrush(Qt::NoBrush);
        p.drawRect(zoomRect_.normalized());
    }
}

void ChartView::resizeEvent(QResizeEvent* event)
{
    chart_.Width = width();
    chart_.Height = height();
    QWidget::resizeEvent(event);
}

Qt::MouseButton ChartView::ScrollButton() const
{
    switch (chart_.ScrollMouseButton()) {
    case mbLeft: return Qt::LeftButton;
    case mbRight: return Qt::RightButton;
    case mbMiddle: return Qt::MiddleButton;
    }
    return Qt::RightButton;
}

void ChartView::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    pressPos_ = lastPos_ = pos;
    moved_ = false;
    rightPressed_ = event->button() == Qt::RightButton;
    rightScrolls_ = false;
    if (event->button() == ScrollButton() && chart_.AllowPanning() != pmNone) {
        panning_ = true;
        rightScrolls_ = rightPressed_;
    } else if (event->button() == Qt::LeftButton && chart_.Zoom.Allow()) {
        zooming_ = true;
        zoomRect_ = QRect(pos, pos);
    }
    QWidget::mousePressEvent(event);
}

void ChartView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if ((pos - pressPos_).manhattanLength() > kClickSlop)
        moved_ = true;
    if (zooming_) {
        zoomRect_.setBottomRight(pos);
        update();
    } else if (panning_ && moved_) {
        chart_.ScrollBetween(lastPos_, pos);
    }
    lastPos_ = pos;
    emit MouseMoved(pos);
    QWidget::mouseMoveEvent(event);
}

void ChartView::FinishZoom(const QPoint& end)
{
    zooming_ = false;
    const QPoint d = end - pressPos_;
    const TTeeZoomDirection dir = chart_.Zoom.Direction();
    // Dragging towards the top-left undoes the zoom.
    const int along = dir == tzdVertical ? d.y() : d.x();
    // A zoom needs a rectangle that spans pixels in each direction it acts
    // in; a thin one would squeeze an axis to a single value.
    const bool wide = std::abs(d.x()) > kClickSlop;
    const bool tall = std::abs(d.y()) > kClickSlop;
    const bool spans = dir == tzdHorizontal ? wide : dir == tzdVertical ? tall : wide && tall;
    if (along < -kClickSlop)
        chart_.UndoZoom();
    else if (along > 0 && spans)
        chart_.ZoomBetween(pressPos_, end);
    update();
}

void ChartView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (zooming_ && event->button() == Qt::LeftButton)
        FinishZoom(pos);
    if (event->button() == ScrollButton())
        panning_ = false;
    // A right press that scrolled the chart is no click; any other right
    // press and release is.
    if (event->button() == Qt::RightButton && rightPressed_ && !(rightScrolls_ && moved_))
        emit ContextMenuRequested(pos);
    if (event->button() == Qt::RightButton)
        rightPressed_ = false;
    QWidget::mouseReleaseEvent(event);
}

}  // namespace chart
