// Bars of the 3D view: each bar a solid of its style, standing in its
// series' row, with the faces that face the viewer shaded from its colour.
#include "BarSeries.h"
#include "Render3D.h"
#include "RenderTools.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

constexpr int kRoundSides = 20;  // corners of a cylinder's or cone's cross-section

// A bar from its origin (base) to its value (tip), from front to back.
struct Bar3D {
    double l, r, base, tip, front, back;
    QColor colour;
    double Mid() const { return (l + r) / 2; }
    double MidZ() const { return (front + back) / 2; }
};

QPolygonF Ellipse(double l, double t, double r, double b)
{
    QPolygonF poly;
    const double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2;
    for (int i = 0; i < 2 * kRoundSides; ++i) {
        const double a = i * M_PI / kRoundSides;
        poly << QPointF(cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
    return poly;
}

// The front face pales towards the value end, as a flat gradient bar does.
QBrush FrontGradient(const Scene3D& s, const Bar3D& b)
{
    const QColor& c = b.colour;
    QLinearGradient g(s.projection.Calc(b.Mid(), b.base, b.front), s.projection.Calc(b.Mid(), b.tip, b.front));
    g.setColorAt(0, c);
    g.setColorAt(1, QColor((c.red() * 2 + 255) / 3, (c.green() * 2 + 255) / 3, (c.blue() * 2 + 255) / 3));
    return QBrush(g);
}

// A box whose top slopes down towards the front.
Solid3D SlantCube(const Bar3D& b)
{
    const double dir = b.tip < b.base ? 1 : -1;  // from the tip towards the base
    const double slope = std::min(std::fabs(b.tip - b.base) / 2, b.back - b.front);
    const double low = b.tip + dir * slope;
    Solid3D s;
    const auto at = [](double x, double y, double z) { return Point3D{x, y, z}; };
    const double ys[4] = {b.base, low, b.tip, b.base};
    const double zs[4] = {b.front, b.front, b.back, b.back};
    std::vector<Point3D> leftSide, rightSide;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        s.AddFace({at(b.l, ys[i], zs[i]), at(b.r, ys[i], zs[i]), at(b.r, ys[j], zs[j]), at(b.l, ys[j], zs[j])});
        leftSide.push_back(at(b.l, ys[i], zs[i]));
        rightSide.push_back(at(b.r, ys[i], zs[i]));
    }
    s.AddFace(leftSide);
    s.AddFace(rightSide);
    s.Close();
    return s;
}

// The pieces of a bar: one solid, or a shaft and a head for an arrow.
std::vector<Solid3D> Solids(TBarStyle style, const Scene3D& scene, const Bar3D& b)
{
    const double rx = (b.r - b.l) / 2;
    const double rz = (b.back - b.front) / 2;
    const QRectF rect(QPointF(b.l, std::min(b.base, b.tip)), QPointF(b.r, std::max(b.base, b.tip)));
    switch (style) {
    case bsRectangle:
    case bsBevel:
        return {Box3D(b.l, rect.top(), b.r, rect.bottom(), b.front, b.back)};
    case bsRectGradient: {
        Solid3D s;
        const double t = rect.top(), btm = rect.bottom();
        const auto at = [](double x, double y, double z) { return Point3D{x, y, z}; };
        s.AddFace({at(b.l, t, b.front), at(b.r, t, b.front), at(b.r, btm, b.front), at(b.l, btm, b.front)},
                  FrontGradient(scene, b));
        s.AddFace({at(b.l, t, b.back), at(b.r, t, b.back), at(b.r, btm, b.back), at(b.l, btm, b.back)});
        s.AddFace({at(b.l, t, b.front), at(b.r, t, b.front), at(b.r, t, b.back), at(b.l, t, b.back)});
        s.AddFace({at(b.l, btm, b.front), at(b.r, btm, b.front), at(b.r, btm, b.back), at(b.l, btm, b.back)});
        s.AddFace({at(b.l, t, b.front), at(b.l, btm, b.front), at(b.l, btm, b.back), at(b.l, t, b.back)});
        s.AddFace({at(b.r, t, b.front), at(b.r, btm, b.front), at(b.r, btm, b.back), at(b.r, t, b.back)});
        s.Close();
        return {s};
    }
    case bsCilinder:
        return {Frustum3D(b.Mid(), b.MidZ(), rx, rz, b.base, b.tip, 1, 1, kRoundSides)};
    case bsCone:
        return {Frustum3D(b.Mid(), b.MidZ(), rx, rz, b.base, b.tip, 1, 0, kRoundSides)};
    case bsInvCone:
        return {Frustum3D(b.Mid(), b.MidZ(), rx, rz, b.base, b.tip, 0, 1, kRoundSides)};
    case bsPyramid:
        return {Frustum3D(b.Mid(), b.MidZ(), rx, rz, b.base, b.tip, 1, 0, 4)};
    case bsInvPyramid:
        return {Frustum3D(b.Mid(), b.MidZ(), rx, rz, b.base, b.tip, 0, 1, 4)};
    case bsEllipse:
        return {Prism3D(Ellipse(b.l, rect.top(), b.r, rect.bottom()), b.front, b.back, true)};
    case bsDiamond:
        return {Prism3D(QPolygonF({QPointF(b.Mid(), rect.top()), QPointF(b.r, rect.center().y()),
                                   QPointF(b.Mid(), rect.bottom()), QPointF(b.l, rect.center().y())}),
                        b.front, b.back)};
    case bsSlantCube:
        return {SlantCube(b)};
    case bsArrow:
    case bsInvArrow: {
        const double from = style == bsArrow ? b.base : b.tip;
        const double to = style == bsArrow ? b.tip : b.base;
        const double dir = to < from ? -1 : 1;
        const double w = b.r - b.l;
        const double head = std::min(w, std::fabs(to - from) / 2);
        const double neck = to - dir * head;
        const double q = w / 4;
        return {Box3D(b.l + q, std::min(from, neck), b.r - q, std::max(from, neck), b.front, b.back),
                Prism3D(QPolygonF({QPointF(b.l, neck), QPointF(b.Mid(), to), QPointF(b.r, neck)}), b.front, b.back)};
    }
    }
    return {};
}

// Light edges left and top and a dark edge right on the bar's front face.
void DrawBevel(QPainter& p, const Scene3D& s, const Bar3D& b)
{
    const double top = std::min(b.base, b.tip), bottom = std::max(b.base, b.tip);
    const double e = std::min({3.0, (b.r - b.l) / 4, (bottom - top) / 4});
    if (e < 1 || s.projection.Distance(b.Mid(), top, b.front) > s.projection.Distance(b.Mid(), top, b.back))
        return;
    const auto quad = [&](double l, double t, double r, double btm, const QColor& c) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(QPolygonF({s.projection.Calc(l, t, b.front), s.projection.Calc(r, t, b.front),
                                 s.projection.Calc(r, btm, b.front), s.projection.Calc(l, btm, b.front)}));
    };
    quad(b.l, top, b.l + e, bottom, b.colour.lighter(150));
    quad(b.l, top, b.r, top + e, b.colour.lighter(150));
    quad(b.r - e, top + e, b.r, bottom, b.colour.darker(150));
}

