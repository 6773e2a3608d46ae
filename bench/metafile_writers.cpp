// Cost of a picture of a bar chart with many classes: each bar is a
// rectangle with its label, as the histogram draws them.
#include "chart/metafile/ChartPictures.h"

#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <QLinearGradient>
#include <QPainter>


namespace {

// Returns a drawer that captures bars and gradient by value, so it stays valid after this call
// returns. Each export calls it with the picture's rectangle.
metafile::ChartDrawer barChart(int bars, bool gradient)
{
    return [bars, gradient](QPainter& p, const QRect& r) {
        if (gradient) {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, Qt::white);
            g.setColorAt(1, QColor(180, 200, 255));
            p.fillRect(r, g);
        } else {
            p.fillRect(r, QColor(240, 240, 240));
        }
        p.setPen(Qt::black);
        p.setBrush(Qt::red);
        // Each bar gets an equal slot of the width. For example, 800 px over 20 bars gives 40 px
        // slots with 32 px bars (0.8 of the slot), so neighbouring bars leave a gap.
        const double width = double(r.width()) / bars;
        for (int i = 0; i < bars; ++i) {
            // The remainder keeps each bar inside the rectangle's height. For example, bar 20 on a
            // 600 px picture is 740 % 600 = 140 px tall, and bar 0 is flat.
            const int height = (i * 37) % r.height();
            p.drawRect(QRectF(r.left() + i * width, r.bottom() - height, width * 0.8, height));
            // The label's baseline sits on the rectangle's bottom edge, at the left of its slot.
            p.drawText(QPointF(r.left() + i * width, r.bottom()), QString::number(i));
        }
    };
}

void BM_EnhancedMetafile(benchmark::State& state)
{
    const auto draw = barChart(int(state.range(0)), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(metafile::ChartEnhancedMetafile(draw, QSize(800, 600)));
}
BENCHMARK(BM_EnhancedMetafile)->Arg(20)->Arg(1000);

void BM_Metafile(benchmark::State& state)
{
    const auto draw = barChart(int(state.range(0)), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(metafile::ChartMetafile(draw, QSize(800, 600)));
}
BENCHMARK(BM_Metafile)->Arg(20)->Arg(1000);

// Fixed at 20 bars so that the gradient fill of the panel, not the bars, sets the difference from
// the plain export.
void BM_EnhancedMetafileGradientPanel(benchmark::State& state)
{
    const auto draw = barChart(20, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(metafile::ChartEnhancedMetafile(draw, QSize(800, 600)));
}
BENCHMARK(BM_EnhancedMetafileGradientPanel);

// The same drawer through ChartBitmap, at the same bar counts, beside the two metafile exports.
void BM_Bitmap(benchmark::State& state)
{
    const auto draw = barChart(int(state.range(0)), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(metafile::ChartBitmap(draw, QSize(800, 600)));
}
BENCHMARK(BM_Bitmap)->Arg(20)->Arg(1000);

}  // namespace

// Goes through RunWidgetBenchmarks for the QApplication it creates, which drawing text needs.
int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
