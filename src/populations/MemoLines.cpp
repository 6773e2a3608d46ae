#include "populations/MemoLines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace populations {

QStringList MemoLines(const QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    if (text.isEmpty())
        return {};
    QStringList lines = text.split('\n');
    if (text.endsWith('\n'))
        lines.removeLast();
    return lines;
}

QString MemoLine(const QPlainTextEdit* memo, int index)
{
    return MemoLines(memo).value(index);
}

void SetMemoText(QPlainTextEdit* memo, const QString& text)
{
    memo->setPlainText(text);
}

void SetMemoLines(QPlainTextEdit* memo, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + '\n';
    SetMemoText(memo, text);
}

void InsertMemoLine(QPlainTextEdit* memo, int index, const QString& line)
{
    const QTextBlock block = memo->document()->findBlockByNumber(index);
    if (!block.isValid()) {
        QStringList lines = MemoLines(memo);
        lines.insert(index, line);
        SetMemoLines(memo, lines);
        return;
    }
    QTextCursor cursor(block);
    cursor.insertText(line + '\n');
}

}  // namespace populations
