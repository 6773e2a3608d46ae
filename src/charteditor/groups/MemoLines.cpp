/*
 * Converts a plain-text memo's contents to a list of lines and back, with a trailing line break
 * ending the last line.
 */
#include "charteditor/groups/MemoLines.h"

#include <QPlainTextEdit>

#include "gui/HandlerGuard.h"

namespace charteditor {

QStringList MemoLines(const QPlainTextEdit* memo)
{
    QString text = memo->toPlainText();
    if (text.isEmpty())
        return {};
    // "a\nb\n" gives ["a", "b"]; "a\n\n" gives ["a", ""].
    if (text.endsWith('\n'))
        text.chop(1);
    return text.split('\n');
}

void ShowMemoLines(QPlainTextEdit* memo, const QStringList& lines)
{
    QString text = lines.join('\n');
    // ["a", ""] joins to "a\n", which reads back as ["a"]; the extra break makes it "a\n\n".
    if (!lines.isEmpty() && lines.last().isEmpty())
        text += '\n';
    gui::CallNested([memo, &text] { memo->setPlainText(text); });
}

}  // namespace charteditor
