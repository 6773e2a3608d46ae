// The walls of the 3D view and the grid and axes placed in depth. The flat
// drawing of the axes is reused: the painter draws it onto the plane of the
// box the axis stands in.
#include "Render3D.h"
#include "RenderText.h"
#include "RenderTools.h"

#include <QPainter>
#include <QPolygonF>
#include <QVector>

#include <algorithm>

namespace chart {

namespace {

// Draws on a plane of the box while alive; texts stand upright.
class OnPlane {
public:
    OnPlane(QPainter& p, const Scene3D& scene, const QTransform& plane)
        : p_(p), text_(scene.screen, scene.textScale), drawable_(plane.isInvertible())
    {
        p_.save();
        p_.setTransform(plane * scene.screen);
    }
    ~OnPlane() { p_.restore(); }
    OnPlane(const OnPlane&) = delete;
    OnPlane& operator=(const OnPlane&) = delete;
    // A plane seen edge-on shows nothing.
    bool Drawable() const { return drawable_; }
    UprightTextScope& Texts() { return text_; }

private:
    QPainter& p_;
    UprightTextScope text_;
    bool drawable_;
};

bool Filled(const TChartWall& wall)
{
    return !wall.Transparent() && wall.Brush.Style() == bsSolid;
}

Point3D Plus(const Point3D& a, const Point3D& d) { return {a.x + d.x, a.y + d.y, a.z + d.z}; }

// A wall: its inner face (four corners) and, with a size, a slab that far
// beyond it along out.
void DrawWall(QPainter& p, const Scene3D& scene, const TChartWall& wall, const Point3D (&face)[4], Point3D out)
{
    if (!wall.Visible())
        return;
    const double size = std::max(0, Px(wall.Size()));
    const QPen pen = ToQPen(wall.Pen);
    if (size > 0 && Filled(wall)) {
        out = {out.x * size, out.y * size, out.z * size};
        Solid3D slab;
        std::vector<Point3D> inner(face, face + 4);
        std::vector<Point3D> outer;
        for (const Point3D& c : inner)
            outer.push_back(Plus(c, out));
        for (size_t i = 0; i < 4; ++i) {
            const size_t j = (i + 1) % 4;
            slab.AddFace({inner[i], inner[j], outer[j], outer[i]});
        }
        slab.AddFace(outer);
        slab.AddFace(inner, QBrush(wall.Color()));
        slab.Close();
        slab.Draw(p, scene.projection, wall.Color(), pen);
        return;
    }
    QPolygonF poly;
    for (const Point3D& c : face)
        poly << scene.projection.Calc(c.x, c.y, c.z);
    p.setBrush(Filled(wall) ? QBrush(wall.Color()) : QBrush(Qt::NoBrush));
    p.setPen(pen);
    p.drawPolygon(poly);
}

double GridDepth(const Scene3D& scene, const TChartAxis& a)
{
    // Counted from the back wall: 0 lays the grid on it, 100 at the front.
    return scene.depth * (1 - std::clamp(a.Grid.ZPosition(), 0.0, 100.0) / 100.0);
}

// Where the grid lines of an axis stand along it: at every DrawEvery-th
// label, or half-way to the next one for a centred grid.
std::vector<double> GridPositions(const AxisPlan& plan)
{
    const TChartAxis& a = *plan.axis;
    std::vector<double> at;
    const size_t every = static_cast<size_t>(std::max(1, a.Grid.DrawEvery()));
    for (size_t i = 0; i < plan.labels.size(); i += every) {
        double pos = a.CalcPosValue(plan.labels[i]);
        if (a.Grid.Centered()) {
            if (i + 1 >= plan.labels.size())
                break;
            pos = (pos + a.CalcPosValue(plan.labels[i + 1])) / 2;
        }
        at.push_back(pos);
    }
    return at;
}

}  // namespace

void DrawWalls3D(RenderContext& ctx, const Scene3D& s)
{
    TChart& c = ctx.chart;
    QPainter& p = ctx.p;
    const double d = s.depth;
    p.save();
    const Point3D back[4] = {{s.left, s.top, d}, {s.right, s.top, d}, {s.right, s.bottom, d}, {s.left, s.bottom, d}};
    DrawWall(p, s, c.BackWall, back, {0, 0, 1});
    if (c.BackImageInside()) {
        const OnPlane plane(p, s, s.DepthPlane(d));
        if (plane.Drawable())
            DrawBackImage(p, c, c.ChartRect);
    }
    const Point3D left[4] = {{s.left, s.top, 0}, {s.left, s.top, d}, {s.left, s.bottom, d}, {s.left, s.bottom, 0}};
    DrawWall(p, s, c.LeftWall, left, {-1, 0, 0});
    const Point3D bottom[4] = {{s.left, s.bottom, 0}, {s.left, s.bottom, d}, {s.right, s.bottom, d},
                               {s.right, s.bottom, 0}};
    DrawWall(p, s, c.BottomWall, bottom, {0, 1, 0});
    p.restore();
}

void DrawGrids3D(RenderContext& ctx, const Scene3D& s)
{
    TChart& c = ctx.chart;
    QPainter& p = ctx.p;
    const Projection3D& proj = s.projection;
    p.save();
    for (AxisPlan* plan : ctx.Plans()) {
        const TChartAxis& a = *plan->axis;
        if (!plan->shown || !PenDraws(a.Grid))
            continue;
        const double z = GridDepth(s, a);
        // Along its wall a line runs from the front to the plane of the grid.
        const bool onWall = (a.Horizontal() ? c.BottomWall : c.LeftWall).Visible() && z > 0;
        p.setPen(ToQPen(a.Grid));
        QVector<QLineF> lines;
        for (double pos : GridPositions(*plan)) {
            if (a.Horizontal()) {
                lines << QLineF(proj.Calc(pos, s.top, z), proj.Calc(pos, s.bottom, z));
                if (onWall)
                    lines << QLineF(proj.Calc(pos, s.bottom, z), proj.Calc(pos, s.bottom, 0));
            } else {
                lines << QLineF(proj.Calc(s.left, pos, z), proj.Calc(s.right, pos, z));
                if (onWall)
                    lines << QLineF(proj.Calc(s.left, pos, z), proj.Calc(s.left, pos, 0));
            }
        }
        p.drawLines(lines);
    }
    p.restore();
}

void DrawAxisParts3D(RenderContext& ctx, const Scene3D& s, const AxisPlan& plan, unsigned parts,
                     const QPointF& textShift)
{
    const double z = s.depth * std::clamp(plan.axis->ZPosition(), 0.0, 100.0) / 100.0;
    OnPlane plane(ctx.p, s, s.DepthPlane(z));
    plane.Texts().shift = textShift;
    if (plane.Drawable())
        DrawOneAxis(ctx, plan, parts);
}

void DrawAxes3D(RenderContext& ctx, const Scene3D& s)
{
    for (AxisPlan* plan : ctx.Plans()) {
        DrawAxisParts3D(ctx, s, *plan, kAxisLines, QPointF());
        DrawAxisParts3D(ctx, s, *plan, kAxisLabels, plan->labelShift3D);
        DrawAxisParts3D(ctx, s, *plan, kAxisTitle, plan->titleShift3D);
    }
}

}  // namespace chart
