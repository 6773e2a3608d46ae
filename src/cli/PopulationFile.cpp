#include <algorithm>

#include "cli/Population.h"
#include "populationlines/DatLines.h"
#include "populationlines/ListLines.h"

namespace cli {
namespace {

// The particles written in stretches, so the memory a run takes does not
// grow with its count; the generator goes on from one stretch to the next.
constexpr int kStretch = 1 << 16;

}  // namespace

void WriteDat(const Population& p, bool names, Output& output)
{
    if (names)
        populations::AppendDatLines(output.Buffer(),
                                    populations::NamesLine(p.names, static_cast<int>(p.names.size())) + '\n');
    std::string text;
    for (int done = 0; done < p.count;) {
        const int stretch = std::min(kStretch, p.count - done);
        text.clear();
        p.datLines(text, stretch);
        populations::AppendDatLines(output.Buffer(), text);
        output.Flush();
        done += stretch;
    }
}

void WriteCsv(const Population& p, const NumberCells& numbers, Output& output)
{
    output.Buffer() += p.csvHeader + '\n';
    const populations::LineSink sink{{}, [&output](std::string_view lines) {
                                         output.Buffer().append(lines);
                                         output.Flush();
                                     }};
    p.csvLines(sink, p.count, [&numbers](const long double* values, int n, std::string& text) {
        for (int k = 0; k < n; ++k) {
            if (k > 0)
                text += ',';
            numbers.Append(text, values[k]);
        }
        text += '\n';
    });
}

}  // namespace cli
