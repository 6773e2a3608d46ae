// The five series kinds in 2D.
#include "ArrowSeries.h"
#include "BarSeries.h"
#include "BubbleSeries.h"
#include "LineSeries.h"
#include "PointSeries.h"
#include "RenderParts.h"
#include "RenderPointer.h"
#include "RenderTools.h"

#include <QLinearGradient>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// Points without a finite position are left out (a line breaks there).
bool Drawable(const TChartSeries& s, int i)
{
    // A NaN or infinite value on either coordinate leaves the point out.
    return std::isfinite(s.XValues[i]) && std::isfinite(s.YValues[i]);
}

QPointF PointAt(const TChartSeries& s, int i)
{
    // Each coordinate is mapped to pixels through the series' own horizontal and vertical axis.
    return QPointF(s.GetHorizAxis()->CalcPosValue(s.XValues[i]), s.GetVertAxis()->CalcPosValue(s.YValues[i]));
}

// Pointing from the origin (base) to the value end (tip).
struct BarEnds {
    // l and r are the bar's horizontal pixel edges and base and tip its vertical pixels; tip may
    // lie above or below base.
    double l, r, base, tip;
    double Mid() const { return (l + r) / 2; }
};

QBrush ShadedBrush(const QColor& c, const BarEnds& e, bool across)
{
    // Across the bar the gradient runs over its width, dark at both edges and lightest at 40%,
    // which gives the rounded look of cylinders and cones; otherwise it runs from base to tip.
    QLinearGradient g = across ? QLinearGradient(e.l, 0, e.r, 0) : QLinearGradient(0, e.base, 0, e.tip);
    if (across) {
        g.setColorAt(0, c.darker(160));
        g.setColorAt(0.4, c.lighter(130));
        g.setColorAt(1, c.darker(160));
    } else {
        // Towards the value end the colour pales, a third of the way to white.
        const QColor pale((c.red() * 2 + 255) / 3, (c.green() * 2 + 255) / 3, (c.blue() * 2 + 255) / 3);
        g.setColorAt(0, c);
        g.setColorAt(1, pale);
    }
    return QBrush(g);
}

QPolygonF ArrowShape(const BarEnds& e)
{
    const double w = e.r - e.l;
    const double dir = e.tip < e.base ? -1 : 1;
    // The head is at most as long as the bar is wide and at most half the bar's length. Example: l
    // 0, r 20, base 100, tip 40 gives dir -1, head 20, neck 60 and q 5, so the shaft spans x 5 to
    // 15 and the point sits at (10,40).
    const double head = std::min(w, std::fabs(e.tip - e.base) / 2);
    const double neck = e.tip - dir * head;
    const double q = w / 4;
    return QPolygonF({QPointF(e.l + q, e.base), QPointF(e.l + q, neck), QPointF(e.l, neck), QPointF(e.Mid(), e.tip),
                      QPointF(e.r, neck), QPointF(e.r - q, neck), QPointF(e.r - q, e.base)});
}

