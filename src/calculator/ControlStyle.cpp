/*
 * Restyles one widget by copying its palette or font, changing one role or attribute and setting
 * it back, so everything else stays as it was. SetBoldColour builds on SetTextColour.
 */
#include "calculator/ControlStyle.h"

#include <QWidget>

namespace calculator {

void SetTextColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    // Three roles cover label captions, edit text and button captions, whatever the widget is.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}

void SetBoldColour(QWidget* control, const QColor& colour)
{
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
    SetTextColour(control, colour);
}

void SetFieldColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, colour);
    control->setPalette(palette);
}

void SetPointSize(QWidget* control, int points)
{
    QFont font = control->font();
    font.setPointSize(points);
    control->setFont(font);
}

}  // namespace calculator
