#pragma once
// The particle list treated as a list of lines: every line ends with a line
// break, so a text ending in a break has no extra empty line at its end, and
// an empty list has no lines.
#include <QString>
#include <QStringList>

namespace populations {

class ParticleList;

QStringList MemoLines(const ParticleList* memo);
// The line at index (from 0), or an empty string past the end.
QString MemoLine(const ParticleList* memo, int index);
// Replaces the list's text in one go; text is lines each ending in '\n'.
void SetMemoText(ParticleList* memo, const QString& text);
void SetMemoLines(ParticleList* memo, const QStringList& lines);
void InsertMemoLine(ParticleList* memo, int index, const QString& line);

}  // namespace populations
