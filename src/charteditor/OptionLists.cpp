#include "charteditor/OptionLists.h"

#include <QComboBox>
#include <QWidget>

#include "chart/ChartEnums.h"

namespace charteditor {
namespace {

using namespace chart;

// The pixel-format list stops before "Custom".
const QStringList& PixelFormatEntries()
{
    static const QStringList entries = EnumNames<TPixelFormat>().mid(0, pfCustom);
    return entries;
}

}  // namespace

const std::vector<OptionListEntry>& EnumerationLists()
{
    static const std::vector<OptionListEntry> lists{
        {"LineSerPointStyle", &EnumNames<TSeriesPointerStyle>()},
        {"LineSerLineStyle", &EnumNames<TPenStyle>()},
        {"PointSerPointStyle", &EnumNames<TSeriesPointerStyle>()},
        {"PointSerBorderStyle", &EnumNames<TPenStyle>()},
        {"BarSerStyle", &EnumNames<TBarStyle>()},
        {"BarSerBorderStyle", &EnumNames<TPenStyle>()},
        {"BubbleSerStyle", &EnumNames<TSeriesPointerStyle>()},
        {"BubbleSerBorderStyle", &EnumNames<TPenStyle>()},
        {"ArrowSerStyle", &EnumNames<TPenStyle>()},
        {"AxisTitlePenStyle", &EnumNames<TPenStyle>()},
        {"AxisLabelStyle", &EnumNames<TAxisLabelStyle>()},
        {"AxisAxisStyle", &EnumNames<TPenStyle>()},
        {"AxisTicksStyle", &EnumNames<TPenStyle>()},
        {"AxisTicksInnerStyle", &EnumNames<TPenStyle>()},
        {"AxisMinorTicksStyle", &EnumNames<TPenStyle>()},
        {"AxisGridStyle", &EnumNames<TPenStyle>()},
        {"AxisPositionUnits", &EnumNames<TTeeUnits>()},
        {"ChartTitleAlignment", &EnumNames<TAlignment>()},
        {"ChartTitleFrameStyle", &EnumNames<TPenStyle>()},
        {"ChartTitleBevel", &EnumNames<TBevelCut>()},
        {"ChartLegendLegendStyle", &EnumNames<TLegendStyle>()},
        {"ChartLegendTextStyle", &EnumNames<TLegendTextStyle>()},
        {"ChartLegendDividingLinesStyle", &EnumNames<TPenStyle>()},
        {"ChartLegendSymbolPenStyle", &EnumNames<TPenStyle>()},
        {"ChartLegendSymbolWidthUnits", &EnumNames<TLegendSymbolSize>()},
        {"ChartLegendSymbolPosition", &EnumNames<TLegendSymbolPosition>()},
        {"ChartLegendTitleTextAlignment", &EnumNames<TAlignment>()},
        {"ChartLegendBevel", &EnumNames<TBevelCut>()},
        {"ChartLegendFrameStyle", &EnumNames<TPenStyle>()},
        {"ChartBevelInner", &EnumNames<TBevelCut>()},
        {"ChartBevelOuter", &EnumNames<TBevelCut>()},
        {"ChartBorderStyle", &EnumNames<TPenStyle>()},
        {"ChartMarginUnits", &EnumNames<TTeeUnits>()},
        {"ChartGradientDirection", &EnumNames<TGradientDirection>()},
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
        auto* combo = window->findChild<QComboBox*>(QString::fromLatin1(list.name));
        if (combo == nullptr)
            continue;
        combo->clear();
        combo->addItems(*list.entries);
        combo->setEditText(list.entries->value(0));
    }
    for (const QString& name : FontLists())
        if (auto* combo = window->findChild<QComboBox*>(name)) {
            // Adding to an empty list would select the first font.
            const QString text = combo->currentText();
            const int index = combo->currentIndex();
            combo->addItems(fonts);
            combo->setCurrentIndex(index);
            combo->setEditText(text);
        }
}

}  // namespace charteditor
