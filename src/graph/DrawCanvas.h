#pragma once
// The graph window's overlay canvas. It can reserve a strip on the right of
// the chart and paint a vertical colour legend into it: a colour bar as tall
// as the plot area, one value label per scale division beside it and a units
// caption below it. It also draws simple shapes placed in axis values.
//
// The chart has no canvas of its own here: every operation draws on the
// painter that the chart's paint hooks hand out, the chart's canvas while it
// paints. The graph window drives the legend: before the series are drawn,
// when Draw is set, the BeforeDrawSeries hook and then (with LegendVisible)
// ChartMargineRight; after the chart is drawn, when Draw and LegendVisible
// are set, DrawColorLegend.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QColor>
#include <Qt>

#include "physics/MyTypes.h"

class QFontMetrics;
class QPainter;

namespace chart {
class TChart;
class TChartSeries;
class TLineSeries;
}  // namespace chart

// Width of the colour bar in pixels.
constexpr int ColorBarWidth = 20;
// The bar's right edge lies the longest label's width plus this many pixels
// left of the chart's right edge.
constexpr int ColorBarGap = 10;

// The Qt colour of a TColor (its three low bytes).
QColor TColorToQColor(TColor color);

using TAfterDraw = std::function<void()>;
using TBeforeDrawSeries = std::function<void()>;

// Where the legend stands on the chart, in the chart's pixels.
struct TColorLegendGeometry {
    int X0 = 0, X1 = 0;    // the bar's left and right edge
    int Y0 = 0, Y1 = 0;    // its top and bottom: the plot area's
    int K = 0;             // divisions: the number of labels less one
    int Step = 0;          // height of one division; line i lies at Y0 + i * Step
    int HalfTextHeight = 0;
    int LabelX = 0;        // left edge of the labels
    int LineY(int i) const { return Y0 + i * Step; }
};

class TDrawCanvas {
public:
    // Scale labels, index 0 the label of OdBroja; built by ChartMargineRight.
    TStringDynArray Text;
    // Master switch of the margin, the legend and the BeforeDrawSeries hook.
    bool Draw = false;
    // The colour legend (margin and painting) is wanted.
    bool LegendVisible = false;
    TAfterDraw AfterDraw;
    TBeforeDrawSeries BeforeDrawSeries;
    TColor StartColor = 0;  // at the bottom of the bar, beside OdBroja
    TColor EndColor = 0;    // at the top, beside DoBroja
    TColor MidColor = 0;    // half-way up; clNone for none
    std::string TextJedinice;  // units caption under the bar
    double OdBroja = 0;     // scale value at the bottom
    double DoBroja = 0;     // scale value at the top
    std::int32_t PodijeliNa = 0;  // scale divisions; PodijeliNa + 1 labels
    TNizBoja NizBoja;
    TTypeColorRect TypeColorRect = clGradient;

    // Builds Text (general format, 3 digits), switches the chart's margins
    // to pixels and reserves the legend's strip as the right margin: the
    // longest label's width (in Canvas's font) plus 70. Returns the margin.
    // With PodijeliNa below 1 there is no scale: Text is emptied, the chart
    // keeps its margins and the result is 0.
    int ChartMargineRight(chart::TChart& AChart, QPainter& Canvas);

    // Paints the legend from Text on Canvas. Paints nothing without two
    // labels and a non-empty one, or with solid fields whose colour list has
    // no ramp (PodijeliNa below 1, or below 2 with a middle colour).
    void DrawColorLegend(const chart::TChart& AChart, QPainter& Canvas);

    // The legend's place for the labels in Text; none when it paints nothing.
    std::optional<TColorLegendGeometry> ColorLegendGeometry(const chart::TChart& AChart,
                                                            const QFontMetrics& metrics) const;

    // Shapes in the values of the series' axes, drawn at once on Canvas.
    // A filled rectangle without outline from (X, Y) to (X + Lx, Y + Ly),
    // pulled back inside the bottom and left axes' limits; not drawn when
    // an edge still lies outside them. Leaves the brush at Color and no pen.
    void AddRect(const chart::TChart& AChart, QPainter& Canvas, const chart::TChartSeries& Series, double X,
                 double Y, double Lx, double Ly, TColor Color);
    // The one pixel at (X, Y), anywhere on the canvas.
    void AddPixels(const chart::TChart& AChart, QPainter& Canvas, const chart::TChartSeries& Series, double X,
                   double Y, TColor Color);
    // A line in the pen's style and width, in Color (left as the pen colour).
    void AddLine(const chart::TChart& AChart, QPainter& Canvas, const chart::TChartSeries& Series, double X0,
                 double Y0, double X1, double Y1, TColor Color);
    // The ellipse inscribed in the box (X0, Y0)-(X1, Y1), in the current pen and brush.
    void AddEllipse(const chart::TChart& AChart, QPainter& Canvas, const chart::TChartSeries& Series, double X0,
                    double Y0, double X1, double Y1);
    // A closed polygon through the points in order, filled with FillStyle in
    // FillColor, outlined in PenColor; on a zoomed chart the points are held
    // inside the axes.
    void AddPolygon(const chart::TChart& AChart, QPainter& Canvas, const chart::TLineSeries& Series,
                    const TPointsXY& PointsXY, TColor FillColor, TColor PenColor, Qt::BrushStyle FillStyle);
    // A circle of Radius pixels (rounded, halves to even) around the centre,
    // in the current pen and brush, only when the centre lies inside the axes.
    void AddCircle(const chart::TChart& AChart, QPainter& Canvas, const chart::TChartSeries& Series,
                   long double Xcentar, long double Ycentar, long double Radius);
};
