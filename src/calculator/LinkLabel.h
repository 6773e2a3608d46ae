#pragma once
// A label that looks like a web link (blue, underlined) and reports clicks
// and the pointer entering and leaving it; the window it sits in decides
// what a click opens and which cursor shows.
#include <QLabel>

namespace calculator {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& caption, QWidget* parent);

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

}  // namespace calculator
