#pragma once
// Convex solids of the 3D view (a bar, a wall with a thickness, a piece of an
// arrow): faces in box coordinates, each drawn only when it faces the
// viewer, shaded by the way it faces so the front keeps the solid's colour.
#include "chart/Projection3D.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QPolygonF>

#include <vector>

class QPainter;

namespace chart {

class Solid3D {
public:
    // A face of the solid, its corners in order around it (either way).
    // brush replaces the shaded colour (a gradient on the front of a bar);
    // a smooth face is part of a curved surface and gets no outline.
    void AddFace(std::vector<Point3D> corners, const QBrush& brush = QBrush(), bool smooth = false);

    // Turns every face to face out of the solid; called once all faces are in.
    void Close();

    // The middle of the solid, for drawing far solids before near ones.
    Point3D Centre() const { return centre_; }

    // Draws the faces that face the viewer in colour, shaded, outlined by pen.
    void Draw(QPainter& p, const Projection3D& projection, const QColor& colour, const QPen& pen) const;

private:
    struct Face {
        std::vector<Point3D> corners;  // inward normal by the right-hand rule
        Point3D outward;               // unit normal pointing out of the solid
        QBrush brush;
        bool smooth = false;
    };
    std::vector<Face> faces_;
    Point3D centre_;
};

// How bright a face of the given outward normal is, 1 for one facing front:
// the light comes from the upper left, in front of the chart.
double FaceLight(const Point3D& outward);
// The colour darkened by a face's light.
QColor Shaded(const QColor& colour, double light);

// A box from (left, top, front) to (right, bottom, back).
Solid3D Box3D(double left, double top, double right, double bottom, double front, double back);
// An outline in the plane of the front face pushed back from front to back;
// the sides of a curved outline (smooth) are drawn without edges.
Solid3D Prism3D(const QPolygonF& outline, double front, double back, bool smooth = false);
// A solid standing on a vertical axis through (x, z): its cross-section an
// ellipse of sides corners (4 for a square) with half-sizes rx, rz, scaled
// by baseScale at y = base and by tipScale at y = tip (0 for a point).
Solid3D Frustum3D(double x, double z, double rx, double rz, double base, double tip, double baseScale,
                  double tipScale, int sides);

}  // namespace chart
