// Speed of the print-layout preview while a margin line is dragged: every
// mouse move redraws the chart of a histogram into the page preview, so the
// chart follows the line.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include <QImage>
#include <QPainter>

#include "BenchSupport.h"
#include "chart/BarSeries.h"
#include "chart/Chart.h"
#include "graph/TfrmGrafEn.h"
#include "graph/TfrmPrintGraf.h"

namespace {

// One mouse move with the left line grabbed, alternating between two
// positions so each move changes the rectangle.
void BM_DragLeftLineStep(benchmark::State& state)
{
    TfrmGrafEn graph;
    chart::TChart& chart = graph.Chart();
    auto* bars = new chart::TBarSeries;
    for (int i = 0; i < state.range(0); ++i)
        bars->AddXY(i + 0.5, (i * 37) % 100);
    chart.AddSeries(bars);
    chart.PrintProportional = false;
    QImage screen(442, 331, QImage::Format_RGB32);
    {
        QPainter painter(&screen);
        chart.Draw(painter, screen.rect());
    }
    const std::unique_ptr<QDialog> owner = CreatePrintGraf(chart);
    TfrmPrintGraf& window = *frmPrintGraf;
    window.LoadPrintPage();
    PrintGrafState.GrabLeft = true;
    int step = 0;
    for (auto _ : state)
        window.PrintImageMouseMove(30 + (++step % 2) * 10, 80);
    PrintGrafState.GrabLeft = false;
}
BENCHMARK(BM_DragLeftLineStep)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
