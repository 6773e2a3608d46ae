#pragma once
// A memo's text as a list of lines: a line break ends a line, so a text
// ending in one has no empty line after it, and an empty memo has no lines.
#include <QStringList>

class QPlainTextEdit;

namespace charteditor {

QStringList MemoLines(const QPlainTextEdit* memo);
// Shows lines so that MemoLines reads them back: a last line that is empty
// needs the line break that ends it. Writes nothing through the memo's
// change handler.
void ShowMemoLines(QPlainTextEdit* memo, const QStringList& lines);

}  // namespace charteditor
