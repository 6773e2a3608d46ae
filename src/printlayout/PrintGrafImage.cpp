/*
 * Builds the preview widget. It keeps an image that it creates lazily and stretches over its own
 * rectangle when painting. A cursor code is turned into a Qt cursor shape. Mouse events are passed
 * on as signals with the button and whole-pixel coordinates.
 */
#include "printlayout/PrintGrafImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Any code other than the three listed, crDefault included, gives the arrow cursor.
Qt::CursorShape ShapeOf(int code)
{
    switch (code) {
    case PrintGrafImage::crDrag:
        return Qt::DragMoveCursor;
    case PrintGrafImage::crHSplit:
        return Qt::SplitHCursor;
    case PrintGrafImage::crVSplit:
        return Qt::SplitVCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// The fractional position is rounded to whole pixels.
QPoint PixelOf(const QMouseEvent* event) { return event->position().toPoint(); }

}  // namespace

PrintGrafImage::PrintGrafImage(QWidget* parent) : QWidget(parent)
{
    // With tracking on, moves are reported even when no button is held.
    setMouseTracking(true);
}

void PrintGrafImage::ClearPicture()
{
    picture_ = QImage();
    update();
}

QImage& PrintGrafImage::Canvas()
{
    // The image is made at the widget's size when it is created. A later resize does not resize
    // it, and painting stretches it to fit.
    if (picture_.isNull()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    return picture_;
}

void PrintGrafImage::SetCursor(int code)
{
    cursor_ = code;
    setCursor(ShapeOf(code));
}

void PrintGrafImage::paintEvent(QPaintEvent*)
{
    // With no picture, nothing is drawn and the widget's background shows.
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}

void PrintGrafImage::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit MouseDown(event->button(), p.x(), p.y());
}

void PrintGrafImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit MouseMove(p.x(), p.y());
}

void PrintGrafImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit MouseUp(event->button(), p.x(), p.y());
}
