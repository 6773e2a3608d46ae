// Speed of the sphere population window: OK with Uniform diameters for 10^5
// and 10^6 particles, from the click until the list is shown, and reading a
// list of 10^6 lines back as a table. Peak memory is reported as
// peak_rss_MB (the process's high-water mark so far: run one size per
// process, --benchmark_filter, to read it for that size).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "BenchSupport.h"
#include "calculator/StartUp.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"
#include "gui/ScriptedDialogs.h"
#include "physics/MyTypes.h"
#include "populations/MemoToTable.h"
#include "populations/TfrmRandPartik.h"

namespace {

double PeakRssMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void PrepareUniformDiameters(TfrmRandPartik& window, int count)
{
    window.findChild<QAbstractButton*>("rgIzbor0")->click();
    window.SelectDistribution->setCurrentRow(0);
    gui::SetText(window.txtPar1, "0.1");
    gui::SetText(window.txtPar2, "0.5");
    gui::SetText(window.txtPartCount, QString::number(count));
}

void BM_GenerateAndShowSpheres(benchmark::State& state)
{
    calculator::StartUpWindows windows;
    gui::ScriptedDialogsScope dialogs;
    TfrmRandPartik& window = *frmRandPartik;
    window.show();
    PrepareUniformDiameters(window, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        window.btnOK->click();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.Memo1->document()->blockCount());
    }
    if (!dialogs->Calls().empty() || window.Memo1->document()->blockCount() < state.range(0))
        state.SkipWithError("no list");
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
    window.hide();
}
BENCHMARK(BM_GenerateAndShowSpheres)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MemoToTable(benchmark::State& state)
{
    calculator::StartUpWindows windows;
    gui::ScriptedDialogsScope dialogs;
    TfrmRandPartik& window = *frmRandPartik;
    window.show();
    PrepareUniformDiameters(window, static_cast<int>(state.range(0)));
    window.btnOK->click();
    TNizNiz table;
    for (auto _ : state) {
        MyDraw::MemoToTable(window.Memo1, 1, table);
        benchmark::DoNotOptimize(table.data());
    }
    if (!dialogs->Calls().empty() || table.size() != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("the table is short");
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
}
BENCHMARK(BM_MemoToTable)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
