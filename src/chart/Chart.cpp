/*
 * Builds a chart with its defaults, owns its series, draws it, and zooms and scrolls it. Zoom and
 * scroll turn pixels of the last drawing into axis values through the front plane and fix the
 * affected axes to those values. The first zoom or scroll saves the axes' scale settings so
 * UndoZoom can restore them. The changes are made under a Quiet and announced with a single
 * Changed. DrawKeepingLayout saves the layout fields that a drawing overwrites and puts them back
 * afterwards.
 */
#include "Chart.h"

#include "ChartDefaults.h"
#include "ChartRenderer.h"
#include "ChartSeries.h"

#include <QPainter>

#include <algorithm>

namespace chart {

// An axis' scale settings, kept while the chart is zoomed or scrolled.
struct AxisState {
    bool automatic, automaticMinimum, automaticMaximum;
    double minimum, maximum;
};

namespace {

// The layout of a drawing: kept across a drawing into another device.
struct LayoutSnapshot {
    struct Axis {
        int start, end, size, pos;
        double iMin, iMax, minimum, maximum;
    };
    QRect chartRect;
    QRect legendRect;
    int width, height;
    std::vector<Axis> axes;
    Projection3DSetup layout3D;
};

}  // namespace

TChart::TChart(QObject* parent) : QObject(parent)
{
    // Defaults are set before the callback exists, and Apply silences the notifier, so
    // construction emits no Changed signal.
    ChartDefaults::Apply(*this);
    notifier_.SetCallback([this] { emit Changed(); });
}

TChart::~TChart()
{
    // The list is emptied before any series is deleted, so a series that leaves the chart as it is
    // destroyed finds nothing to remove.
    std::vector<TChartSeries*> owned;
    owned.swap(series_);
    for (TChartSeries* s : owned) {
        s->AttachTo(nullptr);
        delete s;
    }
}

std::vector<TChartAxis*> TChart::Axes()
{
    return {&LeftAxis, &RightAxis, &TopAxis, &BottomAxis};
}

void TChart::AddSeries(TChartSeries* series)
{
    // A series already in this chart is ignored; one held by another chart leaves that chart
    // first.
    if (series == nullptr || series->ParentChart() == this)
        return;
    if (series->ParentChart() != nullptr)
        series->ParentChart()->RemoveSeries(series);
    // A series without a valid colour gets the palette colour for its position: the third series
    // added takes index 2. SetQuiet is used because the Changed below covers it.
    if (!series->SeriesColor->isValid())
        series->SeriesColor.SetQuiet(ChartDefaults::PaletteColor(SeriesCount()));
    series_.push_back(series);
    series->AttachTo(this);
    notifier_.Changed();
}

void TChart::RemoveSeries(TChartSeries* series)
{
    const auto it = std::find(series_.begin(), series_.end(), series);
    if (it == series_.end())
        return;
    series_.erase(it);
    series->AttachTo(nullptr);
    notifier_.Changed();
}

void TChart::Draw(QPainter& painter, const QRect& rect)
{
    Width = rect.width();
    Height = rect.height();
    RenderChart(*this, painter, rect);
}

void TChart::DrawKeepingLayout(QPainter& painter, const QRect& rect)
{
    LayoutSnapshot snap{ChartRect, Legend.RectLegend, Width, Height, {}, Layout3D};
    for (TChartAxis* a : Axes())
        snap.axes.push_back({a->IStartPos, a->IEndPos, a->IAxisSize, a->PosAxis, a->IMinimum(), a->IMaximum(),
                             a->Minimum(), a->Maximum()});
    // Draw overwrites the layout that mouse conversions use; everything saved here is written back
    // so zooming still matches the screen.
    Draw(painter, rect);
    ChartRect = snap.chartRect;
    Legend.RectLegend = snap.legendRect;
    Width = snap.width;
    Height = snap.height;
    Layout3D = snap.layout3D;
    const std::vector<TChartAxis*> axes = Axes();
    for (size_t i = 0; i < axes.size(); ++i) {
        const LayoutSnapshot::Axis& s = snap.axes[i];
        TChartAxis& a = *axes[i];
        a.IStartPos = s.start;
        a.IEndPos = s.end;
        a.IAxisSize = s.size;
        a.PosAxis = s.pos;
        // SetQuiet puts back the automatic limits of the screen drawing without asking for another
        // repaint.
        a.SetDrawRange(s.iMin, s.iMax);
        a.Minimum.SetQuiet(s.minimum);
        a.Maximum.SetQuiet(s.maximum);
    }
}

void TChart::PrintPartialCanvas(QPainter& painter, const QRect& rect)
{
    // Laid out afresh for the rectangle, as a print of the chart should look;
    // stretching the screen's layout would stretch its text and lines.
    DrawKeepingLayout(painter, rect);
}

void TChart::SaveAxesBeforeZoom()
{
    // Only the state before the first zoom or scroll is kept, so any chain of zooms and scrolls
    // undoes back to the original scale.
    if (zoomed_)
        return;
    savedAxes_.clear();
    for (TChartAxis* a : Axes())
        savedAxes_.push_back({a->Automatic(), a->AutomaticMinimum(), a->AutomaticMaximum(), a->Minimum(),
                              a->Maximum()});
}

namespace {

// Fixes the axis to the values under two pixel positions.
void FixBetween(TChartAxis& a, double pixelA, double pixelB)
{
    // An axis not yet laid out cannot turn pixels into values.
    if (a.IAxisSize == 0)
        return;
    const double v1 = a.CalcPosPointF(pixelA);
    const double v2 = a.CalcPosPointF(pixelB);
    // Pixels and values can run in opposite directions (vertical or inverted axes), so the two
    // values are ordered before use.
    a.SetMinMax(std::min(v1, v2), std::max(v1, v2));
    // Until the next drawing, conversions (and further drags) use the new range.
    a.SetDrawRange(a.Minimum(), a.Maximum());
}

}  // namespace

bool TChart::FrontPlanePoint(const QPointF& pixel, QPointF* flat) const
{
    // In 2D, or before any 3D layout exists, the pixel is already a point of the flat plot.
    if (!View3D() || Layout3D.Front.isEmpty()) {
        *flat = pixel;
        return true;
    }
    return Projection3D(Layout3D).Unproject(pixel, 0, flat);
}

void TChart::ZoomRect(const QRect& pixels)
{
    const QRect r = pixels.normalized();
    ZoomBetween(r.topLeft(), r.bottomRight());
}

void TChart::ZoomBetween(const QPoint& from, const QPoint& to)
{
    // A click without any movement zooms nothing.
    if (from.x() == to.x() && from.y() == to.y())
        return;
    // Turned, the values under the two corners dragged between: the other
    // two corners of the screen's rectangle lie elsewhere on the slanted plane.
    QPointF p, q;
    if (!FrontPlanePoint(QPointF(from), &p) || !FrontPlanePoint(QPointF(to), &q))
        return;
    const double left = std::min(p.x(), q.x()), right = std::max(p.x(), q.x());
    const double top = std::min(p.y(), q.y()), bottom = std::max(p.y(), q.y());
    {
        // SetMinMax changes up to five properties per axis; the Quiet holds them back so only the
        // Changed after the block is sent.
        ChangeNotifier::Quiet quiet(notifier_);
        SaveAxesBeforeZoom();
        const TTeeZoomDirection d = Zoom.Direction();
        for (TChartAxis* a : Axes()) {
            // Zoom.Direction limits the zoom to horizontal axes, vertical axes or both.
            if (a->Horizontal() && d != tzdVertical)
                FixBetween(*a, left, right);
            if (!a->Horizontal() && d != tzdHorizontal)
                FixBetween(*a, top, bottom);
        }
        zoomed_ = true;
    }
    notifier_.Changed();
}

void TChart::UndoZoom()
{
    if (!zoomed_)
        return;
    {
        ChangeNotifier::Quiet quiet(notifier_);
        const std::vector<TChartAxis*> axes = Axes();
        // Bounded by both sizes, so an empty saved list restores nothing.
        for (size_t i = 0; i < axes.size() && i < savedAxes_.size(); ++i) {
            const AxisState& s = savedAxes_[i];
            axes[i]->Automatic = s.automatic;
            axes[i]->AutomaticMinimum = s.automaticMinimum;
            axes[i]->AutomaticMaximum = s.automaticMaximum;
            axes[i]->Minimum = s.minimum;
            axes[i]->Maximum = s.maximum;
        }
        // Reset inside the Quiet so the next zoom saves the restored settings again.
        zoomed_ = false;
    }
    notifier_.Changed();
}

void TChart::ScrollBetween(const QPointF& from, const QPointF& to)
{
    QPointF a, b;
    if (FrontPlanePoint(from, &a) && FrontPlanePoint(to, &b))
        ScrollBy(b.x() - a.x(), b.y() - a.y());
}

void TChart::ScrollBy(double dx, double dy)
{
    const TPanningMode mode = AllowPanning();
    // With panning off or no movement, nothing is saved and the axes stay as they are.
    if (mode == pmNone || (dx == 0 && dy == 0))
        return;
    {
        ChangeNotifier::Quiet quiet(notifier_);
        SaveAxesBeforeZoom();
        for (TChartAxis* a : Axes()) {
            if (a->Horizontal() && dx != 0 && (mode == pmHorizontal || mode == pmBoth))
                FixBetween(*a, a->IStartPos - dx, a->IEndPos - dx);
            if (!a->Horizontal() && dy != 0 && (mode == pmVertical || mode == pmBoth))
                FixBetween(*a, a->IStartPos - dy, a->IEndPos - dy);
        }
        // A scroll counts as a zoom, so UndoZoom also undoes it.
        zoomed_ = true;
    }
    notifier_.Changed();
}

}  // namespace chart
