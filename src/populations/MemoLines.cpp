/*
 * Splits and rebuilds a ParticleList's UTF-8 bytes as QString lines: reads walk the byte view from
 * one line break to the next, and writes join the lines, each followed by '\n', and replace the
 * whole text through SetBytes.
 */
#include "populations/MemoLines.h"

#include <string_view>

#include "populations/ParticleList.h"

namespace populations {

QStringList MemoLines(const ParticleList* memo)
{
    const std::string_view bytes = memo->Bytes();
    QStringList lines;
    std::size_t start = 0;
    // A final break ends the loop with start equal to the size, so no empty last line is added:
    // "a\nb\n" gives the two lines a and b.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        lines.append(QString::fromUtf8(bytes.data() + start, static_cast<qsizetype>(end - start)));
        start = end + 1;
    }
    return lines;
}

QString MemoLine(const ParticleList* memo, int index)
{
    const std::string_view bytes = memo->Bytes();
    std::size_t start = 0;
    // Skips index lines; running past the end leaves start at the size, and the empty string is
    // returned.
    for (int line = 0; line < index && start < bytes.size(); ++line) {
        const std::size_t end = bytes.find('\n', start);
        start = end == std::string_view::npos ? bytes.size() : end + 1;
    }
    if (start >= bytes.size())
        return QString();
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos)
        end = bytes.size();
    return QString::fromUtf8(bytes.data() + start, static_cast<qsizetype>(end - start));
}

void SetMemoText(ParticleList* memo, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    memo->SetBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void SetMemoLines(ParticleList* memo, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + '\n';
    SetMemoText(memo, text);
}

void InsertMemoLine(ParticleList* memo, int index, const QString& line)
{
    // A line of the editor is there to insert before (the one after the last
    // line break included); past it, the line goes after the last line.
    if (index < memo->lines()) {
        // The break makes the inserted text a whole line, so line index and those after it move
        // down by one.
        const QByteArray bytes = (line + '\n').toUtf8();
        memo->InsertAtLine(index, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        return;
    }
    // Rebuilding from the lines gives a last line that lacked a break its break before the new
    // line follows: text "a" and a new line "x" become "a\nx\n".
    QStringList lines = MemoLines(memo);
    lines.insert(index, line);
    SetMemoLines(memo, lines);
}

}  // namespace populations
