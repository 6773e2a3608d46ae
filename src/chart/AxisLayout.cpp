// Axis layout: ranges, label values, the space each axis takes, the plot
// rectangle and each axis' pixel extent.
#include "AxisScale.h"
#include "ChartSeries.h"
#include "RenderParts.h"
#include "RenderText.h"
#include "RenderTools.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

bool AutoMin(const TChartAxis& a) { return a.Automatic() || a.AutomaticMinimum(); }
bool AutoMax(const TChartAxis& a) { return a.Automatic() || a.AutomaticMaximum(); }

bool AnyPointText(const TChart& chart, const TChartAxis& axis)
{
    for (const TChartSeries* s : chart.SeriesList()) {
        if (!s->Active() || s->GetHorizAxis() != &axis)
            continue;
        for (int i = 0; i < s->Count(); ++i)
            if (!s->Label(i).isEmpty())
                return true;
    }
    return false;
}

// The points label this axis instead of its values: with the style "Text"
// (the points' texts), "Mark" (their marks' texts) and, when some point has
// a text, "Auto".
bool UsesPointLabels(const TChart& chart, const TChartAxis& axis)
{
    if (!axis.Horizontal())
        return false;
    switch (axis.LabelStyle()) {
    case talText:
    case talMark:
        return true;
    case talAuto:
        return AnyPointText(chart, axis);
    case talNone:
    case talValue:
        break;
    }
    return false;
}

// Where value v falls along an axis of the given pixels from min to max.
double PixelAlong(const TChartAxis& axis, double v, double min, double max, int pixels)
{
    if (axis.Logarithmic() && min > 0 && max > min)
        return v > 0 ? (std::log(v) - std::log(min)) / (std::log(max) - std::log(min)) * pixels : -1e9;
    return max > min ? (v - min) / (max - min) * pixels : 0;
}

// One label per point; of points closer together than a line of text, only
// the first gets one (thousands of classes would bury the axis in text).
void PointLabels(const TChart& chart, AxisPlan& plan, double min, double max, int pixels)
{
    const TChartAxis& a = *plan.axis;
    const bool marks = a.LabelStyle() == talMark;
    const double gap = QFontMetrics(ToQFont(a.LabelsFont)).height();
    double last = -1e300;
    for (const TChartSeries* s : chart.SeriesList()) {
        if (!s->Active() || s->GetHorizAxis() != plan.axis)
            continue;
        for (int i = 0; i < s->Count(); ++i) {
            const double x = s->XValues[i];
            const double at = PixelAlong(a, x, min, max, pixels);
            if (!std::isfinite(x) || std::fabs(at - last) < gap)
                continue;
            const QString text = marks ? s->MarkText(i) : s->Label(i);
            if (text.isEmpty())
                continue;
            plan.labels.push_back(x);
            plan.texts.push_back(text);
            last = at;
        }
    }
}

struct Limits {
    double min = 0;
    double max = 0;
};

Limits SeriesLimits(const TChart& chart, const TChartAxis& axis)
{
    const ValueRange ext = SeriesExtent(chart, axis);
    Limits l{axis.Minimum(), axis.Maximum()};
    if (AutoMin(axis))
        l.min = ext.empty ? 0 : ext.min;
    if (AutoMax(axis))
        l.max = ext.empty ? 0 : ext.max;
    if (axis.Logarithmic()) {
        if (l.min <= 0 && AutoMin(axis))
            l.min = l.max > 0 ? std::min(1.0, l.max / 10) : 1.0;
        if (l.max <= l.min && AutoMax(axis))
            l.max = l.min * std::max(2.0, axis.LogarithmicBase());
        return l;
    }
    if (l.max < l.min && !AutoMin(axis) && !AutoMax(axis))
        std::swap(l.min, l.max);
    if (l.max <= l.min) {
        if (AutoMin(axis) && AutoMax(axis)) {
            l.min -= 1;
            l.max += 1;
        } else if (AutoMax(axis)) {
            l.max = l.min + 1;
        } else if (AutoMin(axis)) {
            l.min = l.max - 1;
        }
    }
    return l;
}

