// Series in the 3D view: each active series in its row of the depth, far
// rows first; bars as solids, lines, points, bubbles and arrows in the
// middle of their row; marks and pointers in front of what they belong to.
#include "ArrowSeries.h"
#include "BarSeries.h"
#include "BubbleSeries.h"
#include "LineSeries.h"
#include "MarksApart.h"
#include "PointSeries.h"
#include "Render3D.h"
#include "RenderPointer.h"
#include "RenderTools.h"

#include <QFontMetrics>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

bool Drawable(const TChartSeries& s, int i)
{
    return std::isfinite(s.XValues[i]) && std::isfinite(s.YValues[i]);
}

QPointF FlatPoint(const TChartSeries& s, int i)
{
    return QPointF(s.GetHorizAxis()->CalcPosValue(s.XValues[i]), s.GetVertAxis()->CalcPosValue(s.YValues[i]));
}

QPointF Projected(const Scene3D& scene, const QPointF& flat, double z)
{
    return scene.projection.Calc(flat.x(), flat.y(), z);
}

double ZoomFactor(const Scene3D& scene)
{
    return std::max(0, scene.projection.Setup().Zoom) / 100.0;
}

// A pointer keeps its shape facing the viewer and grows with the zoom.
void PointerAt(QPainter& p, const Scene3D& scene, const TSeriesPointer& ptr, const QPointF& at, double hs, double vs,
               const QColor& colour)
{
    p.save();
    p.translate(at);
    p.scale(ZoomFactor(scene), ZoomFactor(scene));
    DrawPointer(p, ptr, QPointF(0, 0), hs, vs, colour);
    p.restore();
}

void DrawPointers3D(QPainter& p, const Scene3D& scene, const TChartSeries& s, const TSeriesPointer& ptr, double z)
{
    if (!ptr.Visible())
        return;
    for (int i = 0; i < s.Count(); ++i)
        if (Drawable(s, i))
            PointerAt(p, scene, ptr, Projected(scene, FlatPoint(s, i), z), ptr.HorizSize(), ptr.VertSize(),
                      s.ValueColor(i));
}

void DrawLine3D(QPainter& p, const Scene3D& scene, const TLineSeries& s, double z)
{
    if (PenDraws(s.LinePen) && s.Count() > 1) {
        QPolygonF line;
        for (int i = 0; i <= s.Count(); ++i) {
            if (i < s.Count() && Drawable(s, i)) {
                line << Projected(scene, FlatPoint(s, i), z);
                if (!s.ColorEachPoint() || line.size() < 2)
                    continue;
                p.setPen(ToQPen(s.LinePen, s.ValueColor(i)));
                p.drawLine(line[line.size() - 2], line.back());
                continue;
            }
            if (!s.ColorEachPoint()) {
                p.setPen(ToQPen(s.LinePen, s.ValueColor(0)));
                p.drawPolyline(line);
            }
            line.clear();
        }
    }
    DrawPointers3D(p, scene, s, s.Pointer, z);
}

void DrawBubbles3D(QPainter& p, const Scene3D& scene, const TBubbleSeries& s, double z)
{
    if (!s.Pointer.Visible())
        return;
    const TChartAxis* v = s.GetVertAxis();
    for (int i = 0; i < s.Count(); ++i) {
        if (!Drawable(s, i))
            continue;
        const double y = s.YValues[i];
        const double r = std::fabs(v->CalcPosValue(y + s.RadiusValues[i]) - v->CalcPosValue(y));
        PointerAt(p, scene, s.Pointer, Projected(scene, FlatPoint(s, i), z), r, r, s.ValueColor(i));
    }
}

void DrawArrows3D(QPainter& p, const Scene3D& scene, const TArrowSeries& s, double z)
{
    const TChartAxis* h = s.GetHorizAxis();
    const TChartAxis* v = s.GetVertAxis();
    const double zoom = ZoomFactor(scene);
    const double headLength = std::max(0, Px(s.ArrowHeight())) * zoom;
    const double halfWidth = std::max(0, Px(s.ArrowWidth())) / 2.0 * zoom;
    for (int i = 0; i < s.Count(); ++i) {
        if (!Drawable(s, i))
            continue;
        const QPointF from = Projected(scene, FlatPoint(s, i), z);
        const QPointF to =
            Projected(scene, QPointF(h->CalcPosValue(s.EndXValues[i]), v->CalcPosValue(s.EndYValues[i])), z);
        const QColor c = s.ValueColor(i);
        DrawArrowShape(p, from, to, headLength, halfWidth, ToQPen(s.Pointer.Pen, c), c);
    }
}

void DrawSeries3D(QPainter& p, const Scene3D& scene, TChartSeries& series, const Row3D& row, bool cut)
{
    p.save();
    if (auto* bar = dynamic_cast<TBarSeries*>(&series))
        DrawBars3D(p, scene, *bar, row, cut);
    else if (auto* line = dynamic_cast<TLineSeries*>(&series))
        DrawLine3D(p, scene, *line, row.Middle());
    else if (auto* bubble = dynamic_cast<TBubbleSeries*>(&series))
        DrawBubbles3D(p, scene, *bubble, row.Middle());
    else if (auto* arrow = dynamic_cast<TArrowSeries*>(&series))
        DrawArrows3D(p, scene, *arrow, row.Middle());
    else if (auto* point = dynamic_cast<TPointSeries*>(&series))
        DrawPointers3D(p, scene, *point, point->Pointer, row.Middle());
    p.restore();
}

