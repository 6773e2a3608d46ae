#include "calculator/FocusEnter.h"

#include <QFocusEvent>
#include <QWidget>

#include "gui/HandlerGuard.h"

namespace calculator {
namespace {

// Focus that comes back when the window is activated again (after a message
// box, say) or a menu closes is no entering of the control.
bool EntersFromAnotherControl(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

class FocusEnterFilter : public QObject {
public:
    FocusEnterFilter(QWidget* control, std::function<void()> handler)
        : QObject(control), handler_(std::move(handler))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && EntersFromAnotherControl(static_cast<QFocusEvent*>(event)))
            gui::RunGuarded(handler_);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

}  // namespace

void OnEnter(QWidget* control, std::function<void()> handler)
{
    control->installEventFilter(new FocusEnterFilter(control, std::move(handler)));
}

}  // namespace calculator
