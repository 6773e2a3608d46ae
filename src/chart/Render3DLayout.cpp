// The layout of the 3D view: how deep the box is, how small its front face
// must be for the turned box with its axes' texts to fit into the chart's
// free area, and where those texts stand clear of the box.
#include "ExtentDevice.h"
#include "Render3D.h"
#include "RectGrid.h"
#include "RenderTools.h"

#include <QMargins>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace chart {

namespace {

constexpr double kSmallestFace = 8;  // pixels a side of the front face keeps at least

double DepthPixels(const TChart& c, const QRect& plot)
{
    const int percent = std::clamp(c.Chart3DPercent(), 0, 100);
    return percent * std::min(plot.width(), plot.height()) / 100.0;
}

// The front face whose box, seen without zoom and offsets, stays within space.
QRectF FittedFront(const TChart& c, const QRectF& space, double depth)
{
    Projection3DSetup s = MakeProjection3DSetup(space, depth, c.View3DOptions);
    s.Zoom = 100;
    s.HorizOffset = 0;
    s.VertOffset = 0;
    QRectF front = space;
    // The box turns about its middle, so moving a side of the front face
    // moves the box's outline by about as much: a few rounds settle it.
    for (int round = 0; round < 8; ++round) {
        s.Front = front;
        const QRectF b = Projection3D(s).Bounds();
        QRectF next = front.adjusted(std::max(0.0, space.left() - b.left()), std::max(0.0, space.top() - b.top()),
                                     -std::max(0.0, b.right() - space.right()),
                                     -std::max(0.0, b.bottom() - space.bottom()));
        if (next.width() < kSmallestFace || next.height() < kSmallestFace)
            break;
        if (std::abs(next.left() - front.left()) + std::abs(next.top() - front.top()) +
                std::abs(next.right() - front.right()) + std::abs(next.bottom() - front.bottom()) < 0.5)
            break;
        front = next;
    }
    return front;
}

double TextScale(const TView3DOptions& o, int zoom)
{
    if (!o.ZoomText())
        return 1;
    return std::max(0, zoom) / 100.0 * std::max(0, o.FontZoom()) / 100.0;
}

// The box standing on the planned plot rectangle; for the layout (asSet
// false) without the view's zoom and offsets, which move the box about its
// middle after the layout.
Scene3D MakeScene(const RenderContext& ctx, double depth, bool asSet)
{
    const TChart& c = ctx.chart;
    const QRect& r = c.ChartRect;
    const QRectF box(QPointF(r.left(), r.top()), QPointF(r.right(), r.bottom()));
    Projection3DSetup setup = MakeProjection3DSetup(box, depth, c.View3DOptions);
    if (!asSet) {
        setup.Zoom = 100;
        setup.HorizOffset = 0;
        setup.VertOffset = 0;
    }
    Scene3D scene{Projection3D(setup), depth, TextScale(c.View3DOptions, setup.Zoom), ctx.p.transform()};
    scene.left = box.left();
    scene.top = box.top();
    scene.right = box.right();
    scene.bottom = box.bottom();
    return scene;
}

// Where some parts of an axis would stand, drawn unmoved on a device that
// only measures: in the chart's coordinates, as the layout's rectangles.
struct AxisExtent {
    std::vector<QRectF> texts;
    QRectF others;
};

AxisExtent Measure(RenderContext& ctx, const Scene3D& s, const AxisPlan& plan, unsigned parts)
{
    ExtentDevice device(ctx.rect.size().expandedTo(QSize(1, 1)));
    QPainter p(&device);
    RenderContext measuring{ctx.chart, p, ctx.rect, {}, {}, {}, {}, {}};
    Scene3D unscreened = s;
    unscreened.screen = QTransform();
    DrawAxisParts3D(measuring, unscreened, plan, parts, QPointF());
    p.end();
    AxisExtent extent{{}, device.Others()};
    for (const TextExtent& t : device.Texts())
        extent.texts.push_back(t.rect);
    return extent;
}

QPointF Middle(const std::vector<QRectF>& rects)
{
    QPointF sum;
    for (const QRectF& r : rects)
        sum += r.center();
    return rects.empty() ? sum : sum / static_cast<double>(rects.size());
}

// The least move from start along the unit direction away that takes every
// rectangle clear of what blocks it.
template <class Blocked>
QPointF Clearing(const std::vector<QRectF>& rects, const QPointF& start, const QPointF& away, Blocked blocked)
{
    const auto clear = [&](const QPointF& shift) {
        return std::none_of(rects.begin(), rects.end(), [&](const QRectF& r) { return blocked(r.translated(shift)); });
    };
    double t = 0;
    while (!clear(start + away * t) && t < kMaxPixels)
        t += std::max(1.0, t / 16);
    return start + away * t;
}

bool Overlaps(const std::vector<QRectF>& rects, const QRectF& r)
{
    return std::any_of(rects.begin(), rects.end(), [&](const QRectF& o) { return o.intersects(r); });
}

std::vector<QRectF> Shifted(std::vector<QRectF> rects, const QPointF& by)
{
    for (QRectF& r : rects)
        r.translate(by);
    return rects;
}

// Those of rects not wholly inside the convex outline: a text meeting one
// inside meets the outline too.
std::vector<QRectF> OutsideOf(const QPolygonF& outline, const std::vector<QRectF>& rects)
{
    const auto inside = [&](const QPointF& p) { return outline.containsPoint(p, Qt::OddEvenFill); };
    std::vector<QRectF> out;
    for (const QRectF& r : rects)
        if (!inside(r.topLeft()) || !inside(r.topRight()) || !inside(r.bottomLeft()) || !inside(r.bottomRight()))
            out.push_back(r);
    return out;
}

// The least step through the labels, in their drawing order, at which
// each drawn label keeps a pixel clear of the next: turned or seen in
// perspective, an axis may stand short on the screen.
int ThinningStep(const std::vector<QRectF>& labels)
{
    const auto touch = [](const QRectF& a, const QRectF& b) { return a.adjusted(-1, -1, 1, 1).intersects(b); };
    const size_t n = labels.size();
    for (size_t step = 1; step < n; ++step) {
        bool clear = true;
        for (size_t i = 0; i + step < n && clear; i += step)
            clear = !touch(labels[i], labels[i + step]);
        if (clear)
            return static_cast<int>(step);
    }
    return static_cast<int>(std::max<size_t>(n, 1));
}

// Thins each axis' labels that would touch, then moves them straight away
// from the middle of the box until they clear its outline and the marks, and its title on until it clears
// the labels too: turned, a plane's texts may otherwise fall inside the box,
// under marks standing out of it (upside down, marks stand over the bottom
// axis) or on each other. Returns how far the axes reach with their texts
// so moved.
QRectF PlaceTexts3D(RenderContext& ctx, const Scene3D& s, const std::vector<QRectF>& marks)
{
    const QPolygonF outline = BoxOutline3D(s);
    const QPointF middle = outline.boundingRect().center();
    const RectGrid out(OutsideOf(outline, marks));
    const auto taken = [&](const QRectF& r) { return outline.intersects(QPolygonF(r)) || out.Intersects(r); };
    QRectF reach = outline.boundingRect();
    for (AxisPlan* plan : ctx.Plans()) {
        plan->labelShift3D = QPointF();
        plan->titleShift3D = QPointF();
        if (!plan->shown)
            continue;
        const AxisExtent lines = Measure(ctx, s, *plan, kAxisLines);
        plan->labelEvery = 1;
        plan->labelEvery = ThinningStep(Measure(ctx, s, *plan, kAxisLabels).texts);
        const AxisExtent labels = Measure(ctx, s, *plan, kAxisLabels);
        const AxisExtent title = Measure(ctx, s, *plan, kAxisTitle);
        const QPointF from = Middle(labels.texts.empty() ? title.texts : labels.texts) - middle;
        const double length = std::hypot(from.x(), from.y());
        const QPointF away = length > 1e-9 ? from / length
                                           : (plan->axis->Horizontal() ? QPointF(0, 1) : QPointF(-1, 0));
        plan->labelShift3D = Clearing(labels.texts, QPointF(), away, taken);
        const std::vector<QRectF> placed = Shifted(labels.texts, plan->labelShift3D);
        plan->titleShift3D = Clearing(title.texts, plan->labelShift3D, away,
                                      [&](const QRectF& r) { return taken(r) || Overlaps(placed, r); });
        if (!lines.others.isNull())
            reach |= lines.others;
        for (const QRectF& r : placed)
            reach |= r;
        for (const QRectF& r : Shifted(title.texts, plan->titleShift3D))
            reach |= r;
    }
    return reach;
}

// How far reach stands out of area on each side (0 where it stays inside),
// within the pixel range, so their sum cannot overflow.
QMargins Overflow(const QRectF& reach, const QRect& area)
{
    const QRectF a(area);
    return QMargins(PxF(std::ceil(std::max(0.0, a.left() - reach.left()))),
                    PxF(std::ceil(std::max(0.0, a.top() - reach.top()))),
                    PxF(std::ceil(std::max(0.0, reach.right() - a.right()))),
                    PxF(std::ceil(std::max(0.0, reach.bottom() - a.bottom()))));
}

constexpr int kFitRounds = 12;

// The planned rectangle shrunk about its middle by as much as reach must
// shrink to fit area, then moved so that reach, shrunk with it, stands in
// the middle of area.
QRect ScaledInto(const QRect& planned, const QRectF& reach, const QRect& area)
{
    const double f = std::clamp(std::min(area.width() / std::max(1.0, reach.width()),
                                         area.height() / std::max(1.0, reach.height())),
                                0.0, 1.0) * 0.98;
    const QPointF middle = QRectF(planned).center();
    const QPointF reachMiddle = middle + (reach.center() - middle) * f;
    QRectF next(QPointF(), QSizeF(planned.size()) * f);
    next.moveCenter(middle + QRectF(area).center() - reachMiddle);
    // Texts far out (a huge margin or font) move the middle far away.
    return QRect(PxF(next.x()), PxF(next.y()), PxF(next.width()), PxF(next.height()));
}

}  // namespace

