#pragma once
// The renderer's parts, one function per chart element, shared by the
// renderer's source files only.
#include "chart/Chart.h"
#include "chart/ChartRenderer.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <array>
#include <unordered_map>
#include <vector>

namespace chart {

class TChartSeries;
class TSeriesMarks;

// A mark as it stands in the current layout: the point it belongs to
// (anchor), its box and text, and whether it hangs below the point.
struct PlacedMark {
    int index;
    QPointF anchor;
    QRect box;
    QString text;
    bool below;
};

// The marks of each series placed once for a layout of its axes and kept
// for the rest of the draw: the axis layout's rounds and the drawing ask
// for the same placement.
class MarksPlacements {
public:
    const std::vector<PlacedMark>& Of(const TChartSeries& s);

private:
    struct Entry {
        std::array<double, 8> layout;  // where the series' two axes stand
        std::vector<PlacedMark> marks;
    };
    std::unordered_map<const TChartSeries*, Entry> entries_;
};

struct AxisPlan {
    TChartAxis* axis = nullptr;
    bool shown = false;
    std::vector<double> labels;
    std::vector<QString> texts;  // one per label
    bool used = false;  // laid out: a series is drawn on it
    int labelSpace = 0;  // pixels across the axis taken by labels
    int titleSpace = 0;  // pixels across the axis taken by the title
    int tickSpace = 0;   // pixels of ticks outside the plot
    int labelHalfAlong = 0;  // half a label along the axis (end labels stick out)
    // Only every so many of the labels that would stand are drawn: the 3D
    // view thins labels that its projection brings together.
    int labelEvery = 1;
    // The 3D view moves the labels and the title this far, in the chart's
    // coordinates, to stand clear of the turned box.
    QPointF labelShift3D, titleShift3D;
};

struct RenderContext {
    TChart& chart;
    QPainter& p;
    QRect rect;
    AxisPlan left, right, top, bottom;
    std::vector<AxisPlan*> Plans() { return {&left, &right, &top, &bottom}; }
    MarksPlacements marks;
};

// Panel, margins and walls.
QRect DrawPanel(RenderContext& ctx);
QRect ApplyMargins(const TChart& chart, const QRect& inner);
void DrawBackWall(RenderContext& ctx);
void DrawBackImage(QPainter& p, const TChart& chart, const QRect& box);

// Titles: the title and subtitle take space from the top, the foot and
// sub-foot from the bottom.
QRect DrawTitles(RenderContext& ctx, QRect inner);

// Legend: reserves its space, then draws after the series.
QRect PlaceLegend(RenderContext& ctx, QRect inner, QRect* box);
void DrawLegend(RenderContext& ctx, const QRect& box);

// Axes.
constexpr int kAxisGap = 2;  // pixels between ticks, labels and title
inline bool LabelsShown(const TChartAxis& a) { return a.Labels() && a.LabelStyle() != talNone; }
void PlanAxes(RenderContext& ctx, const QRect& inner);
void DrawGrids(RenderContext& ctx);
void DrawAxes(RenderContext& ctx);
// One axis, or some of its parts (the 3D view draws each axis in its own
// plane and moves its texts).
enum AxisParts : unsigned { kAxisLines = 1, kAxisLabels = 2, kAxisTitle = 4, kWholeAxis = 7 };
void DrawOneAxis(RenderContext& ctx, const AxisPlan& plan, unsigned parts = kWholeAxis);

// Series and their marks.
void DrawSeries(RenderContext& ctx, TChartSeries& series);
void DrawMarks(RenderContext& ctx, TChartSeries& series);
// Pixels the marks need beyond the highest point of the series on a vertical
// axis, or with belowZero beyond the lowest of bars below zero: one mark.
int MarksSpace(const TChart& chart, const TChartAxis& axis, bool belowZero);
// Where the marks of a series stand in the current layout of its axes.
std::vector<PlacedMark> PlaceMarks(const TChartSeries& s);
void DrawMarkBox(QPainter& p, const TSeriesMarks& m, const QRect& box, const QString& text, bool withShadow = true);
// Thousands of marks on a raster device (StampsMarks) are drawn as stamps:
// each distinct mark once into an image. Vector devices (metafiles,
// printers) get text.
bool StampsMarks(const QPainter& p, int count);
class MarkStamps {
public:
    void Draw(QPainter& p, const TSeriesMarks& m, const QRect& box, const QString& text);

private:
    QHash<QString, QImage> images_;
};
// Which of the opaque stamped marks, standing at these device rectangles
// in drawing order, marks drawn later hide wholly (shadows included):
// those need not be drawn. Empty when the painter cannot tell.
std::vector<bool> HiddenMarks(const QPainter& p, const TSeriesMarks& m, const std::vector<QRectF>& boxes,
                              const QRect& area);
struct MarksRoom {
    int above = 0;
    int below = 0;
};
// Pixels by which the marks of the series on a vertical axis, as they are
// placed in the current layout, stand above its top and below its bottom.
MarksRoom MarksOverflow(MarksPlacements& placements, const TChart& chart, const TChartAxis& axis);

}  // namespace chart
