// Random charts drawn by the chart's picture writers: the input chooses the
// series (kinds, styles, values, among them the far ends of double), the
// axes, the 3D view, the panel and the picture's size; each chart is
// written as enhanced metafile and metafile and drawn into a bitmap, as the
// Export page does. Sanitizers report what goes wrong on the way.
#include "chart/ArrowSeries.h"
#include "chart/BarSeries.h"
#include "chart/BubbleSeries.h"
#include "chart/Chart.h"
#include "chart/LineSeries.h"
#include "chart/PointSeries.h"
#include "chart/metafile/ChartPictures.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QGuiApplication>
#include <QPainter>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <limits>

using namespace chart;

namespace {

// Values charts meet at their edges, besides any double the input spells.
double Value(FuzzedDataProvider& in)
{
    // Besides the far ends of double, the table holds both infinities, a quiet NaN, the smallest
    // denormal, tiny values of either sign and values just past each end of a 32-bit int
    // (2147483648 and -2147483649), so axis and pixel arithmetic meets overflow, underflow and
    // NaN.
    static const double kSpecial[] = {0,    1,     -1,     0.5,    1e-300, -1e-300, 1e300,  -1e300, 1e306,
                                      1e308, -1e308, 5e70, 2147483648.0, -2147483649.0,
                                      std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                                      std::numeric_limits<double>::denorm_min(),
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::quiet_NaN()};
    // Picks 2 and 3 both fall to the default, so about half the values are tenths from -100.0 to
    // 100.0 (-1000 / 10.0 to 1000 / 10.0). Once the input runs out the provider gives 0, which
    // picks kSpecial[0], so every later value is 0.
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return in.PickValueInArray(kSpecial);
    case 1: return in.ConsumeFloatingPoint<double>();
    default: return in.ConsumeIntegralInRange(-1000, 1000) / 10.0;
    }
}

// Settings typed into the editor: mostly ordinary, sometimes any int.
int Setting(FuzzedDataProvider& in, int low, int high)
{
    // One pick in eight ignores low and high and gives an extreme int, so the chart also gets
    // settings no editor range would allow.
    if (in.ConsumeIntegralInRange(0, 7) == 0)
        return in.PickValueInArray({INT_MIN, INT_MIN + 1, -1000000, 1000000, INT_MAX - 1, INT_MAX});
    return in.ConsumeIntegralInRange(low, high);
}

void SetAxis(FuzzedDataProvider& in, TChartAxis& a)
{
    a.Visible = in.ConsumeBool();
    a.Logarithmic = in.ConsumeBool();
    a.Inverted = in.ConsumeBool();
    // Setting is called on every pass, before the pick, so it uses up input bytes even when one of
    // the four right angles is chosen.
    a.LabelsAngle = in.PickValueInArray({0, 90, 180, 270, Setting(in, -360, 360)});
    // With automatic scaling off, Minimum and Maximum are taken as given: they may be equal,
    // reversed, infinite or NaN, and on a logarithmic axis not above zero.
    if (in.ConsumeBool()) {
        a.Automatic = false;
        a.AutomaticMinimum = false;
        a.AutomaticMaximum = false;
        a.Minimum = Value(in);
        a.Maximum = Value(in);
    }
    if (in.ConsumeBool())
        a.Increment = Value(in);
    if (in.ConsumeBool())
        a.Title.Caption = QString::fromStdString(in.ConsumeRandomLengthString(40));
}

