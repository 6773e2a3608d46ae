#pragma once
// The page preview of the print-layout window: an image control that shows
// its picture stretched over itself, hands out a canvas (a blank white
// picture of its own size when it has none), carries a cursor by its
// numeric code, and reports the mouse in its own pixels. A press captures
// the mouse, so the moves and the release arrive here even off the image.
#include <QImage>
#include <QWidget>

class PrintGrafImage : public QWidget {
    Q_OBJECT
public:
    // The cursors the preview uses, by their codes.
    static constexpr int crDefault = 0;
    static constexpr int crDrag = -12;
    static constexpr int crHSplit = -14;  // left-right arrows, a vertical divider
    static constexpr int crVSplit = -15;  // up-down arrows, a horizontal divider

    explicit PrintGrafImage(QWidget* parent = nullptr);

    // The picture; null when empty.
    const QImage& Picture() const { return picture_; }
    void ClearPicture();
    // The picture to draw on, first made a white page of the image's size
    // when empty. Call update() after drawing.
    QImage& Canvas();

    int Cursor() const { return cursor_; }
    void SetCursor(int code);

signals:
    void MouseDown(Qt::MouseButton button, int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    int cursor_ = crDefault;
};