// The bars in the order they are drawn: those farther from the viewer first.
// Bars stand on a common base line, so their feet give the order.
// Cuts a bar to the box; false when nothing of it is left.
bool CutToBox(const Scene3D& s, Bar3D& b)
{
    b.l = std::max(b.l, s.left);
    b.r = std::min(b.r, s.right);
    b.base = std::clamp(b.base, s.top, s.bottom);
    b.tip = std::clamp(b.tip, s.top, s.bottom);
    return b.l < b.r;
}

std::vector<Bar3D> BarsOf(const Scene3D& s, const TBarSeries& series, const Row3D& row, bool cut)
{
    const TChartAxis* v = series.GetVertAxis();
    const double width = series.BarWidthPixels();
    const double inset = InsideInset(series.BarPen);
    const double origin = v->CalcPosValue(v->Logarithmic() ? v->IMinimum() : 0.0);
    const double depth = (row.back - row.front) * std::clamp(series.DepthPercent(), 0, 100) / 100.0;
    const double front = row.Middle() - depth / 2;
    const double back = row.Middle() + depth / 2;
    const bool merge = series.BarStyle() == bsRectangle && width < 2;
    std::vector<Bar3D> bars;
    bars.reserve(static_cast<size_t>(series.Count()));
    for (int i = 0; i < series.Count(); ++i) {
        if (!std::isfinite(series.XValues[i]) || !std::isfinite(series.YValues[i]))
            continue;
        const QRectF r = series.BarBounds(i, width);
        const double tip = v->CalcPosValue(series.YValues[i]);
        const double up = tip < origin ? 1 : -1;
        Bar3D b{r.left() + inset, r.right() - inset, origin - up * inset, tip + up * inset, front, back,
                series.ValueColor(i)};
        if (cut && !CutToBox(s, b))
            continue;
        // Bars narrower than two pixels that fall into the pixel column of
        // the previous one merge with it, as they do flat.
        if (merge && !bars.empty() && bars.back().colour == b.colour &&
            std::floor(bars.back().l) == std::floor(b.l) && (bars.back().tip < origin) == (b.tip < origin)) {
            Bar3D& last = bars.back();
            last.r = std::max(last.r, b.r);
            last.tip = up > 0 ? std::min(last.tip, b.tip) : std::max(last.tip, b.tip);
            continue;
        }
        bars.push_back(b);
    }
    std::vector<double> far(bars.size());
    for (size_t i = 0; i < bars.size(); ++i)
        far[i] = s.projection.Distance(bars[i].Mid(), origin, bars[i].MidZ());
    std::vector<size_t> order(bars.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return far[a] > far[b]; });
    std::vector<Bar3D> sorted;
    sorted.reserve(bars.size());
    for (size_t i : order)
        sorted.push_back(bars[i]);
    return sorted;
}

