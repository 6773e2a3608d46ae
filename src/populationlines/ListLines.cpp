/*
 * Builds the fixed-width lines of a particle list, values or names, with a 12-character first
 * column and 18-character further ones. It also counts how many copies of a names line open a
 * text.
 */
#include "populationlines/ListLines.h"

#include "runtime/Format.h"

namespace populations {

std::string ValuesLine(std::initializer_list<long double> values)
{
    std::string line;
    AppendValuesLine(line, values);
    return line;
}

void AppendValuesLine(std::string& out, std::initializer_list<long double> values)
{
    bool first = true;
    for (long double value : values) {
        if (first) {
            rt::AppendGeneral(out, value, 12, 5);
        } else {
            out += ' ';
            rt::AppendGeneral(out, value, 18, 5);
        }
        first = false;
    }
}

std::string NamesLine(const TStringDynArray& names, int columnCount)
{
    std::string line;
    for (int i = 0; i < columnCount; ++i) {
        // Columns past the end of names come out as blanks; e.g. three columns with two names end
        // in 19 blanks.
        const std::string name = i < static_cast<int>(names.size()) ? names[i] : std::string();
        line += i == 0 ? rt::Format("%12s", {name}) : rt::Format(" %18s", {name});
    }
    return line;
}

int LeadingNamesLines(std::string_view text, std::string_view namesLine)
{
    // With an empty namesLine and empty text the loop below would match forever, so an empty
    // namesLine counts none.
    if (namesLine.empty())
        return 0;
    int count = 0;
    while (text.substr(0, namesLine.size()) == namesLine) {
        const std::string_view rest = text.substr(namesLine.size());
        // A match must be the whole line: a longer line starting with namesLine stops the count,
        // while a last line without '\n' still counts.
        if (!rest.empty() && rest.front() != '\n')
            break;
        ++count;
        text = rest.empty() ? rest : rest.substr(1);
    }
    return count;
}

}  // namespace populations
