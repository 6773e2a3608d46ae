#pragma once
// The chart's 3D view, shared by the 3D renderer's source files only: the
// plot becomes a box with its front face where the flat plot would stand,
// walls at its back, left and bottom, grid and axes placed in depth, and
// series drawn as solids, far ones first.
#include "Projection3D.h"
#include "RenderParts.h"
#include "Solid3D.h"
#include "chart/ChartEnums.h"

#include <QRectF>
#include <QPolygonF>
#include <QTransform>

#include <vector>

namespace chart {

class TBarSeries;

struct Scene3D {
    Projection3D projection;
    double depth = 0;      // pixels from the front face to the back wall
    double textScale = 1;  // size of the texts in depth: axis labels and titles, marks
    QTransform screen;     // the painter's transform, before any wall's

    // The box: x and y of the front face (ChartRect), z from 0 to depth.
    double left = 0, top = 0, right = 0, bottom = 0;
    // The painter transform that draws the flat plot rectangle onto the
    // plane z = const of the box.
    QTransform DepthPlane(double z) const;
};

// The outline of the projected box: the convex hull of its eight corners.
QPolygonF BoxOutline3D(const Scene3D& scene);

// Plans the axes around a front face small enough that the whole box,
// turned as the view options say, fits where the flat plot would stand.
Scene3D PlanAxes3D(RenderContext& ctx, const QRect& inner);
// The back, left and bottom walls, with a picture inside the plot on the back wall.
void DrawWalls3D(RenderContext& ctx, const Scene3D& scene);
// Grid lines on their plane across the box and along the left and bottom walls.
void DrawGrids3D(RenderContext& ctx, const Scene3D& scene);
// Each axis in the plane of its ZPosition, its texts upright and moved by
// the plan's shifts.
void DrawAxes3D(RenderContext& ctx, const Scene3D& scene);
// Some parts of one axis so, its texts moved by textShift.
void DrawAxisParts3D(RenderContext& ctx, const Scene3D& scene, const AxisPlan& plan, unsigned parts,
                     const QPointF& textShift);
// Every active series in its row of the depth, then the marks in front.
void DrawAllSeries3D(RenderContext& ctx, const Scene3D& scene);
// Where each mark that DrawAllSeries3D draws stands (inPanel): no two
// cover each other. Without inPanel also those reaching out of the panel,
// for the layout to make room for.
std::vector<QRectF> MarkBoxes3D(RenderContext& ctx, const Scene3D& scene, bool inPanel);

// The part of the depth a series takes: each active series has a row of
// its own, the first series at the front.
struct Row3D {
    double front = 0;
    double back = 0;
    double Middle() const { return (front + back) / 2; }
};
// The bars of a series as solids in their row, far bars first. With cut,
// bars of the box styles are cut to the box as solids: their cut ends are
// faces of their own. Bars of other shapes are cut by the painter.
void DrawBars3D(QPainter& p, const Scene3D& scene, const TBarSeries& series, const Row3D& row, bool cut);
bool CutsAsBoxes(TBarStyle style);

}  // namespace chart
