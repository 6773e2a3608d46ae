// Export of a histogram-like chart with many bars and marks as an enhanced
// metafile and a metafile, against a repaint of the same chart into a
// window-sized image. Set SV_BENCH_DUMP to a folder to keep the files of
// the first run for a look in other programs.
#include "chart/BarSeries.h"
#include "chart/Chart.h"
#include "chart/metafile/ChartPictures.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace {

const QSize PictureSize(800, 600);

void FillChart(chart::TChart& c, int bars)
{
    c.Color = QColor(Qt::white);
    c.Legend.Visible = false;
    c.BottomAxis.Title.Caption = "Diameter (mm)";
    c.LeftAxis.Title.Caption = "Count";
    auto* s = new chart::TBarSeries;
    s->XValues.Reserve(bars);
    s->YValues.Reserve(bars);
    for (int i = 0; i < bars; ++i)
        s->AddXY(0.5 + i, (i * 7919) % 1000);
    s->ValueFormat = "###0.###";
    s->Marks.Visible = true;
    c.AddSeries(s);
}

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
    FillChart(c, int(state.range(0)));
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
    FillChart(c, int(state.range(0)));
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

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
