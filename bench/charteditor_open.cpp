// Speed of opening the chart editor: the window is built, shown (which fills
// its option lists, the font lists with every installed font), activated,
// and the histogram's series node pressed, which fills the Bar page; then
// the window is drawn once. Argument: the number of installed fonts.
#include <benchmark/benchmark.h>

#include <memory>

#include <QDialog>
#include <QTreeWidget>

#include "BenchSupport.h"
#include "chart/BarSeries.h"
#include "chart/Chart.h"
#include "charteditor/EditorState.h"
#include "charteditor/TfrmUrediGraf.h"
#include "gui/ScreenFonts.h"

namespace {

QStringList ManyFonts(int count)
{
    QStringList fonts;
    for (int i = 0; i < count; ++i)
        fonts << QStringLiteral("Installed Font Family %1").arg(i, 3, 10, QLatin1Char('0'));
    return fonts;
}

void BM_OpenEditor(benchmark::State& state)
{
    const QStringList fonts = ManyFonts(static_cast<int>(state.range(0)));
    const gui::FontSource previous = gui::SetScreenFontSource([&fonts] { return fonts; });
    chart::TChart chart;
    auto* bars = new chart::TBarSeries;
    for (int i = 0; i < 20; ++i)
        bars->AddXY(i + 0.5, (i * 37) % 100);
    chart.AddSeries(bars);

    for (auto _ : state) {
        charteditor::ResetEditorState();
        const std::unique_ptr<QDialog> window = CreateUrediGraf(chart);
        auto& editor = static_cast<TfrmUrediGraf&>(*window);
        editor.show();
        editor.FormActivate();
        QTreeWidgetItem* series = editor.SeriesNode()->child(0);
        editor.TreeView1MouseDown(series);
        benchmark::DoNotOptimize(editor.grab());
        editor.hide();
    }
    gui::SetScreenFontSource(previous);
}
BENCHMARK(BM_OpenEditor)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
