#pragma once
// Drawing a chart into an image and finding the pixels of one colour in it,
// for the chart's picture tests.
#include "chart/BarSeries.h"
#include "chart/Chart.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>

#include <cstdlib>
#include <vector>

namespace picture {

// A white chart with no bevel, legend, title, wall or grid on the left and
// bottom axes: only what a test adds shows in its colour.
inline void PlainChart(chart::TChart& c)
{
    c.Color = QColor(Qt::white);
    c.BevelOuter = chart::bvNone;
    c.Legend.Visible = false;
    c.Title.Visible = false;
    c.BackWall.Visible = false;
    c.LeftAxis.Grid.Visible = false;
    c.BottomAxis.Grid.Visible = false;
}

// Bars in a grey no test looks for, under the parts a test colours.
inline const QColor kGreyBars(200, 200, 200);

// A white chart with nothing but four bars of the given colour (the
// histogram of 1, 2, 2, 3, 5): no legend, title, grid, wall or axis titles.
inline void PlainBars(chart::TChart& c, const QColor& barColour = QColor(0, 0, 230))
{
    PlainChart(c);
    c.RightAxis.Grid.Visible = false;
    c.TopAxis.Grid.Visible = false;
    auto* bar = new chart::TBarSeries;
    bar->SeriesColor = barColour;
    bar->BarPen.Visible = false;
    const double mids[] = {1.5, 2.5, 3.5, 4.5};
    const double counts[] = {1, 2, 1, 1};
    for (int i = 0; i < 4; ++i)
        bar->AddXY(mids[i], counts[i]);
    c.AddSeries(bar);
}

// The chart drawn over an image of the ground colour (the graph window's
// size unless told).
inline QImage Draw(chart::TChart& c, QSize size = QSize(442, 331), const QColor& ground = QColor(Qt::white))
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(ground);
    QPainter p(&img);
    c.Draw(p, img.rect());
    return img;
}

// The colours the title tests give a title's text, box, frame and shadow.
namespace title {
inline const QColor kText(0, 160, 0);
inline const QColor kFill(255, 255, 0);
inline const QColor kFrame(0, 0, 255);
inline const QColor kShadow(128, 0, 128);

// Gives a chart's or an axis' title those colours and a shadow 4 pixels
// right and down.
template <class Title>
void Colour(Title& t)
{
    t.Font.Color = kText;
    t.Color = kFill;
    t.Frame.Color = kFrame;
    t.Shadow.Color = kShadow;
    t.Shadow.HorizSize = 4;
    t.Shadow.VertSize = 4;
}
}  // namespace title

// Runs a program (a reader or converter of our files) to its end; whether it succeeded.
inline bool RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Within tolerance of a colour (the sum of the channels' differences);
// 0 asks for the exact colour.
inline bool Near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <=
           tolerance;
}

// Whether a pixel or one next to it passes the test.
template <class Test>
bool Around(const QImage& img, const QPoint& at, Test passes)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (img.rect().contains(at + QPoint(dx, dy)) && passes(img.pixelColor(at + QPoint(dx, dy))))
                return true;
    return false;
}

// Bounding box of the pixels of a colour inside a rectangle (anti-aliased
// text counts with the default tolerance).
inline QRect Find(const QImage& img, const QColor& colour, const QRect& within, int tolerance = 90)
{
    QRect box;
    const QRect r = within & img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (Near(img.pixelColor(x, y), colour, tolerance))
                box |= QRect(x, y, 1, 1);
    return box;
}

// How many pixels inside a rectangle are within tolerance of a colour.
inline int Count(const QImage& img, const QColor& colour, const QRect& within, int tolerance = 0)
{
    int n = 0;
    const QRect r = within & img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += Near(img.pixelColor(x, y), colour, tolerance);
    return n;
}

// Centres of the bands of rows (or with byColumn, of columns) inside a
// rectangle that hold the colour: one band per label or text line. Rows of
// a line that anti-aliasing leaves pale (gaps up to two rows) join their band.
inline std::vector<double> Bands(const QImage& img, const QColor& colour, const QRect& within, bool byColumn = false,
                                 int tolerance = 300)
{
    std::vector<double> centres;
    const QRect r = within & img.rect();
    const int first = byColumn ? r.left() : r.top();
    const int last = byColumn ? r.right() : r.bottom();
    const auto hits = [&](int i) {
        const int from = byColumn ? r.top() : r.left();
        const int to = byColumn ? r.bottom() : r.right();
        for (int j = from; j <= to; ++j)
            if (Near(img.pixelColor(byColumn ? i : j, byColumn ? j : i), colour, tolerance))
                return true;
        return false;
    };
    int start = -1;
    int end = -1;
    for (int i = first; i <= last; ++i) {
        if (!hits(i))
            continue;
        if (start >= 0 && i - end > 3) {
            centres.push_back((start + end) / 2.0);
            start = -1;
        }
        if (start < 0)
            start = i;
        end = i;
    }
    if (start >= 0)
        centres.push_back((start + end) / 2.0);
    return centres;
}

// Pixels of exactly the colour along a row from x0 to x1.
inline int RowCount(const QImage& img, const QColor& colour, int y, int x0, int x1)
{
    int n = 0;
    for (int x = std::max(0, x0); x <= std::min(img.width() - 1, x1); ++x)
        n += img.pixelColor(x, y) == colour;
    return n;
}

// Pixels of exactly the colour along a column from y0 to y1.
inline int ColumnCount(const QImage& img, const QColor& colour, int x, int y0, int y1)
{
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(img.height() - 1, y1); ++y)
        n += img.pixelColor(x, y) == colour;
    return n;
}

}  // namespace picture
