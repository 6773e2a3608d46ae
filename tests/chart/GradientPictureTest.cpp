// Gradient fills: each of the ten directions draws its own picture, the
// same on the screen, in an enhanced metafile, in a Windows metafile and in
// a print.
#include "PictureProbe.h"
#include "chart/ChartGradient.h"
#include "chart/metafile/ChartPictures.h"
#include "picture/EmfReader.h"
#include "picture/WmfReader.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace chart;

namespace {

const QSize kSize(200, 120);

// How far along from StartColor (0) to EndColor (1) a point of the
// rectangle should be, for each direction.
double Expected(TGradientDirection d, double x, double y)
{
    const double w = kSize.width();
    const double h = kSize.height();
    const double dx = x - w / 2;
    const double dy = y - h / 2;
    // Fraction along the line from a to b of the point's projection.
    const auto along = [&](QPointF a, QPointF b) {
        const QPointF v = b - a;
        return QPointF::dotProduct(QPointF(x, y) - a, v) / QPointF::dotProduct(v, v);
    };
    switch (d) {
    case gdTopBottom: return 1 - y / h;
    case gdBottomTop: return y / h;
    case gdLeftRight: return 1 - x / w;
    case gdRightLeft: return x / w;
    case gdFromCenter: return 1 - std::max(std::abs(dx) / (w / 2), std::abs(dy) / (h / 2));
    case gdFromTopLeft: return 1 - std::max(x / w, y / h);
    case gdFromBottomLeft: return 1 - std::max(x / w, (h - y) / h);
    case gdRadial: return 1 - std::hypot(dx / (w / std::sqrt(2.0)), dy / (h / std::sqrt(2.0)));
    case gdDiagonalUp: return along(QPointF(w, 0), QPointF(0, h));
    case gdDiagonalDown: return along(QPointF(w, h), QPointF(0, 0));
    }
    return -1;
}

// Red is the start colour, blue the end colour.
double Measured(const QColor& c)
{
    return c.blue() + c.red() == 0 ? -1 : double(c.blue()) / (c.blue() + c.red());
}

using Painting = std::function<void(QPainter&, const QRect&)>;

struct Device {
    const char* name;
    std::function<QImage(const Painting&)> draw;
    double tolerance;  // metafiles hold bands of solid colour
};

std::vector<Device> Devices()
{
    return {
        {"screen",
         [](const Painting& paint) {
             QImage img(kSize, QImage::Format_RGB32);
             img.fill(Qt::black);
             QPainter p(&img);
             p.setRenderHint(QPainter::Antialiasing);  // as the chart view draws
             paint(p, img.rect());
             return img;
         },
         0.04},
        {"enhanced metafile",
         [](const Painting& paint) {
             return picture::ReadEnhancedMetafile(metafile::ChartEnhancedMetafile(paint, kSize))->ToImage(kSize);
         },
         0.07},
        {"windows metafile",
         [](const Painting& paint) {
             return picture::ReadMetafile(metafile::ChartMetafile(paint, kSize))->ToImage(kSize);
         },
         0.07},
        {"print",
         [](const Painting& paint) {
             // A page the gradient's size in points, read back at 72 dpi:
             // one pixel a point.
             QTemporaryDir dir;
             const QString pdf = dir.filePath("gradient.pdf");
             {
                 QPdfWriter writer(pdf);
                 writer.setResolution(72);
                 writer.setPageLayout(QPageLayout(QPageSize(QSizeF(kSize), QPageSize::Point), QPageLayout::Portrait,
                                                  QMarginsF()));
                 QPainter p(&writer);
                 paint(p, QRect(QPoint(), kSize));
             }
             const QString png = dir.filePath("page");
             if (!picture::RunProgram("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, png}))
                 return QImage();
             return QImage(png + ".png").convertToFormat(QImage::Format_RGB32);
         },
         0.05},
    };
}

}  // namespace

TEST(GradientPicture, EachDirectionIsItsOwnPictureOnEveryDevice)
{
    TChart c;
    TTeeGradient& g = c.Gradient;
    g.StartColor = QColor(255, 0, 0);
    g.EndColor = QColor(0, 0, 255);
    g.MidColor = QColor();
    for (const Device& device : Devices()) {
        for (int d = gdTopBottom; d <= gdDiagonalDown; ++d) {
            const auto direction = static_cast<TGradientDirection>(d);
            g.Direction = direction;
            const QImage img = device.draw([&](QPainter& p, const QRect& r) { g.Draw(p, r); });
            ASSERT_EQ(img.size(), kSize);
            double worst = 0;
            QPoint worstAt;
            for (int y = 4; y < kSize.height() - 4; y += 7)
                for (int x = 4; x < kSize.width() - 4; x += 7) {
                    const double want = std::clamp(Expected(direction, x + 0.5, y + 0.5), 0.0, 1.0);
                    const double off = std::abs(Measured(img.pixelColor(x, y)) - want);
                    if (off > worst) {
                        worst = off;
                        worstAt = QPoint(x, y);
                    }
                }
            EXPECT_LT(worst, device.tolerance)
                << device.name << ", " << EnumNames<TGradientDirection>()[d].toStdString() << ", worst at "
                << worstAt.x() << "," << worstAt.y();
        }
    }
}
