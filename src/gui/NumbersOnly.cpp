/*
 * Marks an edit as numbers-only by giving it a child event-filter object with a fixed object name.
 * That child's presence is the flag: setting installs one, clearing deletes it, and querying looks
 * for it among the edit's direct children.
 */
#include "gui/NumbersOnly.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace gui {
namespace {

const char* const kFilterName = "NumbersOnlyFilter";

class NumbersOnlyFilter : public QObject {
public:
    explicit NumbersOnlyFilter(QObject* parent) : QObject(parent) { setObjectName(kFilterName); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true consumes the key press, so the edit never sees it; every other event
        // passes on.
        if (event->type() == QEvent::KeyPress && TypesNonDigit(static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    static bool TypesNonDigit(const QKeyEvent* event)
    {
        // Shortcuts with Control type nothing; the edit handles them.
        if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        // One printable non-digit in the event's text refuses the whole press. Presses whose text
        // is empty or only control characters, such as arrows or Backspace's "\b", pass.
        for (const QChar c : event->text())
            if (c.isPrint() && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
                return true;
        return false;
    }
};

NumbersOnlyFilter* FindFilter(const QLineEdit* edit)
{
    return edit->findChild<NumbersOnlyFilter*>(kFilterName, Qt::FindDirectChildrenOnly);
}

}  // namespace

void SetNumbersOnly(QLineEdit* edit, bool numbersOnly)
{
    NumbersOnlyFilter* filter = FindFilter(edit);
    if (numbersOnly && !filter)
        edit->installEventFilter(new NumbersOnlyFilter(edit));
    else if (!numbersOnly && filter)
        delete filter;
}

bool IsNumbersOnly(const QLineEdit* edit)
{
    return FindFilter(edit) != nullptr;
}

}  // namespace gui
