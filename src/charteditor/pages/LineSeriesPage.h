#pragma once
// The Line series page: general settings, the pointer, the line pen, the
// value orders and date-time axes of a line series.
#include <memory>

#include "charteditor/groups/IntegerField.h"
#include "charteditor/groups/PenGroup.h"
#include "charteditor/pages/PointerFields.h"
#include "charteditor/pages/SeriesShownFields.h"
#include "charteditor/pages/SeriesValuesGroup.h"

class QCheckBox;
class QComboBox;
class QGroupBox;

namespace chart {
class TLineSeries;
}
namespace gui {
class ColorButton;
}

namespace charteditor {

class SeriesHandlers;

class LineSeriesPage {
public:
    LineSeriesPage(QGroupBox* page, SeriesHandlers& handlers, const gui::KeyPressHandler& keys);

    void Load(const chart::TLineSeries& series);

    std::unique_ptr<SeriesShownFields> Shown;  // LineSerVisible, LineSeriesColor, LineSerShowLegend
    QCheckBox* LineSerColorEachLine;
    QCheckBox* LineSerPointVisible;
    std::unique_ptr<PointerFields> Pointer;  // LineSerPointStyle, LineSerPointWidth, LineSerPointHeight
    std::unique_ptr<PenGroup> LinePen;  // LineSerLineStyle, LineSerLineWidth
    // LineSerXvaluesSort, LineSerYValuesSort, LineSerDateTimeBottomAxis, ...LeftAxis
    std::unique_ptr<SeriesValuesGroup> Values;
};

}  // namespace charteditor
