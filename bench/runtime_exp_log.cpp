// The extended power, exponential and logarithm beside the C library's
// (powl, expl, logl) on the same arguments, in the ranges the settling laws
// and the random variates use.
#include "runtime/ExpLog.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kCount = 4096;  // a power of two: the index wraps with a mask

struct Arguments {
    std::vector<long double> bases, exponents, exponentials, logarithms;
    Arguments()
    {
        std::mt19937_64 generator(7);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        // The laws' exponents: 1/3, 2/3, 3/2, the sieve map's, the shape classes'.
        const long double physicsExponents[] = {1.0L / 3, 2.0L / 3, 1.5L, 0.9897L, 2.5L, 0.7L, 1.3L, 0.8L};
        for (std::size_t i = 0; i < kCount; ++i) {
            bases.push_back(std::pow(10.0L, -6 + 14 * unit(generator)));
            exponents.push_back(physicsExponents[i % 8]);
            exponentials.push_back(-40 + 80 * unit(generator));
            logarithms.push_back(std::pow(10.0L, -8 + 16 * unit(generator)));
        }
    }
};

const Arguments& arguments()
{
    static const Arguments a;
    return a;
}

template <long double (*Function)(long double, long double)>
void Power(benchmark::State& state)
{
    const Arguments& a = arguments();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Function(a.bases[i], a.exponents[i]));
        i = (i + 1) & (kCount - 1);
    }
}

template <long double (*Function)(long double)>
void Unary(benchmark::State& state, const std::vector<long double>& values)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Function(values[i]));
        i = (i + 1) & (kCount - 1);
    }
}

long double libraryPower(long double x, long double y) { return powl(x, y); }
long double libraryExp(long double x) { return expl(x); }
long double libraryLog(long double x) { return logl(x); }

void BM_PowerLibrary(benchmark::State& state) { Power<libraryPower>(state); }
void BM_PowerOurs(benchmark::State& state) { Power<rt::PowerOfPositive>(state); }
void BM_ExpLibrary(benchmark::State& state) { Unary<libraryExp>(state, arguments().exponentials); }
void BM_ExpOurs(benchmark::State& state) { Unary<rt::Exp>(state, arguments().exponentials); }
void BM_LogLibrary(benchmark::State& state) { Unary<libraryLog>(state, arguments().logarithms); }
void BM_LogOurs(benchmark::State& state) { Unary<rt::Log>(state, arguments().logarithms); }

BENCHMARK(BM_PowerLibrary);
BENCHMARK(BM_PowerOurs);
BENCHMARK(BM_ExpLibrary);
BENCHMARK(BM_ExpOurs);
BENCHMARK(BM_LogLibrary);
BENCHMARK(BM_LogOurs);

}  // namespace