void DrawBarShape(QPainter& p, TBarStyle style, const BarEnds& e, const QColor& color)
{
    // The rectangle is normalised top to bottom whichever way the bar points.
    const QRectF rect(QPointF(e.l, std::min(e.base, e.tip)), QPointF(e.r, std::max(e.base, e.tip)));
    switch (style) {
    case bsRectangle:
        p.drawRect(rect);
        break;
    case bsPyramid:
        p.drawPolygon(QPolygonF({QPointF(e.l, e.base), QPointF(e.Mid(), e.tip), QPointF(e.r, e.base)}));
        break;
    case bsInvPyramid:
        p.drawPolygon(QPolygonF({QPointF(e.l, e.tip), QPointF(e.Mid(), e.base), QPointF(e.r, e.tip)}));
        break;
    case bsCilinder:
        // This replaces the plain brush DrawBars set; the next bar sets its own brush again.
        p.setBrush(ShadedBrush(color, e, true));
        p.drawRect(rect);
        break;
    case bsEllipse:
        p.drawEllipse(rect);
        break;
    case bsArrow:
        p.drawPolygon(ArrowShape(e));
        break;
    case bsInvArrow:
        // Swapping base and tip puts the point of the arrow at the origin.
        p.drawPolygon(ArrowShape({e.l, e.r, e.tip, e.base}));
        break;
    case bsRectGradient:
        p.setBrush(ShadedBrush(color, e, false));
        p.drawRect(rect);
        break;
    case bsCone:
        p.setBrush(ShadedBrush(color, e, true));
        p.drawPolygon(QPolygonF({QPointF(e.l, e.base), QPointF(e.Mid(), e.tip), QPointF(e.r, e.base)}));
        break;
    case bsInvCone:
        p.setBrush(ShadedBrush(color, e, true));
        p.drawPolygon(QPolygonF({QPointF(e.l, e.tip), QPointF(e.Mid(), e.base), QPointF(e.r, e.tip)}));
        break;
    case bsBevel: {
        p.drawRect(rect);
        // Light edges left and top, a dark edge right, all inside the bar.
        const double b = std::min({3.0, rect.width() / 4, rect.height() / 4});
        if (b >= 1) {
            p.fillRect(QRectF(rect.left(), rect.top(), b, rect.height()), color.lighter(150));
            p.fillRect(QRectF(rect.left(), rect.top(), rect.width(), b), color.lighter(150));
            p.fillRect(QRectF(rect.right() - b, rect.top() + b, b, rect.height() - b), color.darker(150));
        }
        break;
    }
    case bsSlantCube: {
        // d is the depth of the slant: the front face loses d at the top and the right, and the
        // top face (lighter) and the side face (darker) fill that strip.
        const double d = std::min(rect.width() / 4, rect.height() / 2);
        p.drawRect(QRectF(QPointF(rect.left(), rect.top() + d), QPointF(rect.right() - d, rect.bottom())));
        p.setBrush(color.lighter(130));
        p.drawPolygon(QPolygonF({QPointF(rect.left(), rect.top() + d), QPointF(rect.left() + d, rect.top()),
                                 QPointF(rect.right(), rect.top()), QPointF(rect.right() - d, rect.top() + d)}));
        p.setBrush(color.darker(130));
        p.drawPolygon(QPolygonF({QPointF(rect.right() - d, rect.top() + d), QPointF(rect.right(), rect.top()),
                                 QPointF(rect.right(), rect.bottom() - d), QPointF(rect.right() - d, rect.bottom())}));
        break;
    }
    case bsDiamond:
        // The corners sit at the middles of the rectangle's four sides.
        p.drawPolygon(QPolygonF({QPointF(e.Mid(), rect.top()), QPointF(e.r, rect.center().y()),
                                 QPointF(e.Mid(), rect.bottom()), QPointF(e.l, rect.center().y())}));
        break;
    }
}

// Plain rectangles of one colour go to the painter in batches: a histogram
// of many thousand classes repaints in one call per colour run.
void DrawRectangleBars(QPainter& p, const TBarSeries& s, double width, double inset)
{
    std::vector<QRectF> run;
    QColor runColour;
    // The bars gathered so far share runColour and are drawn together whenever the colour changes
    // and once more at the end.
    auto flush = [&] {
        if (run.empty())
            return;
        p.setBrush(runColour);
        p.drawRects(run.data(), static_cast<int>(run.size()));
        run.clear();
    };
    for (int i = 0; i < s.Count(); ++i) {
        if (!Drawable(s, i))
            continue;
        const QColor c = s.ValueColor(i);
        // runColour starts out invalid, so the first bar always counts as a colour change;
        // flushing an empty run does nothing.
        if (c != runColour)
            flush();
        runColour = c;
        // The inset shrinks each bar on all four sides.
        const QRectF r = s.BarBounds(i, width).adjusted(inset, inset, -inset, -inset);
        // Bars a pixel or two wide that fall into the pixel column of the
        // previous bar merge with it: the picture is the same, the work is not.
        if (!run.empty() && width < 2 && std::floor(run.back().left()) == std::floor(r.left()))
            run.back() = run.back().united(r);
        else
            run.push_back(r);
    }
    flush();
}

void DrawBars(RenderContext& ctx, const TBarSeries& s)
{
    QPainter& p = ctx.p;
    p.setPen(ToQPen(s.BarPen));
    const double width = s.BarWidthPixels();
    // An inside-frame border keeps within the bar's width and height.
    const double inset = InsideInset(s.BarPen);
    // Plain rectangles take the batched path, which applies the inset itself; every other shape is
    // drawn bar by bar.
    if (s.BarStyle() == bsRectangle) {
        DrawRectangleBars(p, s, width, inset);
        return;
    }
    const TChartAxis* v = s.GetVertAxis();
    // The origin is the pixel of zero, or of the axis minimum on a logarithmic axis, where zero
    // has no position.
    const double origin = v->CalcPosValue(v->Logarithmic() ? v->IMinimum() : 0.0);
    for (int i = 0; i < s.Count(); ++i) {
        if (!Drawable(s, i))
            continue;
        const QRectF r = s.BarBounds(i, width);
        const double tip = v->CalcPosValue(s.YValues[i]);
        // up is +1 when the tip lies above the origin on screen. The inset then moves the base up
        // and the tip down: origin 200, tip 100 and inset 2 give base 198 and tip 102.
        const double up = tip < origin ? 1 : -1;
        const QColor c = s.ValueColor(i);
        p.setBrush(c);
        DrawBarShape(p, s.BarStyle(), {r.left() + inset, r.right() - inset, origin - up * inset, tip + up * inset}, c);
    }
}

