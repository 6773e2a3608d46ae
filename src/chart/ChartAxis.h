#pragma once
// One of the chart's four axes: its scale, title, labels, pens and position,
// and after each drawing its pixel extent and the value <-> pixel conversions.
#include "chart/ChangeNotifier.h"
#include "chart/ChartEnums.h"
#include "chart/ChartFont.h"
#include "chart/ChartPen.h"
#include "chart/ChartShadow.h"

#include <QColor>
#include <QString>

namespace chart {

class TChartAxisTitle : public ChartElement {
public:
    explicit TChartAxisTitle(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<QString> Caption{notifier_};
    Prop<int> Angle{notifier_};
    Prop<bool> Visible{notifier_};
    Prop<QColor> Color{notifier_};
    Prop<bool> Transparent{notifier_};
    Prop<int> Transparency{notifier_};
    TChartPen Frame{notifier_};
    TTeeShadow Shadow{notifier_};
    TChartFont Font{notifier_};
};

class TChartAxis : public ChartElement {
public:
    TChartAxis(const ChangeNotifier* n, bool horizontal, bool otherSide)
        : ChartElement(n), horizontal_(horizontal), otherSide_(otherSide)
    {
    }

    // Scale.
    Prop<bool> Automatic{notifier_};
    Prop<bool> AutomaticMinimum{notifier_};
    Prop<bool> AutomaticMaximum{notifier_};
    Prop<bool> Visible{notifier_};
    Prop<bool> Logarithmic{notifier_};
    Prop<double> LogarithmicBase{notifier_};
    Prop<bool> Inverted{notifier_};
    // Fixed limits; an automatic limit is replaced by the series' extent at each drawing.
    Prop<double> Minimum{notifier_};
    Prop<double> Maximum{notifier_};
    Prop<int> MinimumOffset{notifier_};
    Prop<int> MaximumOffset{notifier_};
    Prop<bool> MinimumRound{notifier_};
    Prop<bool> MaximumRound{notifier_};
    // Smallest step between labels; 0 lets the axis choose one that fits.
    Prop<double> Increment{notifier_};

    // Title.
    TChartAxisTitle Title{notifier_};
    Prop<int> TitleSize{notifier_};

    // Labels.
    Prop<bool> Labels{notifier_};
    Prop<bool> LabelsMultiLine{notifier_};
    Prop<bool> RoundFirstLabel{notifier_};
    Prop<bool> LabelsOnAxis{notifier_};
    Prop<bool> LabelsAlternate{notifier_};
    Prop<int> LabelsSize{notifier_};
    Prop<int> LabelsAngle{notifier_};
    Prop<int> LabelsSeparation{notifier_};
    Prop<TAxisLabelStyle> LabelStyle{notifier_};
    Prop<bool> LabelsExponent{notifier_};
    Prop<TAxisLabelAlign> LabelsAlign{notifier_};
    Prop<QString> AxisValuesFormat{notifier_};
    TChartFont LabelsFont{notifier_};

    // Pens and ticks.
    TChartPen Axis{notifier_};
    TChartPen Ticks{notifier_};
    TChartPen TicksInner{notifier_};
    TChartPen MinorTicks{notifier_};
    TAxisGridPen Grid{notifier_};
    Prop<int> TickLength{notifier_};
    Prop<int> TickInnerLength{notifier_};
    Prop<int> MinorTickLength{notifier_};
    Prop<int> MinorTickCount{notifier_};
    Prop<bool> TickOnLabelsOnly{notifier_};

    // Position.
    Prop<double> PositionPercent{notifier_};
    Prop<double> StartPosition{notifier_};
    Prop<double> EndPosition{notifier_};
    Prop<double> ZPosition{notifier_};
    Prop<TTeeUnits> PositionUnits{notifier_};

    // Laid out by the last drawing (pixels). For a horizontal axis the start
    // is the left end, for a vertical axis the top end.
    int IStartPos = 0;
    int IEndPos = 0;
    int IAxisSize = 0;
    // Pixel position of the axis line across the plot (y of a horizontal axis).
    int PosAxis = 0;
    // The axis shows date-times (a series on it has date-time values):
    // days since 30 Dec 1899, labelled as dates.
    bool DateTimeLabels = false;

    bool Horizontal() const { return horizontal_; }
    // True for the right and top axes.
    bool OtherSide() const { return otherSide_; }

    // Value range the conversions use: the limits widened by the offsets.
    double IMinimum() const { return iMin_; }
    double IMaximum() const { return iMax_; }
    void SetDrawRange(double minimum, double maximum);

    // Value to pixel along this axis (x for horizontal axes, y for vertical).
    double CalcPosValue(double value) const;
    int CalcXPosValue(double value) const;
    int CalcYPosValue(double value) const;
    // Pixel to value, extrapolating outside the axis.
    double CalcPosPoint(int pixel) const;
    double CalcPosPointF(double pixel) const;
    // The value as the axis labels show it (AxisValuesFormat).
    QString LabelValue(double value) const;
    // Sets Minimum and Maximum and makes the axis fixed.
    void SetMinMax(double minimum, double maximum);

private:
    double Fraction(double value) const;
    bool horizontal_;
    bool otherSide_;
    double iMin_ = 0;
    double iMax_ = 0;
};

}  // namespace chart
