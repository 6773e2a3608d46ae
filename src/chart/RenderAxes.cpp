// Drawing the axes: grid, axis line, ticks, labels and titles.
#include "RenderParts.h"
#include "RenderText.h"
#include "RenderTools.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <vector>

namespace chart {

namespace {

void GridLine(QPainter& p, const TChart& chart, const TChartAxis& a, double pos)
{
    const QRect& r = chart.ChartRect;
    if (a.Horizontal())
        p.drawLine(QPointF(pos, r.top()), QPointF(pos, r.bottom()));
    else
        p.drawLine(QPointF(r.left(), pos), QPointF(r.right(), pos));
}

void DrawGrid(RenderContext& ctx, const AxisPlan& plan)
{
    const TChartAxis& a = *plan.axis;
    if (!plan.shown || !PenDraws(a.Grid) || plan.labels.empty())
        return;
    QPainter& p = ctx.p;
    p.save();
    p.setPen(ToQPen(a.Grid));
    const int every = std::max(1, a.Grid.DrawEvery());
    for (size_t i = 0; i < plan.labels.size(); i += static_cast<size_t>(every)) {
        double pos = a.CalcPosValue(plan.labels[i]);
        if (a.Grid.Centered()) {
            if (i + 1 >= plan.labels.size())
                break;
            pos = (pos + a.CalcPosValue(plan.labels[i + 1])) / 2;
        }
        GridLine(p, ctx.chart, a, pos);
    }
    p.restore();
}

// +1 when "outside" grows the pixel coordinate (bottom, right), -1 otherwise.
int Outward(const TChartAxis& a)
{
    return a.Horizontal() ? (a.OtherSide() ? -1 : 1) : (a.OtherSide() ? 1 : -1);
}

void Tick(QPainter& p, const TChartAxis& a, double pos, int from, int to)
{
    if (a.Horizontal())
        p.drawLine(QPointF(pos, a.PosAxis + from), QPointF(pos, a.PosAxis + to));
    else
        p.drawLine(QPointF(a.PosAxis + from, pos), QPointF(a.PosAxis + to, pos));
}

// Whether a label at pixel pos along the axis is drawn: it lies on the axis,
// and without labels on the axis ends the first and last positions stay bare.
bool LabelStands(const TChartAxis& a, double pos)
{
    const double lo = std::min(a.IStartPos, a.IEndPos) - 0.5;
    const double hi = std::max(a.IStartPos, a.IEndPos) + 0.5;
    if (pos < lo || pos > hi)
        return false;
    return a.LabelsOnAxis() || (pos >= lo + 1 && pos <= hi - 1);
}

// Which labels are drawn: those that stand on the axis, less each that would
// overlap the last one drawn in its row with the axis' separation between them.
std::vector<bool> LabelsDrawn(const AxisPlan& plan)
{
    const TChartAxis& a = *plan.axis;
    const QFontMetrics fm(ToQFont(a.LabelsFont));
    const double room = 1 + std::min(std::max(0, a.LabelsSeparation()), 1000) / 100.0;
    struct Drawn {
        double pos = 0, half = 0;
        bool any = false;
    } lastInRow[2];
    std::vector<bool> drawn(plan.labels.size(), false);
    const int every = std::max(1, plan.labelEvery);
    int standing = 0;
    for (size_t i = 0; i < plan.labels.size(); ++i) {
        const double pos = a.CalcPosValue(plan.labels[i]);
        if (!LabelStands(a, pos))
            continue;
        const QSizeF sz = RotatedTextSize(fm, plan.texts[i], a.LabelsAngle());
        const double half = (a.Horizontal() ? sz.width() : sz.height()) / 2;
        Drawn& last = lastInRow[a.LabelsAlternate() ? i % 2 : 0];
        if (last.any && std::fabs(pos - last.pos) < (last.half + half) * room)
            continue;
        last = {pos, half, true};
        drawn[i] = standing++ % every == 0;
    }
    return drawn;
}

// Ticks stand at the label positions on the axis; at labels only, not
// where a label is left out.
std::vector<bool> TicksDrawn(const AxisPlan& plan)
{
    const TChartAxis& a = *plan.axis;
    if (a.TickOnLabelsOnly() && LabelsShown(a))
        return LabelsDrawn(plan);
    std::vector<bool> drawn(plan.labels.size(), false);
    for (size_t i = 0; i < plan.labels.size(); ++i)
        drawn[i] = !a.TickOnLabelsOnly() || LabelStands(a, a.CalcPosValue(plan.labels[i]));
    return drawn;
}

// The values minor ticks divide: the labels and one step beyond each end,
// so that the stretch between the end label and the axis' end gets its
// minor ticks too.
std::vector<double> MinorTickSpans(const TChartAxis& a, const std::vector<double>& labels)
{
    const double first = labels[0];
    const double second = labels[1];
    const double last = labels[labels.size() - 1];
    const double beforeLast = labels[labels.size() - 2];
    std::vector<double> spans;
    if (a.Logarithmic() && first > 0 && second > 0 && beforeLast > 0)
        spans.push_back(first * first / second);
    else
        spans.push_back(2 * first - second);
    spans.insert(spans.end(), labels.begin(), labels.end());
    if (a.Logarithmic() && first > 0 && second > 0 && beforeLast > 0)
        spans.push_back(last * last / beforeLast);
    else
        spans.push_back(2 * last - beforeLast);
    return spans;
}

void DrawTicks(QPainter& p, const AxisPlan& plan)
{
    const TChartAxis& a = *plan.axis;
    const int out = Outward(a);
    const int base = PenDraws(a.Axis) ? out * (Px(a.Axis.Width()) / 2) : 0;
    const std::vector<bool> ticks = TicksDrawn(plan);
    if (PenDraws(a.Ticks)) {
        p.setPen(ToQPen(a.Ticks));
        for (size_t i = 0; i < plan.labels.size(); ++i)
            if (ticks[i])
                Tick(p, a, a.CalcPosValue(plan.labels[i]), base, base + out * Px(a.TickLength()));
    }
    if (PenDraws(a.TicksInner)) {
        p.setPen(ToQPen(a.TicksInner));
        for (size_t i = 0; i < plan.labels.size(); ++i)
            if (ticks[i])
                Tick(p, a, a.CalcPosValue(plan.labels[i]), 0, -out * Px(a.TickInnerLength()));
    }
    if (PenDraws(a.MinorTicks) && a.MinorTickCount() > 0 && plan.labels.size() >= 2) {
        p.setPen(ToQPen(a.MinorTicks));
        const int length = Px(a.MinorTickLength());
        const std::vector<double> spans = MinorTickSpans(a, plan.labels);
        const double lo = std::min(a.IMinimum(), a.IMaximum());
        const double hi = std::max(a.IMinimum(), a.IMaximum());
        for (size_t i = 0; i + 1 < spans.size(); ++i) {
            // Minor ticks divide the values evenly, so on a logarithmic axis
            // eight of them between powers of ten stand at 2, 3, ... 9.
            // More minor ticks than pixels between two labels would only overdraw.
            const double gap = std::fabs(a.CalcPosValue(spans[i + 1]) - a.CalcPosValue(spans[i]));
            if (!std::isfinite(gap))
                continue;
            const int n = static_cast<int>(std::min<double>(a.MinorTickCount(), gap));
            const double step = (spans[i + 1] - spans[i]) / (n + 1);
            for (int k = 1; k <= n; ++k) {
                const double v = spans[i] + k * step;
                if (v >= lo && v <= hi)
                    Tick(p, a, a.CalcPosValue(v), base, base + out * length);
            }
        }
    }
}

void DrawLabels(QPainter& p, const AxisPlan& plan)
{
    const TChartAxis& a = *plan.axis;
    if (!LabelsShown(a))
        return;
    const QFont font = ToQFont(a.LabelsFont);
    const QFontMetrics fm(font);
    p.setFont(font);
    p.setPen(a.LabelsFont.Color());
    const int out = Outward(a);
    const int edge = a.PosAxis + out * (plan.tickSpace + kAxisGap);
    const std::vector<bool> drawn = LabelsDrawn(plan);
    for (size_t i = 0; i < plan.labels.size(); ++i) {
        if (!drawn[i])
            continue;
        const double pos = a.CalcPosValue(plan.labels[i]);
        const QSizeF sz = RotatedTextSize(fm, plan.texts[i], a.LabelsAngle());
        const size_t row = a.LabelsAlternate() ? i % 2 : 0;
        const double across = a.Horizontal() ? sz.height() : sz.width();
        // Labels stand next to the axis, or with the opposite alignment
        // against the far side of their space; alternate ones a row further.
        const double rowSpace = a.LabelsAlternate() ? (plan.labelSpace - kAxisGap) / 2.0 : 0;
        double shift = across / 2 + row * rowSpace;
        if (a.LabelsAlign() == alOpposite)
            shift = plan.labelSpace - kAxisGap - across / 2 - row * rowSpace;
        const double c = edge + out * shift;
        const QPointF center = a.Horizontal() ? QPointF(pos, c) : QPointF(c, pos);
        DrawTextCentered(p, center, plan.texts[i], a.LabelsAngle());
    }
}

void DrawAxisTitle(QPainter& p, const AxisPlan& plan)
{
    const TChartAxis& a = *plan.axis;
    if (plan.titleSpace == 0)
        return;
    const TChartAxisTitle& title = a.Title;
    const QFont font = ToQFont(title.Font);
    const QFontMetrics fm(font);
    const int out = Outward(a);
    const double c = a.PosAxis + out * (plan.tickSpace + plan.labelSpace + kAxisGap + plan.titleSpace / 2.0);
    const double mid = (a.IStartPos + a.IEndPos) / 2.0;
    const QPointF center = a.Horizontal() ? QPointF(mid, c) : QPointF(c, mid);
    // The box leaves two pixels before and after the text, along its angle.
    const QSizeF text = RotatedTextSize(fm, title.Caption(), 0);
    const QSizeF sz = RotatedSize(QSizeF(text.width() + 4, text.height()), title.Angle());
    const QRectF box(center.x() - sz.width() / 2, center.y() - sz.height() / 2, sz.width(), sz.height());
    if (!title.Transparent()) {
        DrawShadow(p, title.Shadow, box.toAlignedRect());
        QColor col = title.Color();
        col.setAlpha(255 - std::clamp(title.Transparency(), 0, 100) * 255 / 100);
        p.fillRect(box, col);
    }
    if (PenDraws(title.Frame)) {
        p.setPen(ToQPen(title.Frame));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
    }
    p.setFont(font);
    p.setPen(title.Font.Color());
    DrawTextCentered(p, center, title.Caption(), title.Angle());
}

void DrawAxis(RenderContext& ctx, const AxisPlan& plan, unsigned parts)
{
    const TChartAxis& a = *plan.axis;
    QPainter& p = ctx.p;
    p.save();
    if ((parts & kAxisLines) != 0) {
        if (PenDraws(a.Axis)) {
            p.setPen(ToQPen(a.Axis));
            if (a.Horizontal())
                p.drawLine(QPointF(a.IStartPos, a.PosAxis), QPointF(a.IEndPos, a.PosAxis));
            else
                p.drawLine(QPointF(a.PosAxis, a.IStartPos), QPointF(a.PosAxis, a.IEndPos));
        }
        DrawTicks(p, plan);
    }
    if ((parts & kAxisLabels) != 0)
        DrawLabels(p, plan);
    if ((parts & kAxisTitle) != 0)
        DrawAxisTitle(p, plan);
    p.restore();
}

}  // namespace

void DrawGrids(RenderContext& ctx)
{
    for (AxisPlan* plan : ctx.Plans())
        DrawGrid(ctx, *plan);
}

void DrawAxes(RenderContext& ctx)
{
    for (AxisPlan* plan : ctx.Plans())
        if (plan->shown)
            DrawAxis(ctx, *plan, kWholeAxis);
}

void DrawOneAxis(RenderContext& ctx, const AxisPlan& plan, unsigned parts)
{
    if (plan.shown)
        DrawAxis(ctx, plan, parts);
}

}  // namespace chart