void DrawPointers(QPainter& p, const TChartSeries& s, const TSeriesPointer& ptr)
{
    if (!ptr.Visible())
        return;
    for (int i = 0; i < s.Count(); ++i) {
        if (Drawable(s, i))
            DrawPointer(p, ptr, PointAt(s, i), ptr.HorizSize(), ptr.VertSize(), s.ValueColor(i));
    }
}

void DrawLine(RenderContext& ctx, const TLineSeries& s)
{
    QPainter& p = ctx.p;
    // The line needs a pen that draws and at least two points, but the pointers are drawn in
    // either case.
    if (PenDraws(s.LinePen) && s.Count() > 1) {
        if (s.ColorEachPoint()) {
            for (int i = 1; i < s.Count(); ++i) {
                // Each segment takes the colour of its end point and is skipped when either end
                // cannot be drawn.
                if (!Drawable(s, i - 1) || !Drawable(s, i))
                    continue;
                p.setPen(ToQPen(s.LinePen, s.ValueColor(i)));
                p.drawLine(PointAt(s, i - 1), PointAt(s, i));
            }
        } else {
            // One colour, that of the first point, for the whole line.
            p.setPen(ToQPen(s.LinePen, s.ValueColor(0)));
            QPolygonF line;
            // The loop runs one step past the last point so the last piece is drawn; any point
            // that cannot be drawn ends the current piece and leaves a gap.
            for (int i = 0; i <= s.Count(); ++i) {
                if (i < s.Count() && Drawable(s, i)) {
                    line << PointAt(s, i);
                    continue;
                }
                p.drawPolyline(line);
                line.clear();
            }
        }
    }
    DrawPointers(p, s, s.Pointer);
}

void DrawBubbles(RenderContext& ctx, const TBubbleSeries& s)
{
    if (!s.Pointer.Visible())
        return;
    QPainter& p = ctx.p;
    const TChartAxis* v = s.GetVertAxis();
    for (int i = 0; i < s.Count(); ++i) {
        if (!Drawable(s, i))
            continue;
        // The radius is in the units of the vertical axis.
        const double y = s.YValues[i];
        // The radius is turned into pixels on the vertical axis and used for both half sizes.
        // Example: y 10, radius 2 and 5 pixels per unit give r 10.
        const double r = std::fabs(v->CalcPosValue(y + s.RadiusValues[i]) - v->CalcPosValue(y));
        DrawPointer(p, s.Pointer, PointAt(s, i), r, r, s.ValueColor(i));
    }
}

// An arrow from each point to its end: the shaft with the pointer's border
// pen in the point's colour, a filled head ArrowWidth pixels wide at its base
// and ArrowHeight pixels long.
void DrawArrows(RenderContext& ctx, const TArrowSeries& s)
{
    QPainter& p = ctx.p;
    const TChartAxis* h = s.GetHorizAxis();
    const TChartAxis* v = s.GetVertAxis();
    // Negative sizes clamp to 0, and DrawArrowShape then draws no head.
    const double headLength = std::max(0, Px(s.ArrowHeight()));
    const double halfWidth = std::max(0, Px(s.ArrowWidth())) / 2.0;
    for (int i = 0; i < s.Count(); ++i) {
        if (!Drawable(s, i))
            continue;
        const QPointF from = PointAt(s, i);
        // The end point goes through the same two axes as the start.
        const QPointF to(h->CalcPosValue(s.EndXValues[i]), v->CalcPosValue(s.EndYValues[i]));
        const QColor c = s.ValueColor(i);
        DrawArrowShape(p, from, to, headLength, halfWidth, ToQPen(s.Pointer.Pen, c), c);
    }
}

}  // namespace

void DrawSeries(RenderContext& ctx, TChartSeries& series)
{
    // A series with no horizontal axis or no points draws nothing.
    if (series.GetHorizAxis() == nullptr || series.Count() == 0)
        return;
    // Saving and restoring keeps the pens and brushes each drawer sets from reaching the next
    // series.
    ctx.p.save();
    // The first kind that matches wins, so a class derived from an earlier kind is drawn as that
    // kind; a series of any other kind draws nothing.
    if (auto* bar = dynamic_cast<TBarSeries*>(&series))
        DrawBars(ctx, *bar);
    else if (auto* line = dynamic_cast<TLineSeries*>(&series))
        DrawLine(ctx, *line);
    else if (auto* bubble = dynamic_cast<TBubbleSeries*>(&series))
        DrawBubbles(ctx, *bubble);
    else if (auto* arrow = dynamic_cast<TArrowSeries*>(&series))
        DrawArrows(ctx, *arrow);
    else if (auto* point = dynamic_cast<TPointSeries*>(&series))
        DrawPointers(ctx.p, *point, point->Pointer);
    ctx.p.restore();
}

}  // namespace chart
