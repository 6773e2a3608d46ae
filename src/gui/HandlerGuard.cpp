#include "gui/HandlerGuard.h"

#include <exception>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QObject>

#include "gui/ColorButton.h"
#include "gui/Dialogs.h"

namespace gui {
namespace {

// The chain of running handlers and of the Qt calls they made, innermost
// last. A handler whose nearest frame is a Qt call made through CallNested
// is nested: its error goes into that frame. Any other handler (the first
// one of an event, or one run by a modal loop inside a handler) is
// outermost and shows its own error.
struct Frame {
    bool isQtCall = false;
    std::exception_ptr parked;
};

std::vector<Frame>& Frames()
{
    static std::vector<Frame> frames;  // GUI thread only
    return frames;
}

class FrameScope {
public:
    explicit FrameScope(bool isQtCall) { Frames().push_back(Frame{isQtCall, nullptr}); }
    ~FrameScope() { Frames().pop_back(); }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

    std::exception_ptr Parked() const { return Frames().back().parked; }
};

// Index of the Qt call that the next handler runs inside, or -1 when that
// handler is outermost. An index, as the frames move when the chain grows.
int EnclosingQtCall()
{
    const auto& frames = Frames();
    if (frames.empty() || !frames.back().isQtCall)
        return -1;
    return static_cast<int>(frames.size()) - 1;
}

QString ErrorText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

std::exception_ptr RunCatching(const std::function<void()>& handler)
{
    FrameScope scope(false);
    try {
        handler();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace

void RunGuarded(const std::function<void()>& handler)
{
    const int qtCall = EnclosingQtCall();
    // An error already ended this chain: the other slots of the same
    // emission must not run either.
    if (qtCall >= 0 && Frames()[qtCall].parked)
        return;

    std::exception_ptr error = RunCatching(handler);
    if (!error)
        return;
    if (qtCall >= 0) {
        Frames()[qtCall].parked = error;
        return;
    }
    dialogs().Error(ErrorText(error));
}

void CallNested(const std::function<void()>& qtCall)
{
    std::exception_ptr parked;
    {
        FrameScope scope(true);
        qtCall();
        parked = scope.Parked();
    }
    if (parked)
        std::rethrow_exception(parked);
}

void SetText(QLineEdit* edit, const QString& text)
{
    if (edit->text() == text)
        return;
    CallNested([edit, &text] { edit->setText(text); });
}

void SetChecked(QCheckBox* box, bool checked)
{
    if (box->isChecked() == checked)
        return;
    // Qt's setChecked emits no clicked(); a change by code runs the click
    // handler as a user's click would, disabled box or not.
    CallNested([box, checked] {
        box->setChecked(checked);
        emit box->clicked(checked);
    });
}

void OnChange(QLineEdit* edit, std::function<void()> handler)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, Guarded(std::move(handler)));
}

void OnClick(QAbstractButton* button, std::function<void()> handler)
{
    if (auto* colorButton = qobject_cast<ColorButton*>(button)) {
        QObject::connect(colorButton, &ColorButton::colorClicked, colorButton, Guarded(std::move(handler)));
        return;
    }
    QObject::connect(button, &QAbstractButton::clicked, button, Guarded(std::move(handler)));
}

bool InsideHandler()
{
    for (const Frame& frame : Frames())
        if (!frame.isQtCall)
            return true;
    return false;
}

}  // namespace gui
