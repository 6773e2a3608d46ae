#pragma once
// The particle list lives as the text of a plain-text memo. These helpers
// treat the memo as a list of lines: every line ends with a line break, so
// a text ending in a break has no extra empty line at its end, and an empty
// memo has no lines.
#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace populations {

QStringList MemoLines(const QPlainTextEdit* memo);
// The line at index (from 0), or an empty string past the end.
QString MemoLine(const QPlainTextEdit* memo, int index);
// Replaces the memo's text in one go; text is lines each ending in '\n'.
void SetMemoText(QPlainTextEdit* memo, const QString& text);
void SetMemoLines(QPlainTextEdit* memo, const QStringList& lines);
void InsertMemoLine(QPlainTextEdit* memo, int index, const QString& line);

}  // namespace populations
