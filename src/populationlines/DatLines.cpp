/*
 * Rewrites text so that each line ends in CR LF. DatLinesSize gives the exact length first, so
 * AppendDatLines grows the string once and WriteDatLines fills it in place.
 */
#include "populationlines/DatLines.h"

#include <algorithm>
#include <cstring>

namespace populations {

std::size_t DatLinesSize(std::string_view text)
{
    const bool lastLineOpen = !text.empty() && text.back() != '\n';
    const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    // Each '\n' gains a '\r', and an unended last line gains both; e.g. "a\nb" (3 characters, one
    // break) becomes 3 + 1 + 2 = 6. Empty text stays empty.
    return text.size() + breaks + (lastLineOpen ? 2 : 0);
}

char* WriteDatLines(std::string_view text, char* out)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (lineEnd == nullptr)
            lineEnd = end;
        out = std::copy(p, lineEnd, out);
        *out++ = '\r';
        *out++ = '\n';
        // After an unended last line the loop stops rather than stepping past the end.
        p = lineEnd == end ? end : lineEnd + 1;
    }
    return out;
}

void AppendDatLines(std::string& out, std::string_view text)
{
    const std::size_t start = out.size();
    out.resize(start + DatLinesSize(text));
    WriteDatLines(text, out.data() + start);
}

}  // namespace populations
