/*
 * Keeps one bounded integer position tied to an optional line edit. Arrow clicks and the edit's Up
 * and Down keys, caught by an event filter on the edit, all go through Click and then Step. Step
 * reads the edit's number, steps from it, writes the result back and runs the click handler. The
 * same filter moves the up-down beside the edit when the edit moves or resizes.
 */
#include "gui/UpDown.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "gui/HandlerGuard.h"
#include "gui/LayoutCheck.h"

namespace gui {
namespace {

constexpr int kWidth = 17;

QToolButton* ArrowButton(QWidget* parent, const char* name, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    // While a button is held it keeps emitting clicked, so each repeat is a full Step.
    button->setAutoRepeat(true);
    // Clicking an arrow leaves the keyboard focus in the edit.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent),
      up_(ArrowButton(this, "Up", Qt::UpArrow)),
      down_(ArrowButton(this, "Down", Qt::DownArrow))
{
    connect(up_, &QToolButton::clicked, this, [this] { Click(UpDownButton::Up); });
    connect(down_, &QToolButton::clicked, this, [this] { Click(UpDownButton::Down); });
    resize(sizeHint());
}

QSize UpDown::sizeHint() const
{
    return QSize(kWidth, 21);
}

void UpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // With the hinted height 21, up gets rows 0 to 9 and down the remaining 11 rows.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

void UpDown::SetPosition(int position)
{
    // Using max(min_, max_) as the top keeps std::clamp's low <= high rule when Max is below Min,
    // so with Min 10 and Max 5 the position becomes 10. An unchanged position writes nothing to
    // the edit.
    const int clamped = std::clamp(position, min_, std::max(min_, max_));
    if (clamped == position_)
        return;
    position_ = clamped;
    WriteAssociate();
}

void UpDown::SetMin(int min)
{
    min_ = min;
    position_ = std::clamp(position_, min_, std::max(min_, max_));
}

void UpDown::SetMax(int max)
{
    max_ = max;
    position_ = std::clamp(position_, min_, std::max(min_, max_));
}

void UpDown::SetAssociate(QLineEdit* edit)
{
    if (associate_)
        associate_->removeEventFilter(this);
    associate_ = edit;
    // The raw pointer is kept for identity tests in eventFilter, where the edit may be
    // mid-destruction.
    associateObject_ = edit;
    if (edit)
        edit->installEventFilter(this);
    FollowAssociate();
}

void UpDown::Click(UpDownButton button)
{
    RunGuarded([this, button] { Step(button); });
}

void UpDown::Step(UpDownButton button)
{
    // A number typed into the edit becomes the base of the step: with text "7", range 0..100 and
    // Increment 5, Up gives 12.
    TakePositionFromAssociate();
    const int next = Stepped(button);
    if (next != position_) {
        position_ = next;
        WriteAssociate();
    }
    // This runs even when the position stayed, e.g. at Max without Wrap.
    if (onClick_)
        onClick_(button);
}

void UpDown::TakePositionFromAssociate()
{
    if (!associate_)
        return;
    bool ok = false;
    const int value = associate_->text().trimmed().toInt(&ok);
    if (ok && value >= min_ && value <= max_)
        position_ = value;
}

int UpDown::Stepped(UpDownButton button) const
{
    // The sum is taken in long long so position plus increment cannot overflow int. Example: Min
    // 0, Max 10, Increment 3, position 9, Up gives 12, so the result is 10, or 0 with Wrap.
    const long long delta = button == UpDownButton::Up ? increment_ : -static_cast<long long>(increment_);
    const long long next = position_ + delta;
    if (next > max_)
        return wrap_ ? min_ : max_;
    if (next < min_)
        return wrap_ ? max_ : min_;
    return static_cast<int>(next);
}

void UpDown::WriteAssociate()
{
    if (associate_)
        SetText(associate_, QString::number(position_));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    // Check the event's kind before the watched object: the edit sends
    // events while it is being destroyed.
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A hidden or disabled up-down leaves the keys to the edit.
        if (watched == associateObject_ && (key == Qt::Key_Up || key == Qt::Key_Down) && isEnabled() &&
            !isHidden()) {
            Click(key == Qt::Key_Up ? UpDownButton::Up : UpDownButton::Down);
            return true;
        }
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == associateObject_)
            FollowAssociate();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::FollowAssociate()
{
    if (!associate_ || associate_->parentWidget() != parentWidget() || IsPlacedByLayout(this))
        return;
    const QRect edit = associate_->geometry();
    // QRect::right() is left + width - 1, so + 1 is the first column after the edit; the height
    // matches the edit and the width stays.
    setGeometry(edit.right() + 1, edit.top(), width(), edit.height());
}

}  // namespace gui
