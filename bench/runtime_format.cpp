// Number-to-text speed: the general format behind every list line and label.
#include "runtime/Format.h"
#include "runtime/NumberText.h"

#include <benchmark/benchmark.h>

namespace {

const long double kValues[] = {0.25L, 0.0335L, 0.020453L, 0.0000123456L, 123456.7L, 99999.6L, 1024.76374L};

void BM_FormatGeneral(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rt::FormatGeneral(kValues[i], 5, 3));
        i = (i + 1) % std::size(kValues);
    }
}
BENCHMARK(BM_FormatGeneral);

void BM_FloatToStr(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rt::FloatToStr(kValues[i]));
        i = (i + 1) % std::size(kValues);
    }
}
BENCHMARK(BM_FloatToStr);

// One data line of the population list file.
void BM_FormatDataLine(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rt::Format("%12.5g %18.5g %18.5g", {0.25, 0.0335, 0.020453}));
}
BENCHMARK(BM_FormatDataLine);

void BM_FormatFloatPicture(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rt::FormatFloat("#,##0.###", kValues[i]));
        i = (i + 1) % std::size(kValues);
    }
}
BENCHMARK(BM_FormatFloatPicture);

}  // namespace
