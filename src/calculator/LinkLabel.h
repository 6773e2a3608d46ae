#pragma once
// A label that shows a web address as a link (blue, underlined) and opens
// it when clicked. While the pointer is over it, the window it sits in shows
// the hand cursor; the label itself has no cursor of its own.
#include <QLabel>
#include <QUrl>

namespace calculator {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& caption, const QUrl& address, QWidget* parent);

    QUrl address() const { return address_; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QUrl address_;
};

}  // namespace calculator
