/*
 * Reads a value from whatever control fired a handler. Each function casts the sender with
 * qobject_cast, so a null sender or a control of another type gives a fallback value instead of
 * failing. The fallbacks are false, an invalid colour, -1 and an empty string.
 */
#include "charteditor/pages/SenderValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "gui/ColorButton.h"
#include "runtime/NumberText.h"

namespace charteditor {

bool Checked(const QObject* sender)
{
    const auto* box = qobject_cast<const QCheckBox*>(sender);
    // An unchecked box and a sender that is not a checkbox both give false.
    return box != nullptr && box->isChecked();
}

QColor ButtonColor(const QObject* sender)
{
    const auto* button = qobject_cast<const gui::ColorButton*>(sender);
    return button != nullptr ? button->Color() : QColor();
}

int ListPosition(const QObject* sender)
{
    const auto* list = qobject_cast<const QComboBox*>(sender);
    return list != nullptr ? list->currentIndex() : -1;
}

QString ListEntry(const QObject* sender, int position)
{
    const auto* list = qobject_cast<const QComboBox*>(sender);
    return list != nullptr ? list->itemText(position) : QString();
}

int EditInteger(const QObject* sender)
{
    const auto* edit = qobject_cast<const QLineEdit*>(sender);
    // A sender that is not a line edit is converted as if it held no text.
    return rt::StrToInt(edit != nullptr ? edit->text().toStdString() : std::string());
}

}  // namespace charteditor
