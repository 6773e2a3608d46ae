/*
 * Checks the inputs, turns the values into class midpoints and counts with FrequencyClasses, puts
 * them into a bar series and shows that series in a new graph window, modally. The two refusals
 * show an error box and return. The range check and any raise from FrequencyClasses come before
 * the window exists, so nothing is shown then. While the window is open, frmGrafEn points at it.
 */
#include "graph/ShowHistogram.h"

#include <cstdint>
#include <memory>

#include "chart/BarSeries.h"
#include "chart/ChartView.h"
#include "graph/HistogramClasses.h"
#include "graph/TfrmGrafEn.h"
#include "gui/Dialogs.h"
#include "gui/ModalRunner.h"
#include "runtime/Errors.h"

namespace MyDraw {

const char* const kNoValuesText = "There are no values for a histogram.";
const char* const kTooManyClassesText = "The number of classes must not exceed 65535.";

namespace {

// This is the largest value std::uint16_t holds, so the cast below keeps every count that passes
// this test.
constexpr int kMaxClasses = 65535;

// Keeps frmGrafEn pointing at the window while it exists.
class CurrentGraphWindow {
public:
    explicit CurrentGraphWindow(TfrmGrafEn* window) { frmGrafEn = window; }
    // The destructor of a local runs during unwinding too, so frmGrafEn is reset even when
    // RunModal or a handler throws.
    ~CurrentGraphWindow() { frmGrafEn = nullptr; }
    CurrentGraphWindow(const CurrentGraphWindow&) = delete;
    CurrentGraphWindow& operator=(const CurrentGraphWindow&) = delete;
};

}  // namespace

void ShowHistogram(const std::vector<double>& data, int numClasses, const QString& xTitle, const QString& yTitle,
                   const QString& chartTitle, bool showMarks)
{
    if (data.empty()) {
        gui::dialogs().Error(QString::fromLatin1(kNoValuesText));
        return;
    }
    if (numClasses > kMaxClasses) {
        gui::dialogs().Error(QString::fromLatin1(kTooManyClassesText));
        return;
    }

    // Declared before the series so that the series is freed first, which
    // takes it out of the chart, and the window after it.
    std::unique_ptr<TfrmGrafEn> window;
    auto series = std::make_unique<chart::TBarSeries>();

    // Reached only after the 65535 test. A negative count raises here, after the series exists but
    // before any window does.
    if (numClasses < 0)
        rt::raiseRangeCheck();
    std::vector<double> midpoints;
    std::vector<std::int32_t> counts;
    // numClasses lies between 0 and 65535 here, so the cast loses nothing; a count of 0 raises
    // inside FrequencyClasses.
    FrequencyClasses(data, static_cast<std::uint16_t>(numClasses), midpoints, counts);

    // midpoints and counts were resized to numClasses entries, so i stays in range.
    for (int i = 0; i < numClasses; ++i)
        series->AddXY(midpoints[i], counts[i], QString(), chart::clTeeColor());
    series->ValueFormat = QStringLiteral("###0.###");
    series->Marks.Visible = showMarks;

    window = std::make_unique<TfrmGrafEn>();
    const CurrentGraphWindow current(window.get());
    window->JednakaMjeraOsi->setEnabled(false);
    chart::TChart& chart = window->Chart();
    chart.BottomAxis.Title.Caption = xTitle;
    chart.LeftAxis.Title.Caption = yTitle;
    chart.Title.Visible = !chartTitle.isEmpty();
    chart.Title.SetText(chartTitle);
    // The chart gets only the pointer; the series stays owned by the unique_ptr above.
    chart.AddSeries(series.get());

    // After the window closes, current resets frmGrafEn, then the series is freed and taken out of
    // the chart, and the window is freed last.
    gui::RunModal(*window);
}

}  // namespace MyDraw
