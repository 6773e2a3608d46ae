#pragma once
// A particle list read back as a table of numbers, straight from the list's
// bytes: rows of equal width stored one after the other in one block.
#include <cstddef>
#include <string_view>
#include <vector>

namespace populations {

struct NumberTable {
    std::size_t columns = 0;  // numbers of the first line read
    std::size_t rows = 0;
    // Row after row, columns cells each; 8-byte reals, all a list keeps.
    std::vector<double> cells;

    bool empty() const { return rows == 0; }
    long double at(std::size_t row, std::size_t column) const { return cells[row * columns + column]; }
};

// Reads the lines of text (separated by '\n') from firstLine on (counted from
// 1). Every row has as many cells as line firstLine has numbers: later numbers
// of a longer line are dropped, missing ones are 0. A line without a number
// makes no row. Numbers are separated by blanks or tabs and read with the
// current decimal separator as 10-byte reals, then kept as 8-byte reals. A
// token that is not a number raises the conversion error of StrToFloat, a
// number beyond the 8-byte range "Floating point overflow".
void ReadNumberTable(std::string_view text, int firstLine, NumberTable& table);

}  // namespace populations
