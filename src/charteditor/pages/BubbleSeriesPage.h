#pragma once
// The Bubble series page, shown above the Point page: tab "Format" (pointer
// style, colour, border), tab "General" and tab "Marks".
#include <memory>

#include "charteditor/groups/PenGroup.h"
#include "charteditor/pages/MarksTab.h"
#include "charteditor/pages/SeriesFormatGroup.h"
#include "charteditor/pages/SeriesGeneralTab.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QTabWidget;

namespace chart {
class TBubbleSeries;
}
namespace gui {
class ColorButton;
}

namespace charteditor {

class SeriesHandlers;

class BubbleSeriesPage {
public:
    BubbleSeriesPage(QGroupBox* page, SeriesHandlers& handlers, const gui::KeyPressHandler& keys);

    void Load(const chart::TBubbleSeries& series);

    QTabWidget* BubbleSerTabs;
    std::unique_ptr<SeriesFormatGroup> Format;  // BubbleSerStyle, BubbleSerColor, BubbleSerColorEach
    std::unique_ptr<PenGroup> Border;  // BubbleSerBorderColor, ...Visible, ...Style, ...Width
    std::unique_ptr<SeriesGeneralTab> General;
    std::unique_ptr<MarksTab> Marks;
};

}  // namespace charteditor
