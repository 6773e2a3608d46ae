// The legend: one row per series shown in it, a symbol in the series'
// colour and the series' title.
#include "BarSeries.h"
#include "ChartSeries.h"
#include "PointSeries.h"
#include "LineSeries.h"
#include "RenderParts.h"
#include "RenderTools.h"

#include <QFontMetrics>

#include <algorithm>

namespace chart {

namespace {

constexpr int kPad = 4;

struct LegendItem {
    TChartSeries* series;
    QString text;
};

QString SeriesText(const TChart& chart, const TChartSeries& s)
{
    if (!s.Title->isEmpty())
        return s.Title();
    if (!s.Name->isEmpty())
        return s.Name();
    const auto& list = chart.SeriesList();
    const auto it = std::find(list.begin(), list.end(), &s);
    return QStringLiteral("Series%1").arg(it - list.begin() + 1);
}

std::vector<LegendItem> Items(const TChart& chart)
{
    std::vector<LegendItem> items;
    for (TChartSeries* s : chart.SeriesList())
        if (s->ShowInLegend())
            items.push_back({s, SeriesText(chart, *s)});
    if (chart.Legend.Inverted())
        std::reverse(items.begin(), items.end());
    return items;
}

bool Vertical(const TChartLegend& l) { return l.Alignment() == laLeft || l.Alignment() == laRight; }

struct Metrics {
    int lineHeight = 0;
    int symbolWidth = 0;
    int symbolHeight = 0;
    int titleHeight = 0;
    int titleWidth = 0;
    int rowHeight = 0;
    std::vector<int> textWidths;
};

Metrics Measure(const TChartLegend& l, const std::vector<LegendItem>& items)
{
    Metrics m;
    const QFontMetrics fm(ToQFont(l.Font));
    m.lineHeight = fm.height();
    int widest = 0;
    for (const LegendItem& it : items) {
        m.textWidths.push_back(fm.horizontalAdvance(it.text));
        widest = std::max(widest, m.textWidths.back());
    }
    if (l.Symbol.Visible()) {
        m.symbolWidth = l.Symbol.WidthUnits() == lcsPixels ? Px(l.Symbol.Width())
                                                            : Px(static_cast<long long>(widest) * l.Symbol.Width() / 100);
        m.symbolWidth = std::max(m.symbolWidth, m.lineHeight * 2 / 3);
        m.symbolHeight = l.Symbol.Squared() ? m.symbolWidth : m.lineHeight * 2 / 3;
    }
    m.rowHeight = std::max(1, std::max(m.lineHeight, m.symbolHeight) + Px(l.VertSpacing()));
    // Continuous symbols touch: one column of colour down the legend.
    if (l.Symbol.Continuous() && !l.Symbol.Squared())
        m.symbolHeight = m.rowHeight;
    if (l.Title.Visible() && !l.Title.Text->isEmpty()) {
        const QFontMetrics tfm(ToQFont(l.Title.Font));
        m.titleHeight = tfm.height() * l.Title.Text->size();
        for (const QString& t : l.Title.Text())
            m.titleWidth = std::max(m.titleWidth, tfm.horizontalAdvance(t));
    }
    return m;
}

int ItemWidth(const Metrics& m, int i)
{
    return m.symbolWidth + (m.symbolWidth > 0 ? kPad : 0) + m.textWidths[static_cast<size_t>(i)];
}

QSize BoxSize(const TChartLegend& l, const Metrics& m)
{
    const int n = static_cast<int>(m.textWidths.size());
    int w = m.titleWidth;
    int h = m.titleHeight;
    if (Vertical(l)) {
        for (int i = 0; i < n; ++i)
            w = std::max(w, ItemWidth(m, i));
        h += n * m.rowHeight;
    } else {
        int row = 0;
        for (int i = 0; i < n; ++i)
            row += ItemWidth(m, i) + 2 * kPad;
        w = std::max(w, row);
        h += m.rowHeight;
    }
    return QSize(w + 2 * kPad, h + 2 * kPad);
}

QPen SymbolPen(const TChartLegend& l, const TChartSeries& s)
{
    if (!l.Symbol.DefaultPen())
        return ToQPen(l.Symbol.Pen);
    if (auto bar = dynamic_cast<const TBarSeries*>(&s))
        return ToQPen(bar->BarPen);
    if (auto point = dynamic_cast<const TPointSeries*>(&s))
        return ToQPen(point->Pointer.Pen);
    return QPen(Qt::black);
}

QColor SymbolColor(const TChartSeries& s)
{
    return s.SeriesColor->isValid() ? s.SeriesColor() : (s.Count() > 0 ? s.ValueColor(0) : s.SeriesColor());
}

void DrawItem(QPainter& p, const TChartLegend& l, const Metrics& m, const LegendItem& item, const QRect& row, int textWidth)
{
    const bool symbolRight = l.Symbol.Position() == spRight;
    int x = row.left();
    QRect symbol;
    if (m.symbolWidth > 0) {
        const int sx = symbolRight ? row.left() + textWidth + kPad : x;
        symbol = QRect(sx, row.center().y() - m.symbolHeight / 2, m.symbolWidth, m.symbolHeight);
        if (!symbolRight)
            x += m.symbolWidth + kPad;
    }
    const QColor color = SymbolColor(*item.series);
    if (!symbol.isNull()) {
        DrawShadow(p, l.Symbol.Shadow, symbol);
        if (dynamic_cast<const TLineSeries*>(item.series) != nullptr) {
            p.setPen(QPen(color, 2));
            p.drawLine(symbol.left(), symbol.center().y(), symbol.right(), symbol.center().y());
        } else {
            p.setPen(SymbolPen(l, *item.series));
            p.setBrush(color);
            p.drawRect(symbol);
        }
    }
    p.setPen(l.FontSeriesColor() ? color : l.Font.Color());
    p.drawText(QRect(x, row.top(), textWidth + 2, row.height()), Qt::AlignLeft | Qt::AlignVCenter, item.text);
}

}  // namespace

QRect PlaceLegend(RenderContext& ctx, QRect inner, QRect* box)
{
    *box = QRect();
    const TChartLegend& l = ctx.chart.Legend;
    const std::vector<LegendItem> items = Items(ctx.chart);
    if (!l.Visible() || items.empty())
        return inner;
    const QSize size = BoxSize(l, Measure(l, items));
    const int margin = std::max(kPad, Px(l.HorizMargin()));
    const int top = inner.top() + Px(static_cast<long long>(inner.height()) * l.TopPos() / 100);
    switch (l.Alignment()) {
    case laRight:
        *box = QRect(inner.right() - margin - size.width() + 1, top, size.width(), size.height());
        if (l.ResizeChart())
            inner.setRight(box->left() - kPad);
        break;
    case laLeft:
        *box = QRect(inner.left() + margin, top, size.width(), size.height());
        if (l.ResizeChart())
            inner.setLeft(box->right() + kPad);
        break;
    case laTop:
        *box = QRect(inner.center().x() - size.width() / 2, inner.top(), size.width(), size.height());
        if (l.ResizeChart())
            inner.setTop(box->bottom() + kPad);
        break;
    case laBottom:
        *box = QRect(inner.center().x() - size.width() / 2, inner.bottom() - size.height() + 1, size.width(),
                     size.height());
        if (l.ResizeChart())
            inner.setBottom(box->top() - kPad);
        break;
    }
    return inner;
}

void DrawLegend(RenderContext& ctx, const QRect& box)
{
    const TChartLegend& l = ctx.chart.Legend;
    const std::vector<LegendItem> items = Items(ctx.chart);
    const Metrics m = Measure(l, items);
    QPainter& p = ctx.p;
    p.save();
    DrawShadow(p, l.Shadow, box);
    if (l.Gradient.Visible())
        l.Gradient.Draw(p, box);
    else if (!l.Transparent())
        p.fillRect(box, l.Color());
    if (PenDraws(l.Frame)) {
        p.setPen(ToQPen(l.Frame));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.adjusted(0, 0, -1, -1));
    }
    DrawBevel(p, box, l.Bevel(), Px(l.BevelWidth()));
    const QRect area = box.adjusted(kPad, kPad, -kPad, -kPad);
    if (m.titleHeight > 0) {
        p.setFont(ToQFont(l.Title.Font));
        p.setPen(l.Title.Font.Color());
        const int align = l.Title.TextAlignment() == taLeftJustify    ? Qt::AlignLeft
                          : l.Title.TextAlignment() == taRightJustify ? Qt::AlignRight
                                                                      : Qt::AlignHCenter;
        p.drawText(QRect(area.left(), area.top(), area.width(), m.titleHeight), align | Qt::AlignTop,
                   l.Title.Text().join('\n'));
    }
    p.setFont(ToQFont(l.Font));
    int x = area.left();
    int y = area.top() + m.titleHeight;
    for (size_t i = 0; i < items.size(); ++i) {
        const int w = ItemWidth(m, static_cast<int>(i));
        const QRect row = Vertical(l) ? QRect(area.left(), y, area.width(), m.rowHeight) : QRect(x, y, w, m.rowHeight);
        if (i > 0 && PenDraws(l.DividingLines)) {
            p.setPen(ToQPen(l.DividingLines));
            if (Vertical(l))
                p.drawLine(area.left(), y, area.right(), y);
            else
                p.drawLine(x - kPad, area.top(), x - kPad, area.bottom());
        }
        DrawItem(p, l, m, items[i], row, m.textWidths[i]);
        if (Vertical(l))
            y += m.rowHeight;
        else
            x += w + 2 * kPad;
    }
    p.restore();
}

}  // namespace chart