// The convex hull by the monotone chain.
QPolygonF BoxOutline3D(const Scene3D& s)
{
    const auto cross = [](const QPointF& o, const QPointF& a, const QPointF& b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> points;
    for (double x : {s.left, s.right})
        for (double y : {s.top, s.bottom})
            for (double z : {0.0, s.depth})
                points.push_back(s.projection.Calc(x, y, z));
    std::sort(points.begin(), points.end(),
              [](const QPointF& a, const QPointF& b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    std::vector<QPointF> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    return QPolygonF(QList<QPointF>(hull.begin(), hull.end()));
}

QTransform Scene3D::DepthPlane(double z) const
{
    const Point3D corners[4] = {{left, top, z}, {right, top, z}, {right, bottom, z}, {left, bottom, z}};
    return projection.PlaneTransform(QRectF(QPointF(left, top), QPointF(right, bottom)), corners);
}

// As the flat chart is laid out: the turned box with its axes' labels and
// titles fits the free area (inner) between the titles, the legend and the
// panel's edges. The flat layout gives a first front face, shrunk so that
// the box fits where the flat plot stands; then the plot is planned smaller
// on each side where the box or a text still stands out, a few rounds.
Scene3D PlanAxes3D(RenderContext& ctx, const QRect& inner)
{
    TChart& c = ctx.chart;
    PlanAxes(ctx, inner);
    const QRect space = c.ChartRect;
    const QRectF front = FittedFront(c, QRectF(QPointF(space.left(), space.top()), QPointF(space.right(), space.bottom())),
                                     DepthPixels(c, space));
    QRect planned = inner.adjusted(static_cast<int>(std::ceil(front.left() - space.left())),
                                   static_cast<int>(std::ceil(front.top() - space.top())),
                                   -static_cast<int>(std::ceil(space.right() - front.right())),
                                   -static_cast<int>(std::ceil(space.bottom() - front.bottom())));
    double depth = DepthPixels(c, space);
    bool scaling = false;
    int lastOver = std::numeric_limits<int>::max();
    for (int round = 0; round < kFitRounds; ++round) {
        if (planned != inner)
            PlanAxes(ctx, planned);
        // The depth keeps its share of the front face as the face shrinks.
        depth = DepthPixels(c, c.ChartRect);
        const Scene3D fit = MakeScene(ctx, depth, false);
        const std::vector<QRectF> marks = MarkBoxes3D(ctx, fit, false);
        QRectF reach = PlaceTexts3D(ctx, fit, marks);
        for (const QRectF& mark : marks)
            reach |= mark;
        const QMargins over = Overflow(reach, inner);
        if (over.isNull())
            break;
        // A side moved in moves the box's outline by about as much, unless
        // the box is turned far: then its height comes from its width and
        // depth, and only shrinking it as a whole helps.
        const int total = over.left() + over.top() + over.right() + over.bottom();
        const QRect inward = planned - over;
        scaling = scaling || total >= lastOver || inward.width() < kSmallestFace || inward.height() < kSmallestFace;
        lastOver = total;
        const QRect next = scaling ? ScaledInto(planned, reach, inner) & ctx.rect : inward;
        if (next.width() < kSmallestFace || next.height() < kSmallestFace)
            break;
        planned = next;
    }
    Scene3D scene = MakeScene(ctx, depth, true);
    PlaceTexts3D(ctx, scene, MarkBoxes3D(ctx, scene, true));
    c.Layout3D = scene.projection.Setup();
    return scene;
}

}  // namespace chart
