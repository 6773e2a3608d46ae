#pragma once
// The lines of a particle list: the first column 12 characters wide, every
// further column one blank and 18 characters, right-aligned.
#include <initializer_list>
#include <string>
#include <string_view>

#include "physics/MyTypes.h"

namespace populations {

// "%12.5g %18.5g ..." of the values.
std::string ValuesLine(std::initializer_list<long double> values);
// Appends the same line to out (without a line break).
void AppendValuesLine(std::string& out, std::initializer_list<long double> values);
// "%12s %18s ..." of the first columnCount names; a missing name is empty.
std::string NamesLine(const TStringDynArray& names, int columnCount);
// How many lines at the top of text ('\n' line breaks) are exactly
// namesLine: "Save..." may have put it there, once per confirmed save in
// files of older versions.
int LeadingNamesLines(std::string_view text, std::string_view namesLine);

}  // namespace populations
