#include "graph/DrawCanvas.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include "chart/Chart.h"
#include "graph/ColorScale.h"
#include "runtime/NumberText.h"

namespace {

// The scale labels keep plain notation down to 0.00001.
constexpr int kSmallestPlainLabelExponent = -5;

// The label with the most characters; of equally long ones the first.
size_t LongestLabel(const TStringDynArray& labels)
{
    size_t longest = 0;
    for (size_t i = 1; i < labels.size(); ++i)
        if (labels[i].size() > labels[longest].size())
            longest = i;
    return longest;
}

int TextWidth(const QFontMetrics& metrics, const std::string& text)
{
    return metrics.horizontalAdvance(QString::fromStdString(text));
}

// Text with its top-left corner at (x, y).
void TextOut(QPainter& canvas, int x, int y, const std::string& text)
{
    canvas.drawText(x, y + canvas.fontMetrics().ascent(), QString::fromStdString(text));
}

// Fills the pixels from (x0, y0) up to, not including, (x1, y1).
void FillBox(QPainter& canvas, int x0, int y0, int x1, int y1, const QBrush& brush)
{
    canvas.fillRect(QRect(x0, y0, x1 - x0, y1 - y0), brush);
}

// A horizontal line from x0 up to, not including, x1.
void HorizontalLine(QPainter& canvas, int x0, int x1, int y)
{
    if (x1 > x0)
        canvas.drawLine(x0, y, x1 - 1, y);
}

void PaintGradientBar(const TDrawCanvas& c, QPainter& canvas, const TColorLegendGeometry& g)
{
    // End colour at the top, start colour at the bottom.
    QLinearGradient gradient(0, g.Y0, 0, g.Y1);
    gradient.setColorAt(0, TColorToQColor(c.EndColor));
    if (c.MidColor != clNone)
        gradient.setColorAt(0.5, TColorToQColor(c.MidColor));
    gradient.setColorAt(1, TColorToQColor(c.StartColor));
    FillBox(canvas, g.X0, g.Y0, g.X1, g.Y1, gradient);
}

// One solid field per division, the last colour of the list at the top.
// When the bar's height is not a multiple of the divisions, a strip at its
// foot stays unpainted.
void PaintFields(const TNizBoja& colours, QPainter& canvas, const TColorLegendGeometry& g)
{
    const int count = static_cast<int>(colours.size());
    for (int i = 0; i < count; ++i)
        FillBox(canvas, g.X0, g.LineY(i), g.X1, g.LineY(i) + g.Step, TColorToQColor(colours[count - 1 - i]));
}

void PaintDivisionMarks(TTypeColorRect type, QPainter& canvas, const TColorLegendGeometry& g)
{
    for (int i = 1; i < g.K; ++i) {
        const int y = g.LineY(i);
        if (type == clGradient) {
            HorizontalLine(canvas, g.X1 - 4, g.X1, y);
            HorizontalLine(canvas, g.X0, g.X0 + 4, y);
        } else {
            HorizontalLine(canvas, g.X0, g.X1, y);
        }
    }
}

}  // namespace

QColor TColorToQColor(TColor color)
{
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

int TDrawCanvas::ChartMargineRight(chart::TChart& AChart, QPainter& Canvas)
{
    if (PodijeliNa < 1) {
        Text.clear();
        return 0;
    }
    Text.assign(static_cast<size_t>(PodijeliNa) + 1, std::string());
    const double step = (DoBroja - OdBroja) / PodijeliNa;
    for (int i = 0; i <= PodijeliNa; ++i)
        Text[i] = rt::FormatGeneral(static_cast<long double>(OdBroja) + i * static_cast<long double>(step), 3, 2,
                                    kSmallestPlainLabelExponent);
    const int margin = TextWidth(Canvas.fontMetrics(), Text[LongestLabel(Text)]) + 40 + ColorBarWidth + ColorBarGap;
    AChart.MarginUnits = chart::muPixels;
    AChart.MarginRight = margin;
    return margin;
}

std::optional<TColorLegendGeometry> TDrawCanvas::ColorLegendGeometry(const chart::TChart& AChart,
                                                                      const QFontMetrics& metrics) const
{
    bool anyText = false;
    for (const std::string& label : Text)
        anyText = anyText || !label.empty();
    if (Text.size() < 2 || !anyText)
        return std::nullopt;
    const int w = TextWidth(metrics, Text[LongestLabel(Text)]);
    TColorLegendGeometry g;
    g.X0 = AChart.Width - w - ColorBarWidth - ColorBarGap;
    g.X1 = AChart.Width - w - ColorBarGap;
    g.Y0 = AChart.ChartRect.top();
    g.Y1 = AChart.ChartRect.bottom();
    g.K = static_cast<int>(Text.size()) - 1;
    g.Step = (g.Y1 - g.Y0) / g.K;
    g.HalfTextHeight = metrics.height() / 2;
    g.LabelX = g.X1 + 4;
    return g;
}

void TDrawCanvas::DrawColorLegend(const chart::TChart& AChart, QPainter& Canvas)
{
    const std::optional<TColorLegendGeometry> geometry = ColorLegendGeometry(AChart, Canvas.fontMetrics());
    if (!geometry)
        return;
    TNizBoja colours;
    if (TypeColorRect == clField) {
        colours = MakeColorScale(StartColor, MidColor, EndColor, PodijeliNa);
        if (colours.empty())
            return;
    }
    const TColorLegendGeometry& g = *geometry;
    for (int i = 0; i <= g.K; ++i)
        TextOut(Canvas, g.LabelX, g.LineY(i) - g.HalfTextHeight, Text[g.K - i]);
    TextOut(Canvas, g.X0, g.Y1 + 10, TextJedinice);

    if (TypeColorRect == clGradient)
        PaintGradientBar(*this, Canvas, g);
    Canvas.setBrush(Qt::NoBrush);
    QPen pen = Canvas.pen();
    pen.setColor(Qt::black);
    Canvas.setPen(pen);
    if (TypeColorRect == clField)
        PaintFields(colours, Canvas, g);
    // The frame's outline covers X0..X1-1 and Y0..Y1-1.
    Canvas.drawRect(g.X0, g.Y0, g.X1 - g.X0 - 1, g.Y1 - g.Y0 - 1);
    PaintDivisionMarks(TypeColorRect, Canvas, g);
}
