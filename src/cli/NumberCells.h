#pragma once
// Numbers written into the output's cells: by default the shortest text that
// reads back to the same 8-byte real, or the runtime's general format with
// fewer significant digits (--digits). The decimal separator is the one
// chosen for the run; a number with a decimal comma is put in quotes.
#include <string>

namespace cli {

class NumberCells {
public:
    // digits 0: full precision.
    NumberCells(int digits, char separator) : digits_(digits), separator_(separator) {}

    // Appends value narrowed to an 8-byte real; one beyond its range raises
    // the runtime's "Floating point overflow".
    void Append(std::string& out, long double value) const;

private:
    int digits_;
    char separator_;
};

}  // namespace cli
