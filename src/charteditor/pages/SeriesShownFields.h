#pragma once
// Whether and in which colour a series shows, at the head of the Line and
// Point series pages' General group: "Visible", the colour button and "Show
// in Legend", named prefix + ending ("PointSerVisible", "LineSerShowLegend"),
// in the host's form.
#include <QString>

class QCheckBox;
class QWidget;

namespace chart {
class TChartSeries;
}
namespace gui {
class ColorButton;
}

namespace charteditor {

class SeriesHandlers;

class SeriesShownFields {
public:
    // The colour button is named apart: the Line page calls it "LineSeriesColor".
    SeriesShownFields(QWidget* host, const QString& prefix, const QString& colorName, SeriesHandlers& handlers);

    void Load(const chart::TChartSeries& series);

    QCheckBox* Visible;
    gui::ColorButton* Color;
    QCheckBox* ShowLegend;
};

}  // namespace charteditor
