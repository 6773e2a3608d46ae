#pragma once
// Group "Format" of the Bar and Bubble series pages: the style list "Style:",
// the colour button and "Color Each", named prefix + ending
// ("BubbleSerGroupFormat", "BarSerStyle", "BubbleSerColor").
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QWidget;

namespace chart {
class TChartSeries;
}
namespace gui {
class ColorButton;
}

namespace charteditor {

class SeriesHandlers;

class SeriesFormatGroup {
public:
    // "Color Each" is named apart: the Bar page calls it "CheckBox1".
    SeriesFormatGroup(QWidget* parent, const QString& prefix, const QString& colorEachName, SeriesHandlers& handlers);

    // Shows the series with styleText as the style list's text.
    void Load(const QString& styleText, const chart::TChartSeries& series);

    QGroupBox* Group;
    QComboBox* Style;
    gui::ColorButton* Color;
    QCheckBox* ColorEach;
};

}  // namespace charteditor
