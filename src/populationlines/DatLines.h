#pragma once
// The line breaks of a population data file: every line ends in CR LF, the
// last one too. The window's Save and the batch command write them alike.
#include <cstddef>
#include <string>
#include <string_view>

namespace populations {

// The size of text once its line breaks are CR LF and an open last line is
// ended.
std::size_t DatLinesSize(std::string_view text);
// Writes text so to out, which holds DatLinesSize(text) characters; gives
// the end of what it wrote.
char* WriteDatLines(std::string_view text, char* out);
// Appends text so to out.
void AppendDatLines(std::string& out, std::string_view text);

}  // namespace populations
