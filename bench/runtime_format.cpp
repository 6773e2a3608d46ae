// Number-text speed: the general format behind every list line and label,
// and reading numbers back.
#include "runtime/Format.h"
#include "runtime/NumberText.h"

#include <benchmark/benchmark.h>

#include <string>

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

// The lines of a population list, "%12.5g %18.5g %18.5g" each, as the
// populations append them.
void BM_AppendListLines(benchmark::State& state)
{
    std::string text;
    for (auto _ : state) {
        text.clear();
        for (int i = 0; i < 1000; ++i) {
            const long double diameter = 0.1L + i * 0.0004L;
            rt::AppendGeneral(text, diameter, 12, 5);
            text += ' ';
            rt::AppendGeneral(text, diameter * 0.137L, 18, 5);
            text += ' ';
            rt::AppendGeneral(text, diameter * diameter * diameter * 1.3875L, 18, 5);
            text += '\n';
        }
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_AppendListLines);

// Reading the numbers of a list or a table back: plain decimals, and ones
// with an exponent or more digits than the quick way reads.
void BM_StrToFloat(benchmark::State& state)
{
    const std::string plain[] = {"0.25", "0.020453", "1024.76374", "-12.5", "0.00012346"};
    const std::string other[] = {"1.2346E-005", "0.1234567890123456789012", "1e300", "2.5e-40", "9.87654E+028"};
    const std::string* texts = state.range(0) == 0 ? plain : other;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rt::StrToFloat(texts[i]));
        i = (i + 1) % 5;
    }
}
BENCHMARK(BM_StrToFloat)->Arg(0)->Arg(1);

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
