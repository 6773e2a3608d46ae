// Export of a histogram-like chart with many bars and marks as an enhanced
// metafile and a metafile, against a repaint of the same chart into a
// window-sized image. Set SV_BENCH_DUMP to a folder to keep the files of
// the first run for a look in other programs.
#include "chart/metafile/ChartPictures.h"

#include <benchmark/benchmark.h>

#include "BenchCharts.h"
#include "BenchSupport.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace {

const QSize PictureSize(800, 600);

void Dump(const QByteArray& data, const char* name)
{
    const char* dir = std::getenv("SV_BENCH_DUMP");
    if (dir == nullptr)
        return;
    QFile file(QString::fromLocal8Bit(dir) + "/" + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
}

void BM_RepaintBarsWithMarks(benchmark::State& state)
{
    chart::TChart c;
    FillBarChart(c, int(state.range(0)), true);
    QImage img(PictureSize, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&img);
        c.Draw(p, img.rect());
    }
}

template <QByteArray (*Export)(const metafile::ChartDrawer&, const QSize&)>
void ExportBarsWithMarks(benchmark::State& state, const char* dumpName)
{
    chart::TChart c;
    FillBarChart(c, int(state.range(0)), true);
    const metafile::ChartDrawer draw = [&c](QPainter& p, const QRect& r) { c.Draw(p, r); };
    bool dumped = false;
    for (auto _ : state) {
        const QByteArray data = Export(draw, PictureSize);
        if (!dumped)
            Dump(data, dumpName);
        dumped = true;
        state.counters["bytes"] = double(data.size());
    }
}

void BM_EnhancedMetafileBarsWithMarks(benchmark::State& state)
{
    ExportBarsWithMarks<metafile::ChartEnhancedMetafile>(state, "bars.emf");
}

void BM_MetafileBarsWithMarks(benchmark::State& state)
{
    ExportBarsWithMarks<metafile::ChartMetafile>(state, "bars.wmf");
}

}  // namespace

BENCHMARK(BM_RepaintBarsWithMarks)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnhancedMetafileBarsWithMarks)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetafileBarsWithMarks)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
