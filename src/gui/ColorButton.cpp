/*
 * Draws a colour swatch at the button's right end and lets the user pick its colour. A click runs
 * ChooseColor inside the guard, which asks the dialogs service for a colour. Only a confirmed
 * colour is stored and announced through colorClicked.
 */
#include "gui/ColorButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "gui/Dialogs.h"
#include "gui/HandlerGuard.h"

namespace gui {
namespace {

constexpr int kSwatchMargin = 5;

}  // namespace

ColorButton::ColorButton(QWidget* parent) : ColorButton(QStringLiteral("Color..."), parent) {}

ColorButton::ColorButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    connect(this, &QPushButton::clicked, this, Guarded([this] { ChooseColor(); }));
}

void ColorButton::SetColor(const QColor& color)
{
    color_ = color;
    update();
}

void ColorButton::ChooseColor()
{
    const std::optional<QColor> chosen = dialogs().ChooseColor(color_);
    if (!chosen)
        return;
    SetColor(*chosen);
    // The signal goes through CallNested so that an error parked by a colorClicked handler is
    // rethrown into this guarded slot.
    CallNested([this] { emit colorClicked(); });
}

QRect ColorButton::SwatchRect() const
{
    const int side = qMax(4, height() - 2 * (kSwatchMargin + 1));
    // For a 25-pixel-high button: side is max(4, 25-12) = 13, y is 6, and the rect spans width-23
    // to width-6.
    return QRect(width() - side - 2 * kSwatchMargin, (height() - side) / 2, side + kSwatchMargin, side);
}

void ColorButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect swatch = SwatchRect();
    QStyleOptionButton label = option;
    // The label gets only the space left of the swatch, so the caption centres there.
    label.rect.setRight(swatch.left() - 1);
    painter.drawControl(QStyle::CE_PushButtonLabel, label);

    painter.setPen(isEnabled() ? palette().color(QPalette::WindowText) : palette().color(QPalette::Mid));
    // A disabled button, or an invalid colour, shows only an empty outline.
    if (color_.isValid() && isEnabled())
        painter.setBrush(color_);
    else
        painter.setBrush(Qt::NoBrush);
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}

}  // namespace gui
