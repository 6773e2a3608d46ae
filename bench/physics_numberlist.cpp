/*
 * Times ParseNumberList on one fixed three-column particle line, refilling the same list each
 * time, and reports the line's length as the chars counter.
 */
#include "physics/NumberList.h"

#include <benchmark/benchmark.h>

namespace {

// One particle line of three columns, 50 characters long.
void BM_ParseNumberList(benchmark::State& state)
{
    const std::string line = "        0.25             0.0335           0.020453";
    TDoubleDynArray list;
    for (auto _ : state) {
        ParseNumberList(line, list);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["chars"] = static_cast<double>(line.size());
}
BENCHMARK(BM_ParseNumberList);

}  // namespace
