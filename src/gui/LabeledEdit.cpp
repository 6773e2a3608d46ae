/*
 * Keeps a BoundLabel beside its edit. The label is created in the edit's parent, and every move,
 * resize, caption, position or spacing change recomputes its geometry from the edit's, unless a
 * parent layout holds the label. Showing, hiding, disabling and reparenting the edit are mirrored
 * onto the label. The edit deletes the label itself, because the label is a sibling, not a child.
 */
#include "gui/LabeledEdit.h"

#include <QEvent>

#include "gui/LayoutCheck.h"

namespace gui {

void BoundLabel::SetCaption(const QString& caption)
{
    setText(caption);
    // The size is fitted to the new text first, because PlaceLabel, run through the signal, uses
    // the label's sizeHint.
    adjustSize();
    emit captionChanged();
}

LabeledEdit::LabeledEdit(QWidget* parent) : QLineEdit(parent), label_(new BoundLabel(parent))
{
    label_->setBuddy(this);
    connect(label_, &BoundLabel::captionChanged, this, &LabeledEdit::PlaceLabel);
    PlaceLabel();
}

LabeledEdit::~LabeledEdit()
{
    // The QPointer is null if the parent already deleted the label; deleting null does nothing.
    delete label_.data();
}

void LabeledEdit::SetLabelPosition(LabelPosition position)
{
    position_ = position;
    PlaceLabel();
}

void LabeledEdit::SetLabelSpacing(int spacing)
{
    spacing_ = spacing;
    PlaceLabel();
}

void LabeledEdit::setVisible(bool visible)
{
    QLineEdit::setVisible(visible);
    // A label without a parent would show as its own window, so it is left alone.
    if (label_ && label_->parentWidget())
        label_->setVisible(visible);
}

void LabeledEdit::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

void LabeledEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    PlaceLabel();
}

void LabeledEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (!label_)
        return;
    if (event->type() == QEvent::EnabledChange)
        label_->setEnabled(!testAttribute(Qt::WA_ForceDisabled));
    else if (event->type() == QEvent::ParentChange)
        FollowParent();
}

void LabeledEdit::FollowParent()
{
    label_->setParent(parentWidget());
    // The label shows only when the edit is not explicitly hidden.
    if (parentWidget())
        label_->setVisible(!isHidden());
    PlaceLabel();
}

void LabeledEdit::PlaceLabel()
{
    if (!label_ || IsPlacedByLayout(label_))
        return;
    const QRect edit = geometry();
    const QSize size = label_->sizeHint();
    // An edit at top 100 and 21 high with a 13-high label gives middle = 100 + 4 = 104.
    const int middle = edit.top() + (edit.height() - size.height()) / 2;
    QPoint topLeft;
    switch (position_) {
    case LabelPosition::Above:
        topLeft = QPoint(edit.left(), edit.top() - size.height() - spacing_);
        break;
    case LabelPosition::Below:
        // QRect::bottom() is top + height - 1, so adding 1 starts just below the edit.
        topLeft = QPoint(edit.left(), edit.bottom() + 1 + spacing_);
        break;
    case LabelPosition::Left:
        topLeft = QPoint(edit.left() - size.width() - spacing_, middle);
        break;
    case LabelPosition::Right:
        topLeft = QPoint(edit.right() + 1 + spacing_, middle);
        break;
    }
    label_->setGeometry(QRect(topLeft, size));
}

}  // namespace gui
