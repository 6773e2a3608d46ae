#pragma once
// Numbers written into the output's cells: by default the shortest text that
// reads back to the same 8-byte real, or the nearest with fewer significant
// digits (--digits); the exponent, where one is written, always as "e-07"
// or "e+21". The decimal separator is the one chosen for the run; a number
// whose decimal separator is also the field separator is put in quotes.
#include <string>

namespace cli {

class NumberCells {
public:
    // digits 0: full precision.
    NumberCells(int digits, char decimal, char fieldSeparator = ',')
        : digits_(digits), decimal_(decimal), quoted_(decimal == fieldSeparator)
    {
    }

    // Appends value narrowed to an 8-byte real; one beyond its range raises
    // the runtime's "Floating point overflow".
    void Append(std::string& out, long double value) const;

private:
    int digits_;
    char decimal_;
    bool quoted_;
};

}  // namespace cli
