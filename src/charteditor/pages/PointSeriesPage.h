#pragma once
// The Point series page: general settings and the pointer, the pointer's
// border, the value orders and date-time axes. A bubble or arrow series is a
// point series too and fills this page before its own.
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
class TPointSeries;
}
namespace gui {
class ColorButton;
}

namespace charteditor {

class SeriesHandlers;

class PointSeriesPage {
public:
    PointSeriesPage(QGroupBox* page, SeriesHandlers& handlers, const gui::KeyPressHandler& keys);

    void Load(const chart::TPointSeries& series);

    std::unique_ptr<SeriesShownFields> Shown;  // PointSerVisible, PointSerColor, PointSerShowLegend
    std::unique_ptr<PointerFields> Pointer;  // PointSerPointStyle, PointSerPointWidth, PointSerPointHeight
    // PointSerPointBordColor, ...Visible, ...Width and PointSerBorderStyle.
    std::unique_ptr<PenGroup> Border;
    // PointSerXValuesSort, PointSerYValuesSort, PointSerDateTimeBottomAxis, ...LeftAxis
    std::unique_ptr<SeriesValuesGroup> Values;
};

}  // namespace charteditor
