#pragma once
// The Bar series page, the one the histogram reaches: tab "Format" (bar
// style, colour, size and border), tab "General" (visible, legend, value
// order, date-time axes) and tab "Marks".
#include <memory>

#include "charteditor/groups/IntegerField.h"
#include "charteditor/groups/PenGroup.h"
#include "charteditor/pages/MarksTab.h"
#include "charteditor/pages/SeriesFormatGroup.h"
#include "charteditor/pages/SeriesGeneralTab.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QTabWidget;

namespace chart {
class TBarSeries;
}
namespace gui {
class ColorButton;
}

namespace charteditor {

class SeriesHandlers;

class BarSeriesPage {
public:
    BarSeriesPage(QGroupBox* page, SeriesHandlers& handlers, const gui::KeyPressHandler& keys);

    void Load(const chart::TBarSeries& series);

    QTabWidget* BarSerTabs;
    std::unique_ptr<SeriesFormatGroup> Format;  // BarSerStyle, BarSerColor, CheckBox1 ("Color Each")
    std::unique_ptr<IntegerField> BarSerDepth;
    std::unique_ptr<IntegerField> BarSerWidth;
    std::unique_ptr<IntegerField> BarSerOffset;
    QCheckBox* BarSerSideMargins;
    QCheckBox* BarSerAutoMarkPos;
    std::unique_ptr<PenGroup> Border;  // BarSerBorderColor, ...Visible, ...Style, ...Width
    // BarSerVisible, BarSerShowLegend, BarSerXValuesSort, BarSerDateTime...
    std::unique_ptr<SeriesGeneralTab> General;
    std::unique_ptr<MarksTab> Marks;
};

}  // namespace charteditor