// Where a series' marks stand in depth: on the front of its bars, else in
// the middle of its row.
double MarksDepth(const TChartSeries& s, const Row3D& row)
{
    if (auto* bar = dynamic_cast<const TBarSeries*>(&s))
        return row.Middle() - (row.back - row.front) * std::clamp(bar->DepthPercent(), 0, 100) / 200.0;
    return row.Middle();
}

// Where a mark stands upright at the projected point it belongs to, sized
// by the texts' scale.
QRectF MarkOnScreen(const Scene3D& scene, const PlacedMark& mark, double z)
{
    const QPointF at = Projected(scene, mark.anchor, z);
    return QRectF(at + (QPointF(mark.box.topLeft()) - mark.anchor) * scene.textScale,
                  QSizeF(mark.box.size()) * scene.textScale);
}

// Each mark upright at the projected point it belongs to, sized by the
// texts' scale, its arrow and box as they stand flat.
void DrawMarks3D(QPainter& p, const Scene3D& scene, const QRect& area, const std::vector<PlacedMark>& placed,
                 const std::vector<double>& moved, TChartSeries& s, double z)
{
    const TSeriesMarks& m = s.Marks;
    const QFont font = ToQFont(m.Font);
    const double scale = scene.textScale;
    if (scale <= 0)
        return;
    p.save();
    p.setFont(font);
    const int arrowLength = std::max(0, Px(m.ArrowLength()));
    const bool stamp = StampsMarks(p, s.Count());
    MarkStamps stamps;
    // A shadow's offset grows with the texts' scale: only unscaled marks are
    // told hidden.
    std::vector<bool> hidden;
    if (stamp && scale == 1) {
        std::vector<QRectF> boxes;
        for (size_t k = 0; k < placed.size(); ++k)
            boxes.push_back(std::isnan(moved[k]) ? QRectF() : MarkOnScreen(scene, placed[k], z).translated(0, moved[k]));
        hidden = HiddenMarks(p, m, boxes, area);
    }
    for (size_t k = 0; k < placed.size(); ++k) {
        const PlacedMark& mark = placed[k];
        const QPointF at = Projected(scene, mark.anchor, z);
        if (std::isnan(moved[k]) || !MarkOnScreen(scene, mark, z).translated(0, moved[k]).intersects(area))
            continue;
        p.save();
        p.translate(at);
        p.scale(scale, scale);
        p.translate(-mark.anchor);
        // A mark moved clear of others keeps its arrow, lengthened to it.
        const QRectF box = QRectF(mark.box).translated(0, moved[k] / scale);
        if (PenDraws(m.Arrow) && arrowLength > 0) {
            p.setPen(ToQPen(m.Arrow));
            p.drawLine(mark.anchor, QPointF(mark.anchor.x(), mark.below ? box.top() : box.bottom() + 1));
        }
        if (hidden.empty() || !hidden[k]) {
            p.translate(0, moved[k] / scale);
            if (stamp)
                stamps.Draw(p, m, mark.box, mark.text);
            else
                DrawMarkBox(p, m, mark.box, mark.text);
        }
        p.restore();
    }
    p.restore();
}

// The outline of the projected box: points outside the axes' ranges are cut there.
QPainterPath BoxOutline(const Scene3D& s)
{
    QPainterPath path;
    path.addPolygon(BoxOutline3D(s));
    path.closeSubpath();
    return path;
}

// Whether something of the series stands outside the box and is not cut
// as a solid: a cut by the painter costs more than the drawing, so it is
// made only then.
bool SticksOut(const Scene3D& scene, const TChartSeries& s)
{
    const QRectF box(QPointF(scene.left - 0.5, scene.top - 0.5), QPointF(scene.right + 0.5, scene.bottom + 0.5));
    const auto* bar = dynamic_cast<const TBarSeries*>(&s);
    if (bar != nullptr && CutsAsBoxes(bar->BarStyle()))
        return false;
    const double width = bar != nullptr ? bar->BarWidthPixels() : 0;
    for (int i = 0; i < s.Count(); ++i) {
        if (!Drawable(s, i))
            continue;
        if (bar != nullptr ? !box.contains(bar->BarBounds(i, width)) : !box.contains(FlatPoint(s, i)))
            return true;
    }
    return false;
}

bool Drawn(const TChartSeries& s)
{
    return s.Active() && s.GetHorizAxis() != nullptr && s.Count() > 0;
}

}  // namespace

