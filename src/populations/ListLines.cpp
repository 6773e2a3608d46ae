/*
 * Formats values or column names into one line of fixed-width fields, 12 characters for the first
 * and a space plus 18 characters for each other, so names and values line up; names missing past
 * the end of names give blank fields.
 */
#include "populations/ListLines.h"

#include "runtime/Format.h"

namespace populations {

std::string ValuesLine(std::initializer_list<long double> values)
{
    std::string line;
    bool first = true;
    for (long double value : values) {
        line += first ? rt::Format("%12.5g", {value}) : rt::Format(" %18.5g", {value});
        first = false;
    }
    return line;
}

std::string NamesLine(const TStringDynArray& names, int columnCount)
{
    std::string line;
    for (int i = 0; i < columnCount; ++i) {
        const std::string name = i < static_cast<int>(names.size()) ? names[i] : std::string();
        line += i == 0 ? rt::Format("%12s", {name}) : rt::Format(" %18s", {name});
    }
    return line;
}

}  // namespace populations
