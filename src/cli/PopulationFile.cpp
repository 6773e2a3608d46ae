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
    std::string& out = output.Buffer();
    out += p.csvHeader + '\n';
    for (int i = 0; i < p.count; ++i) {
        const std::vector<long double> values = p.particle();
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (k > 0)
                out += ',';
            numbers.Append(out, values[k]);
        }
        out += '\n';
        output.Flush();
    }
}

}  // namespace cli
