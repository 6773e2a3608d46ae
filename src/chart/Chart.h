#pragma once
// The chart model: panel, walls, titles, legend, four axes and a list of
// series. Every property change emits Changed(); drawing goes through Draw,
// which lays the chart out into a rectangle of any painter.
#include "chart/BackImage.h"
#include "chart/ChangeNotifier.h"
#include "chart/ChartAxis.h"
#include "chart/ChartEnums.h"
#include "chart/ChartGradient.h"
#include "chart/ChartLegend.h"
#include "chart/ChartPen.h"
#include "chart/ChartShadow.h"
#include "chart/ChartTitle.h"
#include "chart/ChartWall.h"
#include "chart/ChartZoom.h"
#include "chart/Projection3D.h"
#include "chart/View3DOptions.h"

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QRect>

#include <functional>
#include <vector>

class QPainter;

namespace chart {

class TChartSeries;
struct AxisState;

class TChart : public QObject {
    Q_OBJECT

private:
    ChangeNotifier notifier_;

public:
    explicit TChart(QObject* parent = nullptr);
    ~TChart() override;

    // Panel.
    Prop<QColor> Color{&notifier_};
    Prop<TBevelCut> BevelInner{&notifier_};
    Prop<TBevelCut> BevelOuter{&notifier_};
    Prop<int> BevelWidth{&notifier_};
    Prop<int> BorderWidth{&notifier_};
    TChartPen Border{&notifier_};
    Prop<TTeeUnits> MarginUnits{&notifier_};
    Prop<int> MarginLeft{&notifier_};
    Prop<int> MarginTop{&notifier_};
    Prop<int> MarginRight{&notifier_};
    Prop<int> MarginBottom{&notifier_};
    TTeeGradient Gradient{&notifier_};
    TTeeShadow Shadow{&notifier_};
    TBackImage BackImage{&notifier_};
    Prop<TTeeBackImageMode> BackImageMode{&notifier_};
    Prop<bool> BackImageInside{&notifier_};
    Prop<bool> BackImageTransp{&notifier_};

    // Walls and 3D.
    TChartWall LeftWall{&notifier_};
    TChartWall BottomWall{&notifier_};
    TChartWall BackWall{&notifier_};
    Prop<bool> View3D{&notifier_};
    Prop<int> Chart3DPercent{&notifier_};
    Prop<bool> ClipPoints{&notifier_};
    TView3DOptions View3DOptions{&notifier_};

    // Mouse.
    TTeeZoom Zoom{&notifier_};
    Prop<TPanningMode> AllowPanning{&notifier_};
    Prop<TMouseButton> ScrollMouseButton{&notifier_};

    // Printing: margins in percent of the page (left, top, right, bottom).
    Prop<QMargins> PrintMargins{&notifier_};
    Prop<bool> PrintProportional{&notifier_};
    Prop<bool> Monochrome{&notifier_};

    // Texts, legend, axes.
    TChartTitle Title{&notifier_};
    TChartTitle SubTitle{&notifier_};
    TChartTitle SubFoot{&notifier_};
    TChartTitle Foot{&notifier_};
    TChartLegend Legend{&notifier_};
    TChartAxis LeftAxis{&notifier_, false, false};
    TChartAxis RightAxis{&notifier_, false, true};
    TChartAxis TopAxis{&notifier_, true, true};
    TChartAxis BottomAxis{&notifier_, true, false};

    // Paint hooks, called with the painter being drawn on.
    std::function<void(QPainter&)> OnBeforeDrawSeries;
    std::function<void(QPainter&)> OnAfterDraw;

    // Series. The chart deletes the series it still holds when it is
    // destroyed; deleting a series earlier takes it out of the chart.
    void AddSeries(TChartSeries* series);
    void RemoveSeries(TChartSeries* series);
    int SeriesCount() const { return static_cast<int>(series_.size()); }
    TChartSeries* Series(int index) const { return series_[static_cast<size_t>(index)]; }
    const std::vector<TChartSeries*>& SeriesList() const { return series_; }

    // Layout of the last drawing: the plot rectangle and the size drawn.
    // In 3D ChartRect is the front face of the box that Layout3D describes.
    QRect ChartRect;
    Projection3DSetup Layout3D;
    int Width = 0;
    int Height = 0;

    // Draws the chart into rect and keeps the layout for the conversions.
    void Draw(QPainter& painter, const QRect& rect);
    // Draws the chart laid out at the size of rect, in the painter's units:
    // text and lines at their own sizes, the plot filling what they leave.
    // The layout of the screen drawing is kept.
    void PrintPartialCanvas(QPainter& painter, const QRect& rect);
    // Draws into rect of another device; the layout of the screen drawing is kept.
    void DrawKeepingLayout(QPainter& painter, const QRect& rect);

    // The point of the plot's front plane drawn at a pixel of the last
    // drawing, in the flat plot's pixels that the axes convert: the pixel
    // itself in 2D, the projection undone in 3D. False where the front
    // plane is seen edge-on.
    bool FrontPlanePoint(const QPointF& pixel, QPointF* flat) const;

    // Zoom and scroll, in pixels of the last drawing. In 3D they act on the
    // front plane as drawn: a zoom takes the values under the two corners
    // dragged between, a scroll keeps the values under the mouse with it.
    bool Zoomed() const { return zoomed_; }
    void ZoomRect(const QRect& pixels);
    void ZoomBetween(const QPoint& from, const QPoint& to);
    void UndoZoom();
    void ScrollBy(double dx, double dy);
    void ScrollBetween(const QPointF& from, const QPointF& to);

    // Repaints without a property change (after the series' values changed).
    void Repaint() { notifier_.Changed(); }
    const ChangeNotifier& Notifier() const { return notifier_; }

signals:
    void Changed();

private:
    void SaveAxesBeforeZoom();
    std::vector<TChartAxis*> Axes();

    std::vector<TChartSeries*> series_;
    bool zoomed_ = false;
    std::vector<AxisState> savedAxes_;
};

}  // namespace chart
