#pragma once
// Tab "General" of the Bar and Bubble series pages: "Visible", "Show in
// Legend", the X value order "Sort:" and the two date-time axes, named
// prefix + ending ("BarSerVisible", "BubbleSerXValuesSort").
#include <QString>

class QCheckBox;
class QComboBox;
class QWidget;

namespace chart {
class TChartSeries;
}

namespace charteditor {

class SeriesHandlers;

class SeriesGeneralTab {
public:
    SeriesGeneralTab(QWidget* tab, const QString& prefix, SeriesHandlers& handlers);
    void Load(const chart::TChartSeries& series);

    QCheckBox* Visible;
    QCheckBox* ShowLegend;
    QComboBox* XValuesSort;
    QCheckBox* DateTimeBottomAxis;
    QCheckBox* DateTimeLeftAxis;
};

}  // namespace charteditor