// A bar of a row of narrow touching bars: of the side it shares with the
// next bar drawn (which covers it up to its own height), only the part
// that rises above that bar; thousands of classes would otherwise paint
// each side face over and over.
Solid3D NarrowBar(const Bar3D& b, const Bar3D& next)
{
    const bool nextOnRight = next.Mid() > b.Mid();
    const double shared = nextOnRight ? b.r : b.l;
    const double other = nextOnRight ? b.l : b.r;
    const auto at = [](double x, double y, double z) { return Point3D{x, y, z}; };
    Solid3D s;
    s.AddFace({at(b.l, b.tip, b.front), at(b.r, b.tip, b.front), at(b.r, b.base, b.front), at(b.l, b.base, b.front)});
    s.AddFace({at(b.l, b.tip, b.back), at(b.r, b.tip, b.back), at(b.r, b.base, b.back), at(b.l, b.base, b.back)});
    s.AddFace({at(b.l, b.tip, b.front), at(b.r, b.tip, b.front), at(b.r, b.tip, b.back), at(b.l, b.tip, b.back)});
    s.AddFace({at(other, b.tip, b.front), at(other, b.base, b.front), at(other, b.base, b.back), at(other, b.tip, b.back)});
    const double height = std::fabs(b.tip - b.base);
    const double covered = std::fabs(next.tip - next.base);
    if (covered < height) {
        const double edge = b.base + (b.tip < b.base ? -covered : covered);
        s.AddFace({at(shared, b.tip, b.front), at(shared, edge, b.front), at(shared, edge, b.back),
                   at(shared, b.tip, b.back)});
    }
    s.Close();
    return s;
}

bool Touching(const Bar3D& a, const Bar3D& b)
{
    return (std::fabs(a.r - b.l) < 1 || std::fabs(b.r - a.l) < 1) && a.base == b.base && a.front == b.front &&
           (a.tip < a.base) == (b.tip < b.base);
}

}  // namespace

bool CutsAsBoxes(TBarStyle style)
{
    return style == bsRectangle || style == bsRectGradient || style == bsBevel;
}

void DrawBars3D(QPainter& p, const Scene3D& s, const TBarSeries& series, const Row3D& row, bool cut)
{
    const QPen pen = ToQPen(series.BarPen);
    const TBarStyle style = series.BarStyle();
    const std::vector<Bar3D> bars = BarsOf(s, series, row, cut && CutsAsBoxes(series.BarStyle()));
    const bool narrow = style == bsRectangle && series.BarWidthPixels() < 2;
    for (size_t k = 0; k < bars.size(); ++k) {
        const Bar3D& b = bars[k];
        if (narrow && k + 1 < bars.size() && Touching(b, bars[k + 1])) {
            NarrowBar(b, bars[k + 1]).Draw(p, s.projection, b.colour, pen);
            continue;
        }
        std::vector<Solid3D> pieces = Solids(style, s, b);
        std::sort(pieces.begin(), pieces.end(), [&](const Solid3D& x, const Solid3D& y) {
            const Point3D a = x.Centre(), c = y.Centre();
            return s.projection.Distance(a.x, a.y, a.z) > s.projection.Distance(c.x, c.y, c.z);
        });
        for (const Solid3D& piece : pieces)
            piece.Draw(p, s.projection, b.colour, pen);
        if (style == bsBevel)
            DrawBevel(p, s, b);
    }
}

}  // namespace chart
