// Speed of the histogram: sorting and counting the classes of large value
// lists, and repainting the graph window's chart of a histogram.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include <QImage>
#include <QPainter>

#include "BenchSupport.h"
#include "chart/BarSeries.h"
#include "chart/ChartView.h"
#include "graph/HistogramClasses.h"
#include "graph/TfrmGrafEn.h"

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

// Classes of an unsorted list, as a histogram call does them.
void BM_HistogramClasses(benchmark::State& state)
{
    const std::vector<double> values = LogNormalValues(static_cast<std::size_t>(state.range(0)));
    const auto numClasses = static_cast<std::uint16_t>(state.range(1));
    std::vector<double> midpoints;
    std::vector<std::int32_t> counts;
    for (auto _ : state) {
        MyDraw::FrequencyClasses(values, numClasses, midpoints, counts);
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

// One full drawing of the graph window's chart holding the histogram, with
// marks and axis titles, at the window's size.
void BM_HistogramRepaint(benchmark::State& state)
{
    std::vector<double> data = LogNormalValues(static_cast<std::size_t>(state.range(0)));
    const auto numClasses = static_cast<std::uint16_t>(state.range(1));
    std::vector<double> midpoints;
    std::vector<std::int32_t> counts;
    MyDraw::FrequencyClasses(data, numClasses, midpoints, counts);

    TfrmGrafEn window;
    chart::TChart& chart = window.Chart();
    auto series = std::make_unique<chart::TBarSeries>();
    for (int i = 0; i < numClasses; ++i)
        series->AddXY(midpoints[i], counts[i]);
    series->ValueFormat = QStringLiteral("###0.###");
    series->Marks.Visible = true;
    chart.BottomAxis.Title.Caption = QStringLiteral("Diameter (mm)");
    chart.LeftAxis.Title.Caption = QStringLiteral("Frequency");
    chart.AddSeries(series.get());

    QImage image(442, 331, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        chart.Draw(painter, image.rect());
    }
}
BENCHMARK(BM_HistogramRepaint)
    ->Args({1000, 20})
    ->Args({100000, 100})
    ->Args({1000000, 1000})
    ->Args({1000000, 65535})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
