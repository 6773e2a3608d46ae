/*
 * Names every enumeration combo box of the editor with its entries, names the font combo boxes,
 * and fills whichever of them a window holds. The entry lists are function-level statics built on
 * first use, so the pointers kept in EnumerationLists stay valid for the whole run, and several
 * combo boxes share one list. Enumeration combos are cleared and refilled; font combos only get
 * the fonts appended, keeping the text they showed.
 */
#include "charteditor/OptionLists.h"

#include <QComboBox>
#include <QWidget>

#include "chart/ChartEnums.h"
#include "charteditor/OptionEntries.h"

namespace charteditor {
namespace {

using namespace chart;

// The pixel-format list stops before "Custom".
const QStringList& PixelFormatEntries()
{
    // mid(0, pfCustom) keeps positions 0 to pfCustom - 1, so each remaining entry still sits at
    // its value's ordinal, and pfCustom and any later values are left out.
    static const QStringList entries = OptionEntries<TPixelFormat>().mid(0, pfCustom);
    return entries;
}

}  // namespace

const std::vector<OptionListEntry>& EnumerationLists()
{
    // Built once. A name here must equal the combo box's objectName exactly; otherwise
    // FillOptionLists finds nothing and skips that list.
    static const std::vector<OptionListEntry> lists{
        {"LineSerPointStyle", &OptionEntries<TSeriesPointerStyle>()},
        {"LineSerLineStyle", &OptionEntries<TPenStyle>()},
        {"PointSerPointStyle", &OptionEntries<TSeriesPointerStyle>()},
        {"PointSerBorderStyle", &OptionEntries<TPenStyle>()},
        {"BarSerStyle", &OptionEntries<TBarStyle>()},
        {"BarSerBorderStyle", &OptionEntries<TPenStyle>()},
        {"BubbleSerStyle", &OptionEntries<TSeriesPointerStyle>()},
        {"BubbleSerBorderStyle", &OptionEntries<TPenStyle>()},
        {"ArrowSerStyle", &OptionEntries<TPenStyle>()},
        {"AxisTitlePenStyle", &OptionEntries<TPenStyle>()},
        {"AxisLabelStyle", &OptionEntries<TAxisLabelStyle>()},
        {"AxisAxisStyle", &OptionEntries<TPenStyle>()},
        {"AxisTicksStyle", &OptionEntries<TPenStyle>()},
        {"AxisTicksInnerStyle", &OptionEntries<TPenStyle>()},
        {"AxisMinorTicksStyle", &OptionEntries<TPenStyle>()},
        {"AxisGridStyle", &OptionEntries<TPenStyle>()},
        {"AxisPositionUnits", &OptionEntries<TTeeUnits>()},
        {"ChartTitleAlignment", &OptionEntries<TAlignment>()},
        {"ChartTitleFrameStyle", &OptionEntries<TPenStyle>()},
        {"ChartTitleBevel", &OptionEntries<TBevelCut>()},
        {"ChartLegendLegendStyle", &OptionEntries<TLegendStyle>()},
        {"ChartLegendTextStyle", &OptionEntries<TLegendTextStyle>()},
        {"ChartLegendDividingLinesStyle", &OptionEntries<TPenStyle>()},
        {"ChartLegendSymbolPenStyle", &OptionEntries<TPenStyle>()},
        {"ChartLegendSymbolWidthUnits", &OptionEntries<TLegendSymbolSize>()},
        {"ChartLegendSymbolPosition", &OptionEntries<TLegendSymbolPosition>()},
        {"ChartLegendTitleTextAlignment", &OptionEntries<TAlignment>()},
        {"ChartLegendBevel", &OptionEntries<TBevelCut>()},
        {"ChartLegendFrameStyle", &OptionEntries<TPenStyle>()},
        {"ChartBevelInner", &OptionEntries<TBevelCut>()},
        {"ChartBevelOuter", &OptionEntries<TBevelCut>()},
        {"ChartBorderStyle", &OptionEntries<TPenStyle>()},
        {"ChartMarginUnits", &OptionEntries<TTeeUnits>()},
        {"ChartGradientDirection", &OptionEntries<TGradientDirection>()},
        {"ChartPixelFormat", &PixelFormatEntries()},
    };
    return lists;
}

const QStringList& FontLists()
{
    static const QStringList lists{"BarSerMarksFontName",     "BubbleSerMarksFontName", "AxisTitleFontName",
                                   "AxisLabelsFontName",      "ChartTitleFontName",     "ChartLegendTitleFontName",
                                   "ChartLegendFontName"};
    return lists;
}

void FillOptionLists(QWidget* window, const QStringList& fonts)
{
    for (const OptionListEntry& list : EnumerationLists()) {
        // findChild searches all of window's descendants, so combo boxes nested inside the page
        // containers are found.
        auto* combo = window->findChild<QComboBox*>(QString::fromLatin1(list.name));
        if (combo == nullptr)
            continue;
        // Clearing first means a second fill leaves each entry once, not twice.
        combo->clear();
        combo->addItems(*list.entries);
        // value(0) gives an empty string when the list has no entries, so the edit text is then
        // blank rather than out of range.
        combo->setEditText(list.entries->value(0));
    }
    for (const QString& name : FontLists())
        if (auto* combo = window->findChild<QComboBox*>(name)) {
            // Adding to an empty list would select the first font.
            const QString text = combo->currentText();
            // addItems on an empty combo selects index 0; setting back the saved index and text
            // undoes that change.
            const int index = combo->currentIndex();
            combo->addItems(fonts);
            combo->setCurrentIndex(index);
            combo->setEditText(text);
        }
}

}  // namespace charteditor
