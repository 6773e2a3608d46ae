#pragma once
// The General page: how the chart reacts to the mouse. Tab "Zoom": whether
// a dragged rectangle zooms, the rectangle's pen and the directions a zoom
// acts in; tab "Scroll": the directions the chart scrolls in and the mouse
// button that scrolls. Every control runs ChartGeneralChange, which writes
// all seven settings while the page is loaded.
#include <memory>

#include "charteditor/groups/IntegerField.h"
#include "charteditor/groups/RadioGroup.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QObject;
class QTabWidget;

namespace chart {
class TChart;
}
namespace gui {
class ColorButton;
}

namespace charteditor {

class GeneralPage {
public:
    GeneralPage(QTabWidget* page, chart::TChart& chart, const gui::KeyPressHandler& keys);
    ~GeneralPage();

    // Chart to controls; fills the two drop-down lists the first time.
    void LoadGeneralPage();
    // Controls to chart, while the General page is loaded.
    void ChartGeneralChange(QObject* sender);

    QCheckBox* ChartZoomAllow;
    QGroupBox* ChartZoomPen;
    QCheckBox* ChartZoomPenVisible;
    gui::ColorButton* ChartZoomPenColor;
    std::unique_ptr<IntegerField> ChartZoomPenWidth;  // its up-down is UpDown25
    QComboBox* ChartZoomDirection;
    std::unique_ptr<RadioGroup> rgAllowScroll;  // 0 "None" .. 3 "Both"
    QComboBox* ChartScrollMouseButton;

private:
    void Bind();
    void FillDropDownLists();

    chart::TChart& chart_;
};

}  // namespace charteditor
