/*
 * Decides, one character at a time, whether a number field accepts a typed character, and hooks
 * that decision into an edit's key presses through OnKeyPress.
 */
#include "gui/NumericKeyPress.h"

#include <QLineEdit>

#include "gui/KeyPress.h"
#include "runtime/NumberText.h"

namespace gui {
namespace {

bool AlwaysPasses(QChar key)
{
    return key == QLatin1Char('\b') || key == QLatin1Char('-') ||
           (key >= QLatin1Char('0') && key <= QLatin1Char('9'));
}

}  // namespace

void NumericKeyPress(QObject* sender, QChar& key)
{
    const auto* edit = qobject_cast<const QLineEdit*>(sender);
    if (!edit || AlwaysPasses(key))
        return;
    const QChar separator = QLatin1Char(rt::DecimalSeparator());
    // A second separator is refused: with "1.5" in the field and "." as separator, a further "."
    // becomes the null character.
    if (key == separator && !edit->text().contains(separator))
        return;
    key = QChar();
}

void InstallNumericKeyFilter(QLineEdit* edit)
{
    OnKeyPress(edit, NumericKeyPress);
}

}  // namespace gui
