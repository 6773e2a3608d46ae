#include "populations/MemoToTable.h"

#include <algorithm>

#include <QPlainTextEdit>

#include "physics/NumberList.h"

namespace MyDraw {
namespace {

// The numbers of one line; an empty list for a line without any.
void ParseLine(QStringView line, TDoubleDynArray& values)
{
    values.clear();
    ParseNumberList(line.toString().toStdString(), values);
}

}  // namespace

void TextToTable(const QString& text, int firstLine, TNizNiz& table)
{
    table.clear();
    TDoubleDynArray values;
    std::size_t columns = 0;
    int lineNumber = 0;
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        ++lineNumber;
        if (lineNumber < firstLine)
            continue;
        ParseLine(line, values);
        if (lineNumber == firstLine)
            columns = values.size();
        if (values.empty())
            continue;
        std::vector<long double> row(columns, 0.0L);
        std::copy_n(values.begin(), std::min(columns, values.size()), row.begin());
        table.push_back(std::move(row));
    }
}

void MemoToTable(const QPlainTextEdit* memo, int firstLine, TNizNiz& table)
{
    TextToTable(memo->toPlainText(), firstLine, table);
}

}  // namespace MyDraw