// Pixels one label takes along the axis, separation included.
double LabelPitch(const TChartAxis& axis, const QFontMetrics& fm, const QString& sample)
{
    const QSizeF sz = RotatedTextSize(fm, sample, axis.LabelsAngle());
    const double along = axis.Horizontal() ? sz.width() : sz.height();
    return along * (1 + std::max(0, axis.LabelsSeparation()) / 100.0) + 1;
}

void ComputeLabels(const TChart& chart, AxisPlan& plan, double min, double max, int pixels)
{
    TChartAxis& a = *plan.axis;
    plan.labels.clear();
    plan.texts.clear();
    if (!LabelsShown(a) && !a.Grid.Visible() && !a.Ticks.Visible())
        return;
    if (UsesPointLabels(chart, a)) {
        PointLabels(chart, plan, min, max, std::max(1, pixels));
        return;
    }
    const QFontMetrics fm(ToQFont(a.LabelsFont));
    const int span = std::max(1, pixels);
    // Labels must not crowd: widen the step until the widest label fits.
    double pitch = LabelPitch(a, fm, a.LabelValue(min));
    for (int attempt = 0; attempt < 6; ++attempt) {
        const int maxCount = std::max(1, static_cast<int>(span / pitch));
        if (a.Logarithmic())
            plan.labels = LogLabels(min, max, a.LogarithmicBase(), maxCount);
        else
            plan.labels = LinearLabels(min, max, 2 * ((max / 2 - min / 2) * pitch / span), a.Increment(),
                                       a.RoundFirstLabel(), maxCount + 2);
        double widest = 0;
        for (size_t i = 0; i < plan.labels.size() && i < 200; ++i)
            widest = std::max(widest, LabelPitch(a, fm, a.LabelValue(plan.labels[i])));
        if (widest <= pitch * 1.0001)
            break;
        pitch = widest;
    }
    for (double v : plan.labels) {
        QString text = a.LabelValue(v);
        if (a.LabelsMultiLine())
            text.replace(' ', '\n');
        plan.texts.push_back(text);
    }
}

void MeasureSpace(AxisPlan& plan)
{
    TChartAxis& a = *plan.axis;
    plan.tickSpace = a.Ticks.Visible() ? std::max(0, Px(a.TickLength())) : 0;
    plan.tickSpace += PenDraws(a.Axis) ? Px(a.Axis.Width()) / 2 : 0;
    plan.labelSpace = 0;
    plan.labelHalfAlong = 0;
    if (LabelsShown(a)) {
        const QFontMetrics fm(ToQFont(a.LabelsFont));
        double across = 0;
        double along = 0;
        for (const QString& t : plan.texts) {
            const QSizeF sz = RotatedTextSize(fm, t, a.LabelsAngle());
            across = std::max(across, a.Horizontal() ? sz.height() : sz.width());
            along = std::max(along, a.Horizontal() ? sz.width() : sz.height());
        }
        if (plan.texts.empty())
            across = a.Horizontal() ? fm.height() : 0;
        // Alternate labels stand in two rows (two columns beside a vertical axis).
        if (a.LabelsAlternate())
            across *= 2;
        plan.labelSpace = a.LabelsSize() > 0 ? Px(a.LabelsSize()) : static_cast<int>(std::ceil(across)) + kAxisGap;
        plan.labelHalfAlong = static_cast<int>(std::ceil(along / 2));
    }
    plan.titleSpace = 0;
    if (a.Title.Visible() && !a.Title.Caption->isEmpty()) {
        const QFontMetrics fm(ToQFont(a.Title.Font));
        const QSizeF sz = RotatedTextSize(fm, a.Title.Caption(), a.Title.Angle());
        plan.titleSpace = static_cast<int>(std::ceil(a.Horizontal() ? sz.height() : sz.width())) + 2 * kAxisGap;
    }
    if (a.TitleSize() > 0 && plan.titleSpace > 0)
        plan.titleSpace = Px(a.TitleSize());
}

int TotalSpace(const AxisPlan& plan)
{
    return plan.shown ? plan.tickSpace + plan.labelSpace + plan.titleSpace + kAxisGap : 0;
}

int PositionOffset(const TChartAxis& a, int extent)
{
    return a.PositionUnits() == muPixels ? PxF(a.PositionPercent()) : PxF(a.PositionPercent() * extent / 100.0);
}

