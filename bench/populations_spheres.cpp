// Speed of the population windows: OK with Uniform diameters for 10^5, 10^6
// and 10^7 spheres and for 10^6 ellipsoids, from the click until the list is
// shown; reading a list of 10^6 lines back as a table; saving it; and the
// frequency histogram of one of its columns, from the menu command until the
// graph window is shown. Peak memory is reported as peak_rss_MB (the
// process's high-water mark so far: run one benchmark per process,
// --benchmark_filter, to read it for that one).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "calculator/StartUp.h"
#include "calculator/TfrmBrzTon.h"
#include "gui/ModalRunner.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"
#include "gui/ScriptedDialogs.h"
#include "physics/MyTypes.h"
#include "populations/MemoToTable.h"
#include "populations/ParticleList.h"
#include "populations/TfrmRandNonSferPartik.h"
#include "populations/TfrmRandPartik.h"
#include "populationlines/ParticleRun.h"
#include "populationlines/SpherePopulation.h"
#include "runtime/Random.h"

namespace {

double PeakRssMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Lines the list shows (the last line break ends the last line).
long LineCount(const populations::ParticleList* memo)
{
    return memo->lines() - 1;
}

void PrepareUniformDiameters(TfrmRandPartik& window, int count)
{
    window.findChild<QAbstractButton*>("rgIzbor0")->click();
    window.SelectDistribution->setCurrentRow(0);
    gui::SetText(window.txtPar1, "0.1");
    gui::SetText(window.txtPar2, "0.5");
    gui::SetText(window.txtPartCount, QString::number(count));
}

// The sphere window showing a list of count particles.
TfrmRandPartik& SphereListOf(int count)
{
    TfrmRandPartik& window = *frmRandPartik;
    window.show();
    PrepareUniformDiameters(window, count);
    window.btnOK->click();
    QApplication::processEvents();
    return window;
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
        benchmark::DoNotOptimize(LineCount(window.Memo1));
    }
    if (!dialogs->Calls().empty() || LineCount(window.Memo1) < state.range(0))
        state.SkipWithError("no list");
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
    window.hide();
}
BENCHMARK(BM_GenerateAndShowSpheres)->Arg(100000)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Ellipsoids (shape class 0: three axes, five columns) with Uniform axes.
void BM_GenerateAndShowEllipsoids(benchmark::State& state)
{
    calculator::StartUpWindows windows;
    gui::ScriptedDialogsScope dialogs;
    frmBrzTon->PartikShapeList->setCurrentRow(0);
    TfrmRandNonSferPartik& window = *frmRandNonSferPartik;
    window.show();
    window.SelectDistribution->setCurrentRow(0);
    const std::pair<QLineEdit*, const char*> limits[] = {
        {window.txtDLongMin, "0.12"},  {window.txtDLongMax, "0.15"},  {window.txtDShortMin, "0.08"},
        {window.txtDShortMax, "0.1"},  {window.txtDInterMin, "0.1"},  {window.txtDInterMax, "0.12"}};
    for (const auto& [edit, text] : limits)
        gui::SetText(edit, text);
    gui::SetText(window.txtPartCount, QString::number(state.range(0)));
    for (auto _ : state) {
        window.btnOK->click();
        QApplication::processEvents();
        benchmark::DoNotOptimize(LineCount(window.Memo1));
    }
    if (!dialogs->Calls().empty() || LineCount(window.Memo1) < state.range(0))
        state.SkipWithError("no list");
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
    window.hide();
}
BENCHMARK(BM_GenerateAndShowEllipsoids)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MemoToTable(benchmark::State& state)
{
    calculator::StartUpWindows windows;
    gui::ScriptedDialogsScope dialogs;
    TfrmRandPartik& window = SphereListOf(static_cast<int>(state.range(0)));
    populations::NumberTable table;
    for (auto _ : state) {
        MyDraw::MemoToTable(window.Memo1, 1, table);
        benchmark::DoNotOptimize(table.cells.data());
    }
    if (!dialogs->Calls().empty() || table.rows != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("the table is short");
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
}
BENCHMARK(BM_MemoToTable)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Save... answered No (no names line), into a file on the temporary folder.
void BM_SavePopulation(benchmark::State& state)
{
    calculator::StartUpWindows windows;
    gui::ScriptedDialogsScope dialogs;
    TfrmRandPartik& window = SphereListOf(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString fileName = dir.filePath("population.dat");
    for (auto _ : state) {
        dialogs->QueueConfirm(false);
        dialogs->QueueFileName(fileName);
        window.Save1->trigger();
    }
    if (dialogs->Texts(gui::ScriptedDialogs::Kind::Error).size() != 0 || QFile(fileName).size() < state.range(0))
        state.SkipWithError("no file");
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
}
BENCHMARK(BM_SavePopulation)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Graph > Frequency > first column with 100 classes, until the graph window
// has been shown and painted.
void BM_FrequencyOfColumn(benchmark::State& state)
{
    calculator::StartUpWindows windows;
    gui::ScriptedDialogsScope dialogs;
    TfrmRandPartik& window = SphereListOf(static_cast<int>(state.range(0)));
    int shown = 0;
    const gui::ModalRunner previous = gui::SetModalRunner([&shown](QDialog& graphWindow) {
        graphWindow.show();
        QApplication::processEvents();
        graphWindow.hide();
        ++shown;
        return static_cast<int>(QDialog::Accepted);
    });
    for (auto _ : state) {
        dialogs->QueueInput("100");
        window.FreqSub1->trigger();
    }
    gui::SetModalRunner(previous);
    if (shown != state.iterations())
        state.SkipWithError("no histogram");
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
}
BENCHMARK(BM_FrequencyOfColumn)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The draws of a population alone, on the calling thread, with lines that
// are empty: 10^6 diameters of the distribution range(0) (the windows'
// order), range(1) = 1 a block at a time without the flags' tests, 0 each
// draw under the full guards (as before the fast path).
void BM_PopulationDraws(benchmark::State& state)
{
    const auto kind = static_cast<populations::DistributionKind>(state.range(0));
    const populations::DrawParameters parameters{0.01, kind == populations::DistributionKind::Uniform ? 0.05 : 0.02,
                                                 1.5};
    const populations::SphereDraw draw = populations::SphereDrawOf(kind, parameters);
    populations::ParticleRunSteps steps;
    steps.draw = [&](double* values) { values[0] = draw.draw(); };
    if (state.range(1) == 1)
        steps.fastDraw = [&](double* values) { values[0] = draw.fastDraw(); };
    steps.line = [](const double*, std::string&) {};
    rt::SetRandSeed(1);
    for (auto _ : state) {
        std::string text;
        populations::AppendParticleLines(text, 1000000, steps);
    }
}
BENCHMARK(BM_PopulationDraws)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
