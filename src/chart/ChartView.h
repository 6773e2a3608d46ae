#pragma once
// The chart on screen: draws its TChart, repaints on every change, zooms by
// a dragged rectangle (dragging backwards undoes the zoom), scrolls with the
// chosen mouse button, and reports mouse moves and right clicks.
#include "chart/Chart.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

namespace chart {

class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);

    TChart& Chart() { return chart_; }
    const TChart& Chart() const { return chart_; }

signals:
    // The pointer moved over the chart (widget pixels).
    void MouseMoved(const QPoint& pos);
    // Right button pressed and released, unless that press dragged to scroll.
    void ContextMenuRequested(const QPoint& pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Qt::MouseButton ScrollButton() const;
    void FinishZoom(const QPoint& end);

    TChart chart_;
    bool zooming_ = false;
    bool panning_ = false;
    bool rightPressed_ = false;
    bool rightScrolls_ = false;  // the right press scrolls the chart
    bool moved_ = false;
    QPoint pressPos_;
    QPoint lastPos_;
    QRect zoomRect_;
};

}  // namespace chart
