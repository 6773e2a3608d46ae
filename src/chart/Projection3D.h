#pragma once
// The projection of the chart's three-dimensional view: a point of the plot
// box in, a point on the screen out.
//
// The box is measured in screen pixels: x runs left to right and y top to
// bottom over the front face (the flat plot rectangle), z runs from the
// front face (0) to the back wall (Depth). Every element drawn in depth
// (walls, axes, grid, bars, marks) goes through the same projection, so the
// picture is the same on screen, in bitmaps, metafiles and prints.
#include <QPointF>
#include <QRectF>
#include <QTransform>

namespace chart {

class TView3DOptions;

// A point of the box: x, y over the front face in pixels, z into the depth.
struct Point3D {
    double x = 0, y = 0, z = 0;
};

struct Projection3DSetup {
    QRectF Front;          // the front face of the box
    double Depth = 0;      // the box's depth in pixels
    bool Orthogonal = true;
    int OrthoAngle = 45;   // degrees; the back goes up and right at 45
    int Rotation = 360;    // degrees about the vertical axis; 360 faces front
    int Elevation = 360;   // degrees about the horizontal axis; 360 faces front
    int Perspective = 0;   // percent; 0 is a parallel projection
    int Zoom = 100;        // percent, about the centre of the front face
    int HorizOffset = 0;   // pixels
    int VertOffset = 0;    // pixels
};

// The setup for a front face and depth with the chart's view options.
Projection3DSetup MakeProjection3DSetup(const QRectF& front, double depth,
                                        const TView3DOptions& options);

class Projection3D {
public:
    explicit Projection3D(const Projection3DSetup& setup);

    // The screen point of a point of the box.
    QPointF Calc(double x, double y, double z) const;
    // How far a point of the box lies from the viewer after rotation, for
    // drawing far faces before near ones (greater is farther).
    double Distance(double x, double y, double z) const;
    // The painter transform that draws the flat rectangle onto the plane
    // through four points of the box, given for its top-left, top-right,
    // bottom-right and bottom-left corners: flat drawing then lies on a wall.
    QTransform PlaneTransform(const QRectF& flat, const Point3D corners[4]) const;
    // The screen rectangle that holds the whole projected box.
    QRectF Bounds() const;
    // The point of the plane z = const of the box that is drawn at the
    // screen point: x and y over the front face. False where that plane is
    // seen edge-on and a screen point stands for no single point of it.
    bool Unproject(const QPointF& screen, double z, QPointF* flat) const;

    const Projection3DSetup& Setup() const { return setup_; }

private:
    struct Rotated {
        double x, y, z;
    };
    Rotated Rotate(double x, double y, double z) const;

    Projection3DSetup setup_;
    double cx_, cy_, cz_;     // centre of rotation: the middle of the box
    double cosYaw_, sinYaw_, cosPitch_, sinPitch_;
    double cosOrtho_, sinOrtho_;
    double viewer_;           // distance of the viewer; 0 for no perspective
    double scale_;            // zoom as a factor
};

}  // namespace chart