TChartSeries* MakeSeries(FuzzedDataProvider& in)
{
    TChartSeries* s = nullptr;
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: {
        auto* bar = new TBarSeries;
        // Any style from 0 to bsInvCone is cast, so each bar style in that span is drawn.
        bar->BarStyle = static_cast<TBarStyle>(in.ConsumeIntegralInRange(0, int(bsInvCone)));
        bar->BarWidthPercent = Setting(in, 1, 100);
        s = bar;
        break;
    }
    case 1: s = new TLineSeries; break;
    case 2: {
        auto* point = new TPointSeries;
        // Pointer sizes from 0 take in pointers of zero size; Setting may still give a negative or
        // extreme one.
        point->Pointer.Style = static_cast<TSeriesPointerStyle>(in.ConsumeIntegralInRange(0, int(psHexagon)));
        point->Pointer.HorizSize = Setting(in, 0, 20);
        point->Pointer.VertSize = Setting(in, 0, 20);
        s = point;
        break;
    }
    case 3: {
        auto* bubble = new TBubbleSeries;
        // Up to 40 bubbles of three values each, or arrows of four below, come before the plain
        // points added further down.
        const int n = in.ConsumeIntegralInRange(0, 40);
        for (int i = 0; i < n; ++i)
            bubble->AddBubble(Value(in), Value(in), Value(in));
        s = bubble;
        break;
    }
    default: {
        auto* arrow = new TArrowSeries;
        const int n = in.ConsumeIntegralInRange(0, 40);
        for (int i = 0; i < n; ++i)
            arrow->AddArrow(Value(in), Value(in), Value(in), Value(in));
        s = arrow;
        break;
    }
    }
    // s is never null here, since every case of the switch assigns it.
    s->Marks.Visible = in.ConsumeBool();
    s->ColorEachPoint = in.ConsumeBool();
    // Now and then thousands of points, where marks are stamped.
    const int n = in.ConsumeIntegralInRange(0, in.ConsumeIntegralInRange(0, 15) == 0 ? 6000 : 40);
    // The loop stops once the input is used up, since every later point would be (0, 0).
    for (int i = 0; i < n && in.remaining_bytes() > 0; ++i)
        s->AddXY(Value(in), Value(in));
    return s;
}

void MakeChart(FuzzedDataProvider& in, TChart& c)
{
    c.View3D = in.ConsumeBool();
    c.Chart3DPercent = Setting(in, 0, 100);
    c.View3DOptions.Orthogonal = in.ConsumeBool();
    c.View3DOptions.Rotation = Setting(in, 0, 360);
    c.View3DOptions.Elevation = Setting(in, 0, 360);
    c.View3DOptions.Perspective = Setting(in, 0, 100);
    c.View3DOptions.Zoom = Setting(in, 1, 500);
    c.View3DOptions.ZoomText = in.ConsumeBool();
    c.View3DOptions.FontZoom = Setting(in, 1, 500);
    c.Monochrome = in.ConsumeBool();
    c.Legend.Visible = in.ConsumeBool();
    c.Gradient.Visible = in.ConsumeBool();
    c.Gradient.Direction = static_cast<TGradientDirection>(in.ConsumeIntegralInRange(0, int(gdDiagonalDown)));
    c.Shadow.Visible = in.ConsumeBool();
    c.Shadow.Smooth = in.ConsumeBool();
    c.Shadow.HorizSize = Setting(in, -20, 20);
    c.Shadow.VertSize = Setting(in, -20, 20);
    c.MarginUnits = in.ConsumeBool() ? muPixels : muPercent;
    c.MarginLeft = Setting(in, 0, 50);
    c.MarginBottom = Setting(in, 0, 50);
    c.Title.Visible = in.ConsumeBool();
    SetAxis(in, c.LeftAxis);
    SetAxis(in, c.BottomAxis);
    // Zero series is allowed, so an empty chart with only its axes, legend and panel is drawn too.
    const int series = in.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < series; ++i)
        c.AddSeries(MakeSeries(in));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The last argument 0 keeps any QT_QPA_PLATFORM already set; the offscreen platform lets
    // QGuiApplication start without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Static: one application object serves every run of the process, and argc stays referenced
    // for its lifetime.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    // Either side may be 0, so writers also get empty pictures.
    const QSize picture(in.ConsumeIntegralInRange(0, 400), in.ConsumeIntegralInRange(0, 400));
    TChart c;
    MakeChart(in, c);
    // The drawer captures c by reference; c outlives the three writer calls that invoke it.
    const metafile::ChartDrawer draw = [&c](QPainter& p, const QRect& r) { c.Draw(p, r); };
    metafile::ChartEnhancedMetafile(draw, picture);
    metafile::ChartMetafile(draw, picture);
    metafile::ChartBitmap(draw, picture);
    return 0;
}
