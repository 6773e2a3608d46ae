// Shapes far out of the picture, or with points that are not finite, as the
// metafile writers paint them into their backdrop: cut to the picture and
// its margin first, and painted there as the whole shape paints.
#include "chart/metafile/BackdropShape.h"
#include "chart/metafile/DeviceGeometry.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <limits>

using namespace metafile;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

bool Inside(const QVector<QPolygonF>& polygons, const QTransform& t, const QRectF& area)
{
    for (const QPolygonF& p : polygons) {
        for (const QPointF& q : t.map(p)) {
            if (!(q.x() >= area.left() - 1e-6 && q.x() <= area.right() + 1e-6 && q.y() >= area.top() - 1e-6 &&
                  q.y() <= area.bottom() + 1e-6))
                return false;
        }
    }
    return true;
}

QImage Painted(const std::function<void(QPainter&)>& paint)
{
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setTransform(QTransform::fromScale(2, 2).translate(3, 1));
    p.setPen(QPen(Qt::red, 3));
    p.setBrush(Qt::blue);
    paint(p);
    return image;
}

}  // namespace

TEST(BackdropShape, ShapesReachingOutOrNotFiniteAreCutToThePictureAndItsMargin)
{
    struct Case {
        const char* name;
        QPolygonF figure;
        QTransform t;
    };
    // Faces and arrows as 3D bars and arrow series near the ends of double draw them.
    const Case cases[] = {
        {"a bar face up to 1e300", QPolygonF{{10, 10}, {50, 10}, {50, 1e300}, {10, 1e300}, {10, 10}}, QTransform()},
        {"a face across all doubles, scaled",
         QPolygonF{{-1.19e308, 5e70}, {69.9, 2147483648.0}, {1.7e308, -1e308}, {-1.19e308, 5e70}},
         QTransform::fromScale(0.5, 0.5)},
        {"a cone face with points not finite",
         QPolygonF{{56.7, kNaN}, {58.5, 190.2}, {57.3, 188.8}, {58.7, kNaN}, {56.7, kNaN}}, QTransform()},
        {"an arrow from minus infinity", QPolygonF{{-kInf, -39.7}, {-54.8, 4.58e307}, {20, 20}}, QTransform()},
    };
    const QRectF area = drawableArea(QSize(271, 259));
    for (const Case& k : cases) {
        EXPECT_FALSE(withinArea(k.t.map(k.figure), area)) << k.name;
        const BackdropShape shape = cutShape({k.figure}, Qt::OddEvenFill, k.t, area);
        EXPECT_TRUE(Inside(shape.fill, k.t, area)) << k.name;
        EXPECT_TRUE(Inside(shape.outline, k.t, area)) << k.name;
        const BackdropShape lines = cutLines({k.figure}, k.t, area);
        EXPECT_TRUE(lines.fill.isEmpty()) << k.name;
        EXPECT_TRUE(Inside(lines.outline, k.t, area)) << k.name;
    }
    // As the records leave out a figure with a point that is not finite.
    EXPECT_TRUE(cutShape({cases[2].figure}, Qt::OddEvenFill, QTransform(), area).fill.isEmpty());
}

TEST(BackdropShape, TheCutShapePaintsThePictureAsTheWholeShapeDoes)
{
    // A thick outline and a fill, under a transform, reaching a
    // thousand times the picture's size.
    const QPolygonF bar{{10, 10}, {40, 12}, {30, 60000}, {-5000, 30}, {10, 10}};
    const QRectF area = drawableArea(QSize(120, 90));
    const QTransform t = QTransform::fromScale(2, 2).translate(3, 1);
    const QImage whole = Painted([&](QPainter& p) { p.drawPolygon(bar); });
    const QImage cut = Painted([&](QPainter& p) { cutShape({bar}, Qt::OddEvenFill, t, area).paint(p); });
    EXPECT_EQ(cut, whole);
    const QImage wholeLine = Painted([&](QPainter& p) { p.drawPolyline(bar); });
    const QImage cutLine = Painted([&](QPainter& p) { cutLines({bar}, t, area).paint(p); });
    EXPECT_EQ(cutLine, wholeLine);
}