namespace {

// Which marks of each active series are drawn, and how far each moves up
// or down the screen along its arrow (NaN: left out). Turned, marks that
// stood apart flat may cover each other (seen from behind, from above,
// along the bars): the nearest to the viewer stand first, a mark moves out
// by up to its height or back along its arrow to clear them, and one that
// still covers another is left out, as is, with inPanel, one that reaches
// out of the panel.
std::vector<std::vector<double>> KeptMarks3D(RenderContext& ctx, const Scene3D& scene, bool inPanel)
{
    std::vector<TChartSeries*> drawn;
    for (TChartSeries* s : ctx.chart.SeriesList())
        if (s->Active())
            drawn.push_back(s);
    const double rowDepth = drawn.empty() ? 0 : scene.depth / drawn.size();
    std::vector<MarkToPlace> marks;
    std::vector<double> distance;
    std::vector<size_t> first;  // each series' first mark
    double tallest = 0;
    for (size_t k = 0; k < drawn.size(); ++k) {
        first.push_back(marks.size());
        if (!Drawn(*drawn[k]) || !drawn[k]->Marks.Visible() || scene.textScale <= 0)
            continue;
        const double z = MarksDepth(*drawn[k], Row3D{k * rowDepth, (k + 1) * rowDepth});
        for (const PlacedMark& mark : ctx.marks.Of(*drawn[k])) {
            const double arrow = mark.below ? mark.box.top() - mark.anchor.y() : mark.anchor.y() - mark.box.bottom();
            marks.push_back({MarkOnScreen(scene, mark, z), mark.below ? 1.0 : -1.0, arrow * scene.textScale});
            tallest = std::max(tallest, marks.back().box.height());
            distance.push_back(scene.projection.Distance(mark.anchor.x(), mark.anchor.y(), z));
        }
    }
    std::vector<size_t> order(marks.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return distance[a] < distance[b]; });
    const std::vector<double> moved = MarksKeptApart(marks, order, inPanel ? QRectF(ctx.rect) : QRectF(), tallest);
    std::vector<std::vector<double>> bySeries(drawn.size());
    for (size_t k = 0; k < drawn.size(); ++k) {
        const size_t end = k + 1 < first.size() ? first[k + 1] : marks.size();
        bySeries[k].assign(moved.begin() + static_cast<std::ptrdiff_t>(first[k]),
                           moved.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return bySeries;
}

}  // namespace

std::vector<QRectF> MarkBoxes3D(RenderContext& ctx, const Scene3D& scene, bool inPanel)
{
    std::vector<QRectF> boxes;
    if (scene.textScale <= 0)
        return boxes;
    const std::vector<std::vector<double>> moved = KeptMarks3D(ctx, scene, inPanel);
    std::vector<TChartSeries*> drawn;
    for (TChartSeries* s : ctx.chart.SeriesList())
        if (s->Active())
            drawn.push_back(s);
    const double rowDepth = drawn.empty() ? 0 : scene.depth / drawn.size();
    for (size_t k = 0; k < drawn.size(); ++k) {
        if (!Drawn(*drawn[k]) || !drawn[k]->Marks.Visible())
            continue;
        const double z = MarksDepth(*drawn[k], Row3D{k * rowDepth, (k + 1) * rowDepth});
        const std::vector<PlacedMark>& placed = ctx.marks.Of(*drawn[k]);
        for (size_t i = 0; i < placed.size(); ++i)
            if (!std::isnan(moved[k][i]))
                boxes.push_back(MarkOnScreen(scene, placed[i], z).translated(0, moved[k][i]));
    }
    return boxes;
}

void DrawAllSeries3D(RenderContext& ctx, const Scene3D& scene)
{
    QPainter& p = ctx.p;
    std::vector<TChartSeries*> drawn;
    for (TChartSeries* s : ctx.chart.SeriesList())
        if (s->Active())
            drawn.push_back(s);
    const double rowDepth = drawn.empty() ? 0 : scene.depth / drawn.size();
    const auto rowOf = [&](size_t k) { return Row3D{k * rowDepth, (k + 1) * rowDepth}; };

    // The row farthest from the viewer first.
    std::vector<size_t> order(drawn.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    const double midX = (scene.left + scene.right) / 2;
    const double midY = (scene.top + scene.bottom) / 2;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return scene.projection.Distance(midX, midY, rowOf(a).Middle()) >
               scene.projection.Distance(midX, midY, rowOf(b).Middle());
    });

    p.save();
    if (ctx.chart.ClipPoints() && std::any_of(drawn.begin(), drawn.end(), [&](const TChartSeries* s) {
            return Drawn(*s) && SticksOut(scene, *s);
        }))
        p.setClipPath(BoxOutline(scene), Qt::IntersectClip);
    for (size_t k : order)
        if (Drawn(*drawn[k]))
            DrawSeries3D(p, scene, *drawn[k], rowOf(k), ctx.chart.ClipPoints());
    p.restore();
    const std::vector<std::vector<double>> moved = KeptMarks3D(ctx, scene, true);
    for (size_t k : order)
        if (Drawn(*drawn[k]) && drawn[k]->Marks.Visible())
            DrawMarks3D(p, scene, ctx.rect, ctx.marks.Of(*drawn[k]), moved[k], *drawn[k],
                        MarksDepth(*drawn[k], rowOf(k)));
}

}  // namespace chart
