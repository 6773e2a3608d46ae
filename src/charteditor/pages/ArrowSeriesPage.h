#pragma once
// The Arrow series page, shown above the Point page: one tab "Format" with
// the series' general settings, its pen, the arrow heads' size and the
// date-time axes.
#include <memory>

#include "charteditor/groups/IntegerField.h"
#include "charteditor/groups/PenGroup.h"

class QCheckBox;
class QGroupBox;
class QTabWidget;

namespace chart {
class TArrowSeries;
}
namespace gui {
class ColorButton;
}

namespace charteditor {

class SeriesHandlers;

class ArrowSeriesPage {
public:
    ArrowSeriesPage(QGroupBox* page, SeriesHandlers& handlers, const gui::KeyPressHandler& keys);

    void Load(const chart::TArrowSeries& series);

    QTabWidget* ArrowSerTabs;
    QCheckBox* ArrowSerVisible;
    QCheckBox* ArrowSerShowLegend;
    QCheckBox* ArrowSerColorEach;
    gui::ColorButton* ArrowSerColor;
    std::unique_ptr<PenGroup> Pen;  // ArrowSerStyle, ArrowSerWidth
    std::unique_ptr<IntegerField> ArrowSerArrowWidth;
    std::unique_ptr<IntegerField> ArrowSerArrowHeight;
    QCheckBox* ArrowSerDateTimeBottomAxis;
    QCheckBox* ArrowSerDateTimeLeftAxis;
};

}  // namespace charteditor
