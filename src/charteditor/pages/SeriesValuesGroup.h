#pragma once
// The value orders and date-time axes of the Line and Point series pages, in
// a widget of their own: "Sort XValues:", "Sort YValues:", "Date Time Bottom
// Axis" and "Date Time Left Axis", named prefix + ending ("PointSerValues",
// "PointSerYValuesSort", "LineSerDateTimeLeftAxis").
#include <QString>

class QCheckBox;
class QComboBox;
class QWidget;

namespace chart {
class TChartSeries;
}

namespace charteditor {

class SeriesHandlers;

class SeriesValuesGroup {
public:
    // The X list is named apart: the Line page spells it "LineSerXvaluesSort".
    SeriesValuesGroup(QWidget* parent, const QString& prefix, const QString& xValuesSortName, SeriesHandlers& handlers);

    void Load(const chart::TChartSeries& series);

    QWidget* Widget;
    QComboBox* XValuesSort;
    QComboBox* YValuesSort;
    QCheckBox* DateTimeBottomAxis;
    QCheckBox* DateTimeLeftAxis;
};

}  // namespace charteditor
