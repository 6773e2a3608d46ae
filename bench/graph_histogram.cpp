// Speed of the histogram: sorting and counting the classes of large value
// lists.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "graph/HistogramClasses.h"

namespace {

std::vector<double> LogNormalValues(std::size_t n)
{
    std::mt19937_64 random(42);
    std::lognormal_distribution<double> draw(0.0, 0.5);
    std::vector<double> values(n);
    for (double& v : values)
        v = draw(random);
    return values;
}

// Sort and classes of an unsorted list, as a histogram call does them.
void BM_HistogramClasses(benchmark::State& state)
{
    const std::vector<double> values = LogNormalValues(static_cast<std::size_t>(state.range(0)));
    const auto numClasses = static_cast<std::uint16_t>(state.range(1));
    std::vector<double> midpoints;
    std::vector<std::int32_t> counts;
    for (auto _ : state) {
        std::vector<double> data = values;
        MyDraw::SortAscending(data);
        MyDraw::FrequencyClasses(data, numClasses, midpoints, counts);
        benchmark::DoNotOptimize(counts.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HistogramClasses)
    ->Args({1000, 20})
    ->Args({100000, 100})
    ->Args({1000000, 1000})
    ->Args({1000000, 65535})
    ->Unit(benchmark::kMillisecond);

}  // namespace
