// A full repaint of a histogram-like bar chart (axes, titles, marks) into a
// window-sized image, for a growing number of bars, flat and in 3D (the
// repaint a move of the rotation track bar makes).

#include <benchmark/benchmark.h>

#include "BenchCharts.h"
#include "BenchSupport.h"

#include <QImage>
#include <QPainter>


namespace {


// Full repaints into a window-sized image.
void RepaintInWindow(benchmark::State& state, chart::TChart& c)
{
    QImage img(800, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&img);
        c.Draw(p, img.rect());
    }
}

enum class View { Flat, Orthogonal, Rotated };

void Repaint(benchmark::State& state, bool marks, View view = View::Flat, bool monochrome = false)
{
    chart::TChart c;
    FillBarChart(c, static_cast<int>(state.range(0)), marks);
    c.View3D = view != View::Flat;
    c.View3DOptions.Orthogonal = view == View::Orthogonal;
    c.Monochrome = monochrome;
    RepaintInWindow(state, c);
}

void BM_RepaintBars(benchmark::State& state) { Repaint(state, false); }
// Marks of a hundred characters each: measuring their texts dominates.
void BM_RepaintBarsWithLongMarks(benchmark::State& state)
{
    chart::TChart c;
    FillBarChart(c, static_cast<int>(state.range(0)), true, "0." + QString(98, '0'));
    RepaintInWindow(state, c);
}
// A legend in a 1000-point font.
void BM_RepaintHugeLegendFont(benchmark::State& state)
{
    chart::TChart c;
    FillBarChart(c, 25, false);
    c.Legend.Visible = true;
    c.Legend.LegendStyle = chart::lsValues;
    c.Legend.Font.Size = 1000;
    RepaintInWindow(state, c);
}
void BM_RepaintBarsWithMarks(benchmark::State& state) { Repaint(state, true); }
// The same in black and white: every drawing passes through the colour mapping.
void BM_RepaintBarsWithMarksMonochrome(benchmark::State& state) { Repaint(state, true, View::Flat, true); }
void BM_Repaint3DBarsOrthogonal(benchmark::State& state) { Repaint(state, false, View::Orthogonal); }
void BM_Repaint3DBarsRotated(benchmark::State& state) { Repaint(state, false, View::Rotated); }
void BM_Repaint3DBarsRotatedWithMarks(benchmark::State& state) { Repaint(state, true, View::Rotated); }

}  // namespace

BENCHMARK(BM_RepaintBars)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintBarsWithMarks)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintBarsWithLongMarks)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintHugeLegendFont)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintBarsWithMarksMonochrome)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint3DBarsOrthogonal)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint3DBarsRotated)->Arg(20)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint3DBarsRotatedWithMarks)->Arg(1000)->Arg(65535)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
