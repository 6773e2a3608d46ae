/*
 * Shows a histogram of one particle-list column. FrequencyOfColumn parses the list back into a
 * number table, and ColumnValues copies the chosen column out as doubles or reports why it cannot.
 * The class count typed into an input box then goes to ShowHistogram together with the values.
 */
#include "populations/FrequencyOfColumn.h"

#include <algorithm>

#include <QString>

#include "graph/ShowHistogram.h"
#include "gui/Dialogs.h"
#include "populationlines/ListLines.h"
#include "populations/MemoToTable.h"
#include "runtime/NumberText.h"

namespace populations {
namespace {

QString General(double value)
{
    return QString::fromStdString(rt::FormatGeneral(value, 5, 2));
}

// The column as 8-byte reals; false, after a message, when there is none.
bool ColumnValues(const populations::NumberTable& table, int column, TDoubleDynArray& values)
{
    // Emptiness is tested first, so an empty list is reported even when the column index is valid.
    if (table.empty()) {
        gui::dialogs().Error("The list holds no particles!");
        return false;
    }
    // The cast comes after the negative test, so a negative column never wraps to a huge index.
    if (column < 0 || static_cast<std::size_t>(column) >= table.columns) {
        // The message counts columns from 1, e.g. column 4 shows as "column 5".
        gui::dialogs().Error(QString("The list has no column %1!").arg(column + 1));
        return false;
    }
    values.clear();
    values.reserve(table.rows);
    for (std::size_t row = 0; row < table.rows; ++row)
        values.push_back(static_cast<double>(table.at(row, static_cast<std::size_t>(column))));
    return true;
}

}  // namespace

void FrequencyOfColumn(const ParticleList* memo, const TStringDynArray& names, int columnCount, int column)
{
    populations::NumberTable table;
    // The names line built from names and columnCount marks where particle rows begin, so the
    // table holds only particle values.
    MyDraw::MemoToTable(memo, MyDraw::FirstParticleLine(memo, NamesLine(names, columnCount)), table);
    TDoubleDynArray values;
    if (!ColumnValues(table, column, values))
        return;
    const auto [min, max] = std::minmax_element(values.begin(), values.end());
    const QString prompt = "Min = " + General(*min) + "   Max = " + General(*max);
    const QString answer = gui::dialogs().InputBox("The number of classes", prompt, "");
    if (answer.isEmpty())
        return;
    const int classes = rt::StrToInt(answer.toStdString());
    // A column beyond names gets an empty title instead of an out-of-range read.
    const std::string name = static_cast<std::size_t>(column) < names.size() ? names[column] : std::string();
    MyDraw::ShowHistogram(values, classes, QString::fromStdString(name), "Frequency", "", true);
}

}  // namespace populations
