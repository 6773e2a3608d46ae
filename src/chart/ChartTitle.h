#pragma once
// A text block of the chart: the title, subtitle, sub-foot or foot.
#include "chart/ChangeNotifier.h"
#include "chart/ChartEnums.h"
#include "chart/ChartFont.h"
#include "chart/ChartPen.h"
#include "chart/ChartShadow.h"

#include <QColor>
#include <QStringList>

namespace chart {

class TChartTitle : public ChartElement {
public:
    explicit TChartTitle(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<bool> Visible{notifier_};
    Prop<bool> AdjustFrame{notifier_};
    Prop<TAlignment> Alignment{notifier_};
    // One entry per line.
    Prop<QStringList> Text{notifier_};
    Prop<QColor> Color{notifier_};
    Prop<bool> Transparent{notifier_};
    Prop<int> Transparency{notifier_};
    Prop<TBevelCut> Bevel{notifier_};
    Prop<int> BevelWidth{notifier_};
    TChartPen Frame{notifier_};
    TChartFont Font{notifier_};
    TTeeShadow Shadow{notifier_};

    // Sets the lines from one text in which line breaks separate lines.
    void SetText(const QString& text);
    // The lines joined by line breaks.
    QString TextString() const { return Text().join('\n'); }
};

}  // namespace chart
