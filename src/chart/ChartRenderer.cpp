/*
 * RenderChart chooses between colour and monochrome output. In the monochrome case it routes all
 * drawing through a second painter on a MonochromeDevice that wraps the caller's painter.
 * RenderInColour lays out and draws in a fixed order. The panel, margins, titles and legend
 * placement each shrink the remaining rectangle, then the axes, walls, grids and series are drawn
 * in 3D or 2D, the legend is drawn last, and OnAfterDraw runs after the painter state is restored.
 */
#include "ChartRenderer.h"

#include "ChartSeries.h"
#include "MonochromePainter.h"
#include "Render3D.h"
#include "RenderParts.h"

namespace chart {

namespace {

void DrawAllSeries(RenderContext& ctx)
{
    // The clip to the plot area covers only the series. Marks are drawn after restore, so they can
    // reach past the plot, and after all the series, so no series covers another's marks.
    ctx.p.save();
    if (ctx.chart.ClipPoints())
        ctx.p.setClipRect(ctx.chart.ChartRect.adjusted(0, 0, 1, 1), Qt::IntersectClip);
    for (TChartSeries* s : ctx.chart.SeriesList()) {
        if (s->Active())
            DrawSeries(ctx, *s);
    }
    ctx.p.restore();
    for (TChartSeries* s : ctx.chart.SeriesList()) {
        if (s->Active() && s->Marks.Visible())
            DrawMarks(ctx, *s);
    }
}

void RenderInColour(TChart& chart, QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    RenderContext ctx{chart, painter, rect, {}, {}, {}, {}, {}};
    ctx.left.axis = &chart.LeftAxis;
    ctx.right.axis = &chart.RightAxis;
    ctx.top.axis = &chart.TopAxis;
    ctx.bottom.axis = &chart.BottomAxis;

    QRect inner = ApplyMargins(chart, DrawPanel(ctx));
    inner = DrawTitles(ctx, inner);
    QRect legendBox;
    inner = PlaceLegend(ctx, inner, &legendBox);
    // The legend's rectangle is stored before any drawing; it is empty when no legend was placed.
    chart.Legend.RectLegend = legendBox;
    if (chart.View3D()) {
        const Scene3D scene = PlanAxes3D(ctx, inner);
        DrawWalls3D(ctx, scene);
        DrawGrids3D(ctx, scene);
        DrawAxes3D(ctx, scene);
        if (chart.OnBeforeDrawSeries)
            chart.OnBeforeDrawSeries(painter);
        DrawAllSeries3D(ctx, scene);
    } else {
        // A 2D drawing resets Layout3D to a default projection.
        chart.Layout3D = Projection3DSetup();
        PlanAxes(ctx, inner);
        DrawBackWall(ctx);
        DrawGrids(ctx);
        DrawAxes(ctx);
        if (chart.OnBeforeDrawSeries)
            chart.OnBeforeDrawSeries(painter);
        DrawAllSeries(ctx);
    }
    // The legend is drawn after the series so it lies on top of them.
    if (!legendBox.isEmpty())
        DrawLegend(ctx, legendBox);
    painter.restore();
    // The hook runs after restore, so the painter it receives no longer carries the chart clip.
    if (chart.OnAfterDraw)
        chart.OnAfterDraw(painter);
}

}  // namespace

void RenderChart(TChart& chart, QPainter& painter, const QRect& rect)
{
    if (!chart.Monochrome()) {
        RenderInColour(chart, painter, rect);
        return;
    }
    // Every colour black or white, whatever device the painter is on.
    MonochromeDevice device(painter);
    QPainter mono(&device);
    RenderInColour(chart, mono, rect);
}

}  // namespace chart
