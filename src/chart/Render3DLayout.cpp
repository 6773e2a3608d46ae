// The layout of the 3D view: how deep the box is and how small its front
// face must be for the turned box to fit into the plot's space.
#include "Render3D.h"

#include <algorithm>
#include <cmath>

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

double TextScale(const TView3DOptions& o)
{
    if (!o.ZoomText())
        return 1;
    return std::max(0, o.Zoom()) / 100.0 * std::max(0, o.FontZoom()) / 100.0;
}

}  // namespace

QTransform Scene3D::DepthPlane(double z) const
{
    const Point3D corners[4] = {{left, top, z}, {right, top, z}, {right, bottom, z}, {left, bottom, z}};
    return projection.PlaneTransform(QRectF(QPointF(left, top), QPointF(right, bottom)), corners);
}

Scene3D PlanAxes3D(RenderContext& ctx, const QRect& inner)
{
    TChart& c = ctx.chart;
    PlanAxes(ctx, inner);
    const QRect space = c.ChartRect;
    const double depth = DepthPixels(c, space);
    const QRectF front = FittedFront(c, QRectF(QPointF(space.left(), space.top()), QPointF(space.right(), space.bottom())),
                                     depth);
    // Plan again with the labels around the smaller front face.
    const QRect shrunk = inner.adjusted(static_cast<int>(std::ceil(front.left() - space.left())),
                                        static_cast<int>(std::ceil(front.top() - space.top())),
                                        -static_cast<int>(std::ceil(space.right() - front.right())),
                                        -static_cast<int>(std::ceil(space.bottom() - front.bottom())));
    if (shrunk != inner)
        PlanAxes(ctx, shrunk);
    const QRect& r = c.ChartRect;
    const QRectF box(QPointF(r.left(), r.top()), QPointF(r.right(), r.bottom()));
    Scene3D scene{Projection3D(MakeProjection3DSetup(box, depth, c.View3DOptions)), depth,
                  TextScale(c.View3DOptions), ctx.p.transform()};
    scene.left = box.left();
    scene.top = box.top();
    scene.right = box.right();
    scene.bottom = box.bottom();
    c.Layout3D = scene.projection.Setup();
    return scene;
}

}  // namespace chart