void PlaceAxis(AxisPlan& plan, const QRect& r)
{
    TChartAxis& a = *plan.axis;
    const int first = a.Horizontal() ? r.left() : r.top();
    const int last = a.Horizontal() ? r.right() : r.bottom();
    const int len = last - first;
    a.IStartPos = first + PxF(a.StartPosition() * len / 100.0);
    a.IEndPos = first + PxF(a.EndPosition() * len / 100.0);
    a.IAxisSize = a.IEndPos - a.IStartPos;
    if (a.Horizontal())
        a.PosAxis = a.OtherSide() ? r.top() + PositionOffset(a, r.height()) : r.bottom() - PositionOffset(a, r.height());
    else
        a.PosAxis = a.OtherSide() ? r.right() - PositionOffset(a, r.width()) : r.left() + PositionOffset(a, r.width());
}

// Widens [min, max] so that lo pixels stay free below it and hi above it.
Limits Widened(const TChartAxis& a, Limits l, int lo, int hi)
{
    const int free = a.IAxisSize - lo - hi;
    if ((lo == 0 && hi == 0) || free <= 0 || !(l.max > l.min))
        return l;
    if (a.Logarithmic() && l.min > 0) {
        const double k = (std::log(l.max) - std::log(l.min)) / free;
        return {std::exp(std::log(l.min) - lo * k), std::exp(std::log(l.max) + hi * k)};
    }
    const double k = (l.max - l.min) / free;
    return {l.min - lo * k, l.max + hi * k};
}

// Widens [min, max] so that the pixel offsets (and the marks) fit at the ends.
// Marks stand beyond the highest value, and beyond the lowest of bars below
// zero; marks moved up clear of their neighbours stand higher still, so the
// room grows until the marks fit as they are placed. The bars keep at least
// half of the axis.
Limits WithOffsets(MarksPlacements& marks, const TChart& chart, TChartAxis& a, Limits l)
{
    const int lo = Px(a.MinimumOffset());
    const int hi = Px(a.MaximumOffset());
    if (a.Horizontal())
        return Widened(a, l, lo, hi);
    const bool autoMax = AutoMax(a);
    const bool autoMin = AutoMin(a);
    // Room beyond the highest and the lowest value, in pixels.
    int roomMax = autoMax ? MarksSpace(chart, a, false) : 0;
    int roomMin = autoMin ? MarksSpace(chart, a, true) : 0;
    Limits eff = Widened(a, l, lo + roomMin, hi + roomMax);
    const int most = std::max(0, a.IAxisSize / 2);
    for (int pass = 0; pass < 4 && (autoMax || autoMin); ++pass) {
        a.SetDrawRange(eff.min, eff.max);
        const MarksRoom over = MarksOverflow(marks, chart, a);
        // An inverted axis has its highest value at the bottom.
        const int overMax = std::max(0, a.Inverted() ? over.below : over.above);
        const int overMin = std::max(0, a.Inverted() ? over.above : over.below);
        const int newMax = autoMax ? std::min(most, roomMax + overMax) : roomMax;
        const int newMin = autoMin ? std::min(most, roomMin + overMin) : roomMin;
        if (newMax == roomMax && newMin == roomMin)
            break;
        roomMax = newMax;
        roomMin = newMin;
        eff = Widened(a, l, lo + roomMin, hi + roomMax);
    }
    return eff;
}

// count times step, without the binary fraction's noise (12 * 0.2 is 2.4,
// not 2.4000000000000004), so that a rounded limit reads as the label does.
double StepMultiple(double count, double step)
{
    const double scale = std::pow(10.0, std::max(0.0, 1 - std::floor(std::log10(step))));
    const double clean = std::round(count * step * scale) / scale;
    return std::isfinite(clean) ? clean : count * step;
}

void RoundLimits(const TChart& chart, AxisPlan& plan, Limits& l, int pixels)
{
    TChartAxis& a = *plan.axis;
    const bool roundMin = AutoMin(a) && a.MinimumRound();
    const bool roundMax = AutoMax(a) && a.MaximumRound();
    if ((!roundMin && !roundMax) || a.Logarithmic())
        return;
    ComputeLabels(chart, plan, l.min, l.max, pixels);
    if (plan.labels.size() < 2)
        return;
    const double step = plan.labels[1] - plan.labels[0];
    if (roundMin)
        l.min = StepMultiple(std::floor(l.min / step), step);
    if (roundMax)
        l.max = StepMultiple(std::ceil(l.max / step), step);
}

