#include "cli/NumberCells.h"

#include <charconv>

#include "physics/CheckedMath.h"
#include "runtime/NumberText.h"

namespace cli {

void NumberCells::Append(std::string& out, long double value) const
{
    const double narrow = physics::ToDouble(value);
    // A decimal comma is the field delimiter too: such a number goes in quotes.
    const bool quoted = separator_ == ',';
    if (quoted)
        out += '"';
    if (digits_ > 0) {
        out += rt::FormatGeneral(narrow, digits_, 2);
    } else {
        char text[32];
        const auto result = std::to_chars(text, text + sizeof text, narrow);
        const std::size_t start = out.size();
        out.append(text, result.ptr);
        if (separator_ != '.')
            for (std::size_t i = start; i < out.size(); ++i)
                if (out[i] == '.')
                    out[i] = separator_;
    }
    if (quoted)
        out += '"';
}

}  // namespace cli
