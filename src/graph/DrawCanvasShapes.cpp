// The overlay's shapes in axis values: positions convert through the
// series' axes; the clipping rules look at the chart's bottom and left axes.
#include <algorithm>
#include <cmath>
#include <vector>

#include <QPainter>
#include <QPoint>

#include "chart/Chart.h"
#include "chart/LineSeries.h"
#include "graph/DrawCanvas.h"

namespace {

// Value <-> pixel through one series' axes, with the limits and axis-line
// widths of the chart's bottom and left axes.
class SeriesPixels {
public:
    SeriesPixels(const chart::TChart& chart, const chart::TChartSeries& series)
        : chart_(chart), horiz_(series.GetHorizAxis()), vert_(series.GetVertAxis())
    {
    }
    bool Valid() const { return horiz_ != nullptr && vert_ != nullptr; }
    int X(double v) const { return horiz_->CalcXPosValue(v); }
    int Y(double v) const { return vert_->CalcYPosValue(v); }
    QPoint At(double x, double y) const { return QPoint(X(x), Y(y)); }

    double Bmin() const { return chart_.BottomAxis.Minimum(); }
    double Bmax() const { return chart_.BottomAxis.Maximum(); }
    double Lmin() const { return chart_.LeftAxis.Minimum(); }
    double Lmax() const { return chart_.LeftAxis.Maximum(); }
    int Bw() const { return chart_.BottomAxis.Axis.Width(); }
    int Lw() const { return chart_.LeftAxis.Axis.Width(); }

private:
    const chart::TChart& chart_;
    const chart::TChartAxis* horiz_;
    const chart::TChartAxis* vert_;
};

bool Within(int v, int low, int high) { return low <= v && v <= high; }

// The ellipse box from (left, top) up to, not including, (right, bottom),
// as Qt's ellipse rectangle, whose outline covers one pixel more than its
// width and height.
QRect EllipseBox(int left, int top, int right, int bottom)
{
    const QRect box = QRect(QPoint(left, top), QPoint(right, bottom)).normalized();
    return QRect(box.left(), box.top(), box.width() - 2, box.height() - 2);
}

}  // namespace

void TDrawCanvas::AddRect(const chart::TChart& AChart, QPainter& Canvas, const chart::TChartSeries& Series,
                          double X, double Y, double Lx, double Ly, TColor Color)
{
    const SeriesPixels px(AChart, Series);
    if (!px.Valid())
        return;
    const int left = X < px.Bmin() ? px.X(px.Bmin()) + px.Lw() : px.X(X);
    const int bottom = Y < px.Lmin() ? px.Y(px.Lmin()) - px.Bw() : px.Y(Y);
    const int top = Y + Ly > px.Lmax() ? px.Y(px.Lmax()) + px.Bw() : px.Y(Y + Ly);
    const int right = X + Lx > px.Bmax() ? px.X(px.Bmax()) - px.Lw() : px.X(X + Lx);
    Canvas.setBrush(TColorToQColor(Color));
    Canvas.setPen(Qt::NoPen);
    // On an inverted axis the pixel of the maximum lies before that of the
    // minimum, so nothing passes.
    const int xLow = px.X(px.Bmin()), xHigh = px.X(px.Bmax());
    const int yLow = px.Y(px.Lmax()), yHigh = px.Y(px.Lmin());
    if (!Within(left, xLow, xHigh) || !Within(right, xLow, xHigh) || !Within(top, yLow, yHigh) ||
        !Within(bottom, yLow, yHigh))
        return;
    Canvas.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized(), Canvas.brush());
}

void TDrawCanvas::AddPixels(const chart::TChart& AChart, QPainter& Canvas, const chart::TChartSeries& Series,
                            double X, double Y, TColor Color)
{
    const SeriesPixels px(AChart, Series);
    if (!px.Valid())
        return;
    Canvas.fillRect(QRect(px.At(X, Y), QSize(1, 1)), TColorToQColor(Color));
}

void TDrawCanvas::AddLine(const chart::TChart& AChart, QPainter& Canvas, const chart::TChartSeries& Series,
                          double X0, double Y0, double X1, double Y1, TColor Color)
{
    const SeriesPixels px(AChart, Series);
    if (!px.Valid())
        return;
    QPen pen = Canvas.pen();
    pen.setColor(TColorToQColor(Color));
    Canvas.setPen(pen);
    Canvas.drawLine(px.At(X0, Y0), px.At(X1, Y1));
}

void TDrawCanvas::AddEllipse(const chart::TChart& AChart, QPainter& Canvas, const chart::TChartSeries& Series,
                             double X0, double Y0, double X1, double Y1)
{
    const SeriesPixels px(AChart, Series);
    if (!px.Valid())
        return;
    Canvas.drawEllipse(EllipseBox(px.X(X0), px.Y(Y1), px.X(X1), px.Y(Y0)));
}

void TDrawCanvas::AddPolygon(const chart::TChart& AChart, QPainter& Canvas, const chart::TLineSeries& Series,
                             const TPointsXY& PointsXY, TColor FillColor, TColor PenColor, Qt::BrushStyle FillStyle)
{
    const SeriesPixels px(AChart, Series);
    if (!px.Valid())
        return;
    std::vector<QPoint> points;
    points.reserve(PointsXY.size());
    for (const TPointXY& p : PointsXY)
        points.push_back(px.At(static_cast<double>(p.X), static_cast<double>(p.Y)));
    if (AChart.Zoomed()) {
        const chart::TChartAxis& b = AChart.BottomAxis;
        const chart::TChartAxis& l = AChart.LeftAxis;
        for (QPoint& p : points) {
            p.setX(std::clamp(p.x(), std::min(b.IStartPos, b.IEndPos), std::max(b.IStartPos, b.IEndPos)));
            p.setY(std::clamp(p.y(), std::min(l.IStartPos, l.IEndPos), std::max(l.IStartPos, l.IEndPos)));
        }
    }
    Canvas.setBrush(QBrush(TColorToQColor(FillColor), FillStyle));
    QPen pen = Canvas.pen();
    pen.setColor(TColorToQColor(PenColor));
    Canvas.setPen(pen);
    if (!points.empty())
        Canvas.drawPolygon(points.data(), static_cast<int>(points.size()));
}

void TDrawCanvas::AddCircle(const chart::TChart& AChart, QPainter& Canvas, const chart::TChartSeries& Series,
                            long double Xcentar, long double Ycentar, long double Radius)
{
    const SeriesPixels px(AChart, Series);
    if (!px.Valid())
        return;
    const int lw = px.Lw();
    const int x = Xcentar > px.Bmax() ? px.X(px.Bmax()) - lw : px.X(static_cast<double>(Xcentar));
    const int y = Ycentar > px.Lmax() ? px.Y(px.Lmax()) + px.Bw() : px.Y(static_cast<double>(Ycentar));
    const bool insideX = px.X(px.Bmin()) + lw < x && x < px.X(px.Bmax()) - lw;
    // On an inverted left axis the upper bound also adds the line's width.
    const bool insideY = AChart.LeftAxis.Inverted() ? px.Y(px.Lmin()) + lw < y && y < px.Y(px.Lmax()) + lw
                                                    : px.Y(px.Lmax()) + lw < y && y < px.Y(px.Lmin()) - lw;
    if (!insideX || !insideY)
        return;
    // The radius is in pixels, rounded to the nearest integer, halves to even.
    const int r = static_cast<int>(std::nearbyint(Radius));
    Canvas.drawEllipse(EllipseBox(x - r, y - r, x + r, y + r));
}
