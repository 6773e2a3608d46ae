// Drawing the axes: grid, axis line, ticks, labels and titles.
#include "RenderParts.h"
#include "RenderText.h"
#include "RenderTools.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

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

// Ticks stand at the label positions; at labels only, not where a label is left out.
bool TickStands(const TChartAxis& a, double pos)
{
    return !a.TickOnLabelsOnly() || LabelStands(a, pos);
}

void DrawTicks(QPainter& p, const AxisPlan& plan)
{
    const TChartAxis& a = *plan.axis;
    const int out = Outward(a);
    const int base = PenDraws(a.Axis) ? out * (Px(a.Axis.Width()) / 2) : 0;
    if (PenDraws(a.Ticks)) {
        p.setPen(ToQPen(a.Ticks));
        for (double v : plan.labels)
            if (TickStands(a, a.CalcPosValue(v)))
                Tick(p, a, a.CalcPosValue(v), base, base + out * Px(a.TickLength()));
    }
    if (PenDraws(a.TicksInner)) {
        p.setPen(ToQPen(a.TicksInner));
        for (double v : plan.labels)
            if (TickStands(a, a.CalcPosValue(v)))
                Tick(p, a, a.CalcPosValue(v), 0, -out * Px(a.TickInnerLength()));
    }
    if (PenDraws(a.MinorTicks) && a.MinorTickCount() > 0 && plan.labels.size() >= 2) {
        p.setPen(ToQPen(a.MinorTicks));
        const int length = Px(a.MinorTickLength());
        for (size_t i = 0; i + 1 < plan.labels.size(); ++i) {
            // Minor ticks divide the values evenly, so on a logarithmic axis
            // eight of them between powers of ten stand at 2, 3, ... 9.
            // More minor ticks than pixels between two labels would only overdraw.
            const double gap = std::fabs(a.CalcPosValue(plan.labels[i + 1]) - a.CalcPosValue(plan.labels[i]));
            const int n = static_cast<int>(std::min<double>(a.MinorTickCount(), gap));
            const double step = (plan.labels[i + 1] - plan.labels[i]) / (n + 1);
            for (int k = 1; k <= n; ++k)
                Tick(p, a, a.CalcPosValue(plan.labels[i] + k * step), base, base + out * length);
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
    // A label that would overlap the last one drawn in its row, with the
    // axis' separation between them, is left out.
    const double room = 1 + std::min(std::max(0, a.LabelsSeparation()), 1000) / 100.0;
    struct Drawn {
        double pos = 0, half = 0;
        bool any = false;
    } lastInRow[2];
    for (size_t i = 0; i < plan.labels.size(); ++i) {
        const double pos = a.CalcPosValue(plan.labels[i]);
        if (!LabelStands(a, pos))
            continue;
        const QSizeF sz = RotatedTextSize(fm, plan.texts[i], a.LabelsAngle());
        const double half = (a.Horizontal() ? sz.width() : sz.height()) / 2;
        Drawn& last = lastInRow[a.LabelsAlternate() && a.Horizontal() ? i % 2 : 0];
        if (last.any && std::fabs(pos - last.pos) < (last.half + half) * room)
            continue;
        last = {pos, half, true};
        double across = a.Horizontal() ? sz.height() : sz.width();
        double shift = across / 2;
        if (a.LabelsAlternate() && a.Horizontal() && (i % 2) == 1)
            shift += across;
        if (a.LabelsAlign() == alOpposite)
            shift = plan.labelSpace - kAxisGap - across / 2;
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
    const QSizeF sz = RotatedTextSize(fm, title.Caption(), title.Angle());
    const QRectF box(center.x() - sz.width() / 2 - 2, center.y() - sz.height() / 2, sz.width() + 4, sz.height());
    DrawShadow(p, title.Shadow, box.toAlignedRect());
    if (!title.Transparent()) {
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

void DrawAxis(RenderContext& ctx, const AxisPlan& plan)
{
    const TChartAxis& a = *plan.axis;
    QPainter& p = ctx.p;
    p.save();
    if (PenDraws(a.Axis)) {
        p.setPen(ToQPen(a.Axis));
        if (a.Horizontal())
            p.drawLine(QPointF(a.IStartPos, a.PosAxis), QPointF(a.IEndPos, a.PosAxis));
        else
            p.drawLine(QPointF(a.PosAxis, a.IStartPos), QPointF(a.PosAxis, a.IEndPos));
    }
    DrawTicks(p, plan);
    DrawLabels(p, plan);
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
            DrawAxis(ctx, *plan);
}

void DrawOneGrid(RenderContext& ctx, const AxisPlan& plan)
{
    DrawGrid(ctx, plan);
}

void DrawOneAxis(RenderContext& ctx, const AxisPlan& plan)
{
    if (plan.shown)
        DrawAxis(ctx, plan);
}

}  // namespace chart