bool ShowsDateTimes(const TChart& chart, const TChartAxis& axis)
{
    for (const TChartSeries* s : chart.SeriesList()) {
        if (!s->Active())
            continue;
        if (s->GetHorizAxis() == &axis && s->XValues.DateTime())
            return true;
        if (s->GetVertAxis() == &axis && s->YValues.DateTime())
            return true;
    }
    return false;
}

bool UsedByDefault(const TChart& chart, const AxisPlan& plan)
{
    // With nothing drawn along a direction, the left and bottom axes still show.
    if (plan.axis->OtherSide())
        return false;
    for (const TChartSeries* s : chart.SeriesList()) {
        if (!s->Active())
            continue;
        if (plan.axis->Horizontal() ? s->GetHorizAxis() != nullptr : s->GetVertAxis() != nullptr)
            return false;
    }
    return true;
}

}  // namespace

void PlanAxes(RenderContext& ctx, const QRect& inner)
{
    TChart& chart = ctx.chart;
    std::vector<Limits> limits;
    for (AxisPlan* plan : ctx.Plans()) {
        plan->axis->DateTimeLabels = ShowsDateTimes(chart, *plan->axis);
        plan->used = AxisHasSeries(chart, *plan->axis) || UsedByDefault(chart, *plan);
        plan->shown = plan->used && plan->axis->Visible();
        Limits l = SeriesLimits(chart, *plan->axis);
        const int guess = plan->axis->Horizontal() ? inner.width() : inner.height();
        RoundLimits(chart, *plan, l, guess);
        ComputeLabels(chart, *plan, l.min, l.max, guess);
        MeasureSpace(*plan);
        limits.push_back(l);
    }

    int l = inner.left() + TotalSpace(ctx.left);
    int r = inner.right() - TotalSpace(ctx.right);
    int t = inner.top() + TotalSpace(ctx.top);
    int b = inner.bottom() - TotalSpace(ctx.bottom);
    // End labels stick out half their size past the plot.
    const int halfH = std::max(ctx.bottom.shown ? ctx.bottom.labelHalfAlong : 0,
                               ctx.top.shown ? ctx.top.labelHalfAlong : 0);
    const int halfV = std::max(ctx.left.shown ? ctx.left.labelHalfAlong : 0,
                               ctx.right.shown ? ctx.right.labelHalfAlong : 0);
    l = std::max(l, inner.left() + halfH);
    r = std::min(r, inner.right() - halfH);
    t = std::max(t, inner.top() + halfV);
    b = std::min(b, inner.bottom() - halfV);
    // Whatever the margins, titles and labels ask, the plot stays inside the chart.
    const QRect& all = ctx.rect;
    l = std::clamp(l, all.left(), std::max(all.left(), all.right() - 1));
    t = std::clamp(t, all.top(), std::max(all.top(), all.bottom() - 1));
    r = std::clamp(r, std::min(l + 1, all.right()), std::max(l + 1, all.right()));
    b = std::clamp(b, std::min(t + 1, all.bottom()), std::max(t + 1, all.bottom()));
    chart.ChartRect = QRect(QPoint(l, t), QPoint(r, b));

    const std::vector<AxisPlan*> plans = ctx.Plans();
    // Plans() lists left, right, top, bottom. The horizontal axes go first:
    // the marks' room along a vertical axis depends on where the bars stand.
    for (const size_t i : std::initializer_list<size_t>{2, 3, 0, 1}) {
        AxisPlan& plan = *plans[i];
        TChartAxis& a = *plan.axis;
        PlaceAxis(plan, chart.ChartRect);
        const Limits eff = WithOffsets(ctx.marks, chart, a, limits[i]);
        a.SetDrawRange(eff.min, eff.max);
        if (AutoMin(a))
            a.Minimum.SetQuiet(eff.min);
        if (AutoMax(a))
            a.Maximum.SetQuiet(eff.max);
        ComputeLabels(chart, plan, eff.min, eff.max, std::max(1, a.IAxisSize));
    }
}

}  // namespace chart
