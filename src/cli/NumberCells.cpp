/*
 * Formats one number per call with std::to_chars, either in shortest round-trip form or with a
 * fixed count of significant digits, then swaps the point for the run's separator and adds quotes
 * when that separator would clash with the field separator.
 */
#include "cli/NumberCells.h"

#include <charconv>

#include "physics/CheckedMath.h"

namespace cli {

void NumberCells::Append(std::string& out, long double value) const
{
    const double narrow = physics::ToDouble(value);
    if (quoted_)
        out += '"';
    char text[48];
    const auto result = digits_ > 0 ? std::to_chars(text, text + sizeof text, narrow, std::chars_format::general, digits_)
                                    : std::to_chars(text, text + sizeof text, narrow);
    const std::size_t start = out.size();
    out.append(text, result.ptr);
    if (decimal_ != '.')
        for (std::size_t i = start; i < out.size(); ++i)
            if (out[i] == '.')
                out[i] = decimal_;
    if (quoted_)
        out += '"';
}

}  // namespace cli
