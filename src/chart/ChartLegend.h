#pragma once
// The legend: a box listing each series with a symbol and its title.
#include "chart/ChangeNotifier.h"
#include "chart/ChartEnums.h"
#include "chart/ChartFont.h"
#include "chart/ChartGradient.h"
#include "chart/ChartPen.h"
#include "chart/ChartShadow.h"

#include <QColor>
#include <QRect>
#include <QStringList>

namespace chart {

class TLegendSymbol : public ChartElement {
public:
    explicit TLegendSymbol(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<bool> Visible{notifier_};
    Prop<bool> Continuous{notifier_};
    Prop<bool> Squared{notifier_};
    Prop<int> Width{notifier_};
    Prop<TLegendSymbolSize> WidthUnits{notifier_};
    Prop<TLegendSymbolPosition> Position{notifier_};
    // True: the symbol's border uses the series' own pen, not Pen.
    Prop<bool> DefaultPen{notifier_};
    TChartPen Pen{notifier_};
    TTeeShadow Shadow{notifier_};
};

class TLegendTitle : public ChartElement {
public:
    explicit TLegendTitle(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<QStringList> Text{notifier_};
    Prop<TAlignment> TextAlignment{notifier_};
    Prop<bool> Visible{notifier_};
    TChartFont Font{notifier_};
};

class TChartLegend : public ChartElement {
public:
    explicit TChartLegend(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<bool> Visible{notifier_};
    Prop<bool> Inverted{notifier_};
    Prop<bool> FontSeriesColor{notifier_};
    Prop<bool> ResizeChart{notifier_};
    Prop<bool> Transparent{notifier_};
    Prop<int> VertSpacing{notifier_};
    Prop<int> HorizMargin{notifier_};
    // Offset from the top of the plot area, percent of its height.
    Prop<int> TopPos{notifier_};
    Prop<int> BevelWidth{notifier_};
    Prop<QColor> Color{notifier_};
    Prop<TLegendStyle> LegendStyle{notifier_};
    Prop<TLegendTextStyle> TextStyle{notifier_};
    Prop<TBevelCut> Bevel{notifier_};
    Prop<TLegendAlignment> Alignment{notifier_};
    TChartPen DividingLines{notifier_};
    TChartPen Frame{notifier_};
    TLegendSymbol Symbol{notifier_};
    TLegendTitle Title{notifier_};
    TChartFont Font{notifier_};
    TTeeShadow Shadow{notifier_};
    // Fills the legend box when visible; also lends itself as a painter.
    TTeeGradient Gradient{notifier_};

    // Where the last drawing put the legend (empty when none was drawn).
    QRect RectLegend;
};

}  // namespace chart
