/*
 * Puts a chart or a series into its default state. An Apply overload exists for the chart, for any
 * series, and for each kind of series. Helpers fill in a pen, font, shadow, title, wall, axis,
 * gradient, legend or pointer. The chart overload works under a Quiet so no change is announced,
 * while the series overloads notify as usual. Each kind's overload sets only the fields that kind
 * adds. The file also supplies the default font name and size and the series palette.
 */
#include "ChartDefaults.h"

#include "ArrowSeries.h"
#include "BarSeries.h"
#include "BubbleSeries.h"
#include "Chart.h"
#include "LineSeries.h"
#include "PointSeries.h"

namespace chart {
namespace ChartDefaults {

namespace {

// The pen style is solid unless given; the axis grid asks for a dotted pen.
void SetPen(TChartPen& pen, bool visible, const QColor& color, int width, TPenStyle style = psSolid)
{
    pen.Visible = visible;
    pen.Color = color;
    pen.Width = width;
    pen.Style = style;
}

void SetFont(TChartFont& font, int size, const QColor& color, TFontStyles style = {})
{
    // Every default font uses FontName(), so one change there restyles all texts.
    font.Name = FontName();
    font.Size = size;
    font.Color = color;
    font.Style = style;
}

// Shadows are always dark gray, hard-edged and opaque, with the same offset across and down.
void SetShadow(TTeeShadow& shadow, bool visible, int size)
{
    shadow.Visible = visible;
    shadow.Color = QColor(Qt::darkGray);
    shadow.HorizSize = size;
    shadow.VertSize = size;
    shadow.Smooth = false;
    shadow.Transparency = 0;
}

// Titles are centred on a transparent background, with frame and shadow hidden; only the main
// title gets text.
void SetTitle(TChartTitle& title, const QStringList& text, int fontSize)
{
    title.Visible = true;
    title.AdjustFrame = true;
    title.Alignment = taCenter;
    title.Text = text;
    title.Color = QColor(Qt::white);
    title.Transparent = true;
    title.Transparency = 0;
    title.Bevel = bvNone;
    title.BevelWidth = 2;
    SetPen(title.Frame, false, Qt::black, 1);
    SetFont(title.Font, fontSize, Qt::black);
    SetShadow(title.Shadow, false, 3);
}

void SetWall(TChartWall& wall, const QColor& color, int size)
{
    wall.Visible = true;
    wall.Color = color;
    wall.Transparent = false;
    wall.Size = size;
    // The wall's brush repeats the wall colour.
    wall.Brush.Style = bsSolid;
    wall.Brush.Color = color;
    SetPen(wall.Pen, true, Qt::black, 1);
}

// titleAngle turns the title text: 90 for the left axis, 270 for the right, 0 for horizontal axes.
void SetAxis(TChartAxis& axis, int titleAngle)
{
    axis.Automatic = true;
    axis.AutomaticMinimum = true;
    axis.AutomaticMaximum = true;
    axis.Visible = true;
    axis.Logarithmic = false;
    axis.LogarithmicBase = 10.0;
    axis.Inverted = false;
    // With all three Automatic flags set, these zeros are replaced by the series' extent at each
    // drawing.
    axis.Minimum = 0.0;
    axis.Maximum = 0.0;
    axis.MinimumOffset = 0;
    axis.MaximumOffset = 0;
    axis.MinimumRound = false;
    axis.MaximumRound = false;
    axis.Increment = 0.0;

    axis.Title.Caption = QString();
    axis.Title.Angle = titleAngle;
    axis.Title.Visible = true;
    axis.Title.Color = QColor(Qt::white);
    axis.Title.Transparent = true;
    axis.Title.Transparency = 0;
    SetPen(axis.Title.Frame, false, Qt::black, 1);
    SetShadow(axis.Title.Shadow, false, 1);
    SetFont(axis.Title.Font, FontSize(), Qt::black, {fsBold});
    axis.TitleSize = 0;

    axis.Labels = true;
    axis.LabelsMultiLine = false;
    axis.RoundFirstLabel = true;
    axis.LabelsOnAxis = true;
    axis.LabelsAlternate = false;
    axis.LabelsSize = 0;
    axis.LabelsAngle = 0;
    axis.LabelsSeparation = 10;
    axis.LabelStyle = talAuto;
    axis.LabelsExponent = false;
    axis.LabelsAlign = alDefault;
    // The same number format that series get by default.
    axis.AxisValuesFormat = QStringLiteral("#,##0.###");
    SetFont(axis.LabelsFont, FontSize(), Qt::black);

    SetPen(axis.Axis, true, Qt::black, 2);
    SetPen(axis.Ticks, true, Qt::darkGray, 1);
    SetPen(axis.TicksInner, false, Qt::darkGray, 1);
    SetPen(axis.MinorTicks, true, Qt::darkGray, 1);
    // Grid lines are dotted gray pens, drawn at label positions by default.
    SetPen(axis.Grid, true, Qt::gray, 1, psDot);
    axis.Grid.Centered = false;
    axis.Grid.ZPosition = 0.0;
    axis.Grid.DrawEvery = 1;
    axis.TickLength = 4;
    axis.TickInnerLength = 0;
    axis.MinorTickLength = 2;
    axis.MinorTickCount = 3;
    axis.TickOnLabelsOnly = true;

    // With percent units, start 0 and end 100 give the axis the full length of the plot.
    axis.PositionPercent = 0.0;
    axis.StartPosition = 0.0;
    axis.EndPosition = 100.0;
    axis.ZPosition = 0.0;
    axis.PositionUnits = muPercent;
}

void SetGradient(TTeeGradient& g)
{
    g.Visible = false;
    g.Direction = gdTopBottom;
    g.StartColor = QColor(Qt::white);
    // MidColor is left as an invalid QColor.
    g.MidColor = QColor();
    g.EndColor = QColor(Qt::gray);
    g.Angle = 0;
}

void SetLegend(TChartLegend& legend)
{
    legend.Visible = true;
    legend.Inverted = false;
    legend.FontSeriesColor = false;
    // The legend takes space from the chart instead of covering it.
    legend.ResizeChart = true;
    legend.Transparent = false;
    legend.VertSpacing = 0;
    legend.HorizMargin = 0;
    legend.TopPos = 10;
    legend.BevelWidth = 2;
    legend.Color = QColor(Qt::white);
    legend.LegendStyle = lsAuto;
    legend.TextStyle = ltsLeftValue;
    legend.Bevel = bvNone;
    legend.Alignment = laRight;
    SetPen(legend.DividingLines, false, Qt::black, 1);
    SetPen(legend.Frame, true, Qt::black, 1);
    legend.Symbol.Visible = true;
    legend.Symbol.Continuous = false;
    legend.Symbol.Squared = false;
    legend.Symbol.Width = 20;
    // The symbol width is in percent, as WidthUnits says.
    legend.Symbol.WidthUnits = lcsPercent;
    legend.Symbol.Position = spLeft;
    legend.Symbol.DefaultPen = true;
    SetPen(legend.Symbol.Pen, true, Qt::black, 1);
    SetShadow(legend.Symbol.Shadow, false, 1);
    legend.Title.Text = QStringList();
    legend.Title.TextAlignment = taCenter;
    legend.Title.Visible = true;
    SetFont(legend.Title.Font, FontSize(), Qt::black, {fsBold});
    SetFont(legend.Font, FontSize(), Qt::black);
    // The legend's shadow is visible, unlike the shadows of titles, axes and marks.
    SetShadow(legend.Shadow, true, 3);
    SetGradient(legend.Gradient);
}

void SetPointer(TSeriesPointer& pointer, bool visible, TSeriesPointerStyle style)
{
    pointer.Visible = visible;
    pointer.Style = style;
    // Pointers are 4 pixels in both directions with a thin black outline.
    pointer.HorizSize = 4;
    pointer.VertSize = 4;
    SetPen(pointer.Pen, true, Qt::black, 1);
}

}  // namespace

QString FontName()
{
    return QStringLiteral("Arial");
}

int FontSize()
{
    return 8;
}

QColor PaletteColor(int index)
{
    static const QColor palette[] = {
        QColor(255, 0, 0),     QColor(0, 128, 0),   QColor(255, 255, 0), QColor(0, 0, 255),
        QColor(255, 128, 0),   QColor(128, 0, 128), QColor(0, 128, 128), QColor(128, 128, 0),
        QColor(255, 0, 255),   QColor(0, 255, 0),   QColor(128, 0, 0),   QColor(0, 0, 128),
        QColor(192, 192, 192), QColor(0, 255, 255), QColor(128, 128, 128),
    };
    // n is 15. The double modulo wraps any index into range, negative ones too: 16 gives 1 and -1
    // gives 14.
    const int n = static_cast<int>(sizeof(palette) / sizeof(palette[0]));
    return palette[((index % n) + n) % n];
}

void Apply(TChart& chart)
{
    // Held for the whole function, so none of the assignments below reaches the chart's callback.
    ChangeNotifier::Quiet quiet(chart.Notifier());
    chart.Color = QColor(240, 240, 240);
    chart.BevelInner = bvNone;
    chart.BevelOuter = bvRaised;
    chart.BevelWidth = 1;
    chart.BorderWidth = 0;
    SetPen(chart.Border, false, Qt::black, 1);
    chart.MarginUnits = muPercent;
    chart.MarginLeft = 3;
    chart.MarginTop = 4;
    chart.MarginRight = 3;
    chart.MarginBottom = 4;
    SetGradient(chart.Gradient);
    SetShadow(chart.Shadow, false, 3);
    chart.BackImage.Left = 0;
    chart.BackImage.Top = 0;
    chart.BackImageMode = pbmStretch;
    chart.BackImageInside = false;
    chart.BackImageTransp = false;

    // Only the left wall has a tinted colour; the bottom and back walls are white.
    SetWall(chart.LeftWall, QColor(255, 255, 192), 0);
    SetWall(chart.BottomWall, QColor(Qt::white), 0);
    SetWall(chart.BackWall, QColor(Qt::white), 0);
    chart.View3D = false;
    chart.Chart3DPercent = 15;
    chart.ClipPoints = true;
    // The 3D view is off, but its options already hold a usable orthogonal setup.
    chart.View3DOptions.Orthogonal = true;
    chart.View3DOptions.OrthoAngle = 45;
    chart.View3DOptions.ZoomText = true;
    chart.View3DOptions.FontZoom = 100;
    chart.View3DOptions.Zoom = 100;
    chart.View3DOptions.Rotation = 345;
    chart.View3DOptions.Elevation = 345;
    chart.View3DOptions.HorizOffset = 0;
    chart.View3DOptions.VertOffset = 0;
    chart.View3DOptions.Perspective = 15;

    chart.Zoom.Allow = true;
    chart.Zoom.Direction = tzdBoth;
    SetPen(chart.Zoom.Pen, true, Qt::black, 1);
    // Panning works both ways with the right mouse button; zoom is allowed in both directions.
    chart.AllowPanning = pmBoth;
    chart.ScrollMouseButton = mbRight;

    chart.PrintMargins = QMargins(15, 15, 15, 15);
    chart.PrintProportional = true;
    chart.Monochrome = false;

    // The main title is the only text with content and a larger font, 10 against the default 8.
    SetTitle(chart.Title, {QStringLiteral("TChart")}, 10);
    SetTitle(chart.SubTitle, {}, FontSize());
    SetTitle(chart.SubFoot, {}, FontSize());
    SetTitle(chart.Foot, {}, FontSize());
    SetLegend(chart.Legend);
    // Left and right axis titles read along their axes, turned in opposite directions.
    SetAxis(chart.LeftAxis, 90);
    SetAxis(chart.RightAxis, 270);
    SetAxis(chart.TopAxis, 0);
    SetAxis(chart.BottomAxis, 0);
}

void Apply(TChartSeries& series)
{
    series.Active = true;
    // AddSeries replaces SeriesColor with a palette colour when it is not a valid colour.
    series.SeriesColor = clTeeColor();
    series.ColorEachPoint = false;
    series.ShowInLegend = true;
    series.Title = QString();
    series.Name = QString();
    series.ValueFormat = QStringLiteral("#,##0.###");
    series.HorizAxis = aBottomAxis;
    series.VertAxis = aLeftAxis;
    // X values are kept ascending; BarWidthPixels sorts a copy only when they are not.
    series.XValues.Order = loAscending;
    series.XValues.DateTime = false;
    series.YValues.Order = loNone;
    series.YValues.DateTime = false;
    TSeriesMarks& m = series.Marks;
    // Marks start hidden with a pale background, a black frame and a dark gray arrow 8 pixels
    // long.
    m.Visible = false;
    m.Color = QColor(255, 255, 225);
    m.Transparent = false;
    SetPen(m.Frame, true, Qt::black, 1);
    SetPen(m.Arrow, true, Qt::darkGray, 1);
    m.ArrowLength = 8;
    SetFont(m.Font, FontSize(), Qt::black);
    SetShadow(m.Shadow, false, 1);
}

void Apply(TLineSeries& series)
{
    // Line series hide their pointer and point series show it, both as rectangles.
    SetPointer(series.Pointer, false, psRectangle);
    SetPen(series.LinePen, true, Qt::black, 1);
}

void Apply(TPointSeries& series)
{
    SetPointer(series.Pointer, true, psRectangle);
}

void Apply(TBarSeries& series)
{
    series.BarStyle = bsRectangle;
    series.DepthPercent = 100;
    series.BarWidthPercent = 70;
    series.OffsetPercent = 0;
    series.SideMargins = true;
    series.AutoMarkPosition = true;
    SetPen(series.BarPen, true, Qt::black, 1);
}

void Apply(TBubbleSeries& series)
{
    // Only the pointer's style changes here; its size and pen are left as they are.
    series.Pointer.Style = psCircle;
    series.RadiusValues.Order = loNone;
}

void Apply(TArrowSeries& series)
{
    series.ArrowWidth = 4;
    series.ArrowHeight = 4;
    // The end coordinates of arrows are kept unordered, like Y values.
    series.EndXValues.Order = loNone;
    series.EndYValues.Order = loNone;
}

}  // namespace ChartDefaults
}  // namespace chart
