#include "physics/RandomVariates.h"
#include "runtime/Random.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RandomWeibull(benchmark::State& state)
{
    rt::SetRandSeed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomWeibull(0.2, 0.01, 1.5));
}
BENCHMARK(BM_RandomWeibull);

void BM_RandomUniform(benchmark::State& state)
{
    rt::SetRandSeed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomUniform(0.01, 0.5));
}
BENCHMARK(BM_RandomUniform);

void BM_RandomNormal(benchmark::State& state)
{
    rt::SetRandSeed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomNormal(0.25, 0.05));
}
BENCHMARK(BM_RandomNormal);

void BM_RandomLogNormal(benchmark::State& state)
{
    rt::SetRandSeed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomLogNormal(0.25, 0.05));
}
BENCHMARK(BM_RandomLogNormal);

void BM_RandomExponential(benchmark::State& state)
{
    rt::SetRandSeed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomExponential(0.2, 0.01));
}
BENCHMARK(BM_RandomExponential);

// A table of ten rows covering 0 to 1, as a user would type it.
void BM_RandomFromCumulativeTable(benchmark::State& state)
{
    const TDoubleDynArray Cum{0, 0.02, 0.08, 0.2, 0.4, 0.6, 0.8, 0.92, 0.98, 1};
    const TDoubleDynArray Values{0.05, 0.08, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5, 0.7};
    rt::SetRandSeed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomFromCumulativeTable(Cum, Values));
}
BENCHMARK(BM_RandomFromCumulativeTable);

// A table of 10^5 rows, checked once, as a population draws from it: with
// the guard, and without it as a population's blocks draw.
void BM_CumulativeTableLarge(benchmark::State& state, long double (CumulativeTable::*draw)() const)
{
    TDoubleDynArray Cum, Values;
    for (int i = 0; i <= 100000; ++i) {
        Cum.push_back(i / 100000.0);
        Values.push_back(0.05 + i * 1e-5);
    }
    const CumulativeTable table(Cum, Values);
    rt::SetRandSeed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize((table.*draw)());
}
BENCHMARK_CAPTURE(BM_CumulativeTableLarge, Guarded, &CumulativeTable::Draw);
BENCHMARK_CAPTURE(BM_CumulativeTableLarge, Unchecked, &CumulativeTable::DrawUnchecked);

// The same draws without the guard, as a population draws them a block at a
// time (its one test of the error flags per block is not counted here).
template <typename... Parameters>
void BM_UncheckedDraw(benchmark::State& state, double (*draw)(Parameters...), Parameters... parameters)
{
    rt::SetRandSeed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(draw(parameters...));
}
BENCHMARK_CAPTURE(BM_UncheckedDraw, Weibull, RandomWeibullUnchecked, 0.2, 0.01, 1.5);
BENCHMARK_CAPTURE(BM_UncheckedDraw, Uniform, RandomUniformUnchecked, 0.01, 0.5);
BENCHMARK_CAPTURE(BM_UncheckedDraw, Normal, RandomNormalUnchecked, 0.25, 0.05);
BENCHMARK_CAPTURE(BM_UncheckedDraw, LogNormal, RandomLogNormalUnchecked, 0.25, 0.05);
BENCHMARK_CAPTURE(BM_UncheckedDraw, Exponential, RandomExponentialUnchecked, 0.2, 0.01);

}  // namespace
