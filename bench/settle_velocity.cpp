// `settle velocity` over a table of 10^6 fall diameters, in-process on
// string streams: CSV reading, the sphere computations and CSV writing, on
// one thread and on all.
// bench/settle_velocity.sh times the installed program beside the NumPy peer.
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "cli/Settle.h"

namespace {

std::string DiameterTable(int rows)
{
    std::mt19937 generator(1);
    std::uniform_real_distribution<double> diameter(0.01, 60.0);
    std::string table = "diameter_mm\n";
    for (int i = 0; i < rows; ++i)
        table += std::to_string(diameter(generator)) + '\n';
    return table;
}

void BM_SettleVelocity(benchmark::State& state)
{
    const std::string table = DiameterTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::istringstream in(table);
        std::ostringstream out;
        std::ostringstream err;
        // Threads 0: as many as the processors, the command's default.
        std::vector<std::string> args{"velocity"};
        if (state.range(1) > 0)
            args.insert(args.end(), {"--threads", std::to_string(state.range(1))});
        if (cli::RunSettle(args, in, out, err) != 0)
            state.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SettleVelocity)
    ->ArgNames({"rows", "threads"})
    ->Args({1000000, 1})
    ->Args({1000000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
