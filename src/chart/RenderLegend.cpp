// The legend: a box listing the series or the values of a series, each with
// a symbol in its colour and its texts in columns, under an optional title.
#include "BarSeries.h"
#include "ChartSeries.h"
#include "LegendItems.h"
#include "LineSeries.h"
#include "PointSeries.h"
#include "RenderParts.h"
#include "RenderText.h"
#include "RenderTools.h"

#include <QFontMetrics>

#include <algorithm>

namespace chart {

namespace {

// Padding inside the box's edge, between symbol and text, and half the gap between neighbouring
// items, which stand 2 * kPad apart.
constexpr int kPad = 4;

// Legends at the left or right stack their items one per row; top and bottom ones lay them across.
bool Vertical(const TChartLegend& l) { return l.Alignment() == laLeft || l.Alignment() == laRight; }

// Pixel sizes measured from the legend's fonts, shared by sizing, arranging and drawing so all
// three agree.
struct Metrics {
    int lineHeight = 0;
    int symbolWidth = 0;
    int symbolHeight = 0;
    int rowHeight = 0;
    int titleHeight = 0;
    int titleWidth = 0;
    int columnGap = 0;
    std::vector<int> columnWidths;
    int textWidth = 0;
    int itemWidth = 0;
};

Metrics Measure(const TChartLegend& l, const LegendContents& c)
{
    Metrics m;
    const QFont font = ToQFont(l.Font);
    const QFontMetrics fm(font);
    m.lineHeight = fm.height();
    // The gap between text columns is two spaces wide, but never under kPad.
    m.columnGap = std::max(kPad, fm.horizontalAdvance(QLatin1Char(' ')) * 2);
    for (const LegendItem& item : c.items) {
        // The width list grows to the item with the most columns; an item with fewer columns
        // leaves the later widths as they are.
        if (m.columnWidths.size() < static_cast<size_t>(item.columns.size()))
            m.columnWidths.resize(static_cast<size_t>(item.columns.size()));
        for (int i = 0; i < item.columns.size(); ++i)
            m.columnWidths[static_cast<size_t>(i)] =
                std::max(m.columnWidths[static_cast<size_t>(i)], TextWidth(font, item.columns[i]));
    }
    // The texts' width is every column's widest text plus one gap between each pair of columns.
    for (size_t i = 0; i < m.columnWidths.size(); ++i)
        m.textWidth += m.columnWidths[i] + (i > 0 ? m.columnGap : 0);
    if (l.Symbol.Visible()) {
        if (l.Symbol.WidthUnits() == lcsPixels)
            m.symbolWidth = std::max(0, Px(l.Symbol.Width()));
        else  // percent of the texts' width, never narrower than the text is high
            m.symbolWidth = std::max(Px(static_cast<long long>(m.textWidth) * l.Symbol.Width() / 100),
                                     m.lineHeight * 2 / 3);
        // An unsquared symbol is two thirds of a line high; a squared one is as high as it is
        // wide.
        m.symbolHeight = l.Symbol.Squared() ? m.symbolWidth : m.lineHeight * 2 / 3;
    }
    // The row height is at least 1, so the row counts below never divide by zero.
    m.rowHeight = std::max(1, std::max(m.lineHeight, m.symbolHeight) + Px(l.VertSpacing()));
    // Continuous symbols touch: one band of colour down the legend.
    if (l.Symbol.Continuous() && !l.Symbol.Squared() && m.symbolWidth > 0)
        m.symbolHeight = m.rowHeight;
    m.itemWidth = m.symbolWidth + (m.symbolWidth > 0 ? kPad : 0) + m.textWidth;
    if (l.Title.Visible() && !l.Title.Text->isEmpty()) {
        const QFontMetrics tfm(ToQFont(l.Title.Font));
        // The title is one font line high for each of its lines of text.
        m.titleHeight = tfm.height() * static_cast<int>(l.Title.Text->size());
        m.titleWidth = WidestLine(tfm, l.Title.Text());
    }
    return m;
}

// How the items stand: columns of items across and rows down; items that
// do not fit in the space the legend may take are left out.
struct Grid {
    int perRow = 1;
    int rows = 0;
    int shown = 0;
};

int ItemsAcross(const Metrics& m, int width)
{
    // The box's padding is taken off and one item gap added back, since n items hold only n - 1
    // gaps: a width of 200 with items 40 wide gives 200 / 48 = 4 across, taking 4 * 40 + 3 * 8 + 8
    // = 192.
    return std::max(1, (width - 2 * kPad + 2 * kPad) / (m.itemWidth + 2 * kPad));
}

Grid Arrange(const TChartLegend& l, const Metrics& m, int count, int width, int maxHeight)
{
    Grid g;
    // At least one row stands even when the height cannot hold it.
    const int maxRows = std::max(1, (maxHeight - 2 * kPad - m.titleHeight) / m.rowHeight);
    g.perRow = Vertical(l) ? 1 : ItemsAcross(m, width);
    // Rows are the items per row rounded up, capped by the height: 10 items, 4 across and room for
    // 2 rows give 2 rows and 8 items shown.
    g.rows = std::min(maxRows, (count + g.perRow - 1) / g.perRow);
    g.shown = std::min(count, g.rows * g.perRow);
    return g;
}

QSize BoxSize(const Metrics& m, const Grid& g)
{
    // A legend showing fewer items than a full row is only as wide as the items it shows.
    const int across = std::min(g.perRow, std::max(1, g.shown));
    const int itemsWidth = across * m.itemWidth + (across - 1) * 2 * kPad;
    // The title and the items share one width, the wider of the two, inside the padding.
    return QSize(std::max(m.titleWidth, itemsWidth) + 2 * kPad, m.titleHeight + g.rows * m.rowHeight + 2 * kPad);
}

// The grid a box of this size holds (the same PlaceLegend planned).
Grid GridInBox(const TChartLegend& l, const Metrics& m, int count, const QRect& box)
{
    // The box's height holds exactly the rows it was sized for, so the same rows come back here.
    return Arrange(l, m, count, box.width(), box.height());
}

QPen SymbolPen(const TChartLegend& l, const TChartSeries& s)
{
    // Without the default pen every symbol takes the legend's own pen; with it, bars and pointers
    // lend their series' pen and other series get black.
    if (!l.Symbol.DefaultPen())
        return ToQPen(l.Symbol.Pen);
    if (auto bar = dynamic_cast<const TBarSeries*>(&s))
        return ToQPen(bar->BarPen);
    if (auto point = dynamic_cast<const TPointSeries*>(&s))
        return ToQPen(point->Pointer.Pen);
    return QPen(Qt::black);
}

void DrawSymbol(QPainter& p, const TChartLegend& l, const LegendItem& item, const QRect& symbol)
{
    DrawShadow(p, l.Symbol.Shadow, symbol);
    // A line series with the default pen shows a 2-pixel stroke in its colour across the symbol's
    // middle instead of a box.
    if (dynamic_cast<const TLineSeries*>(item.series) != nullptr && l.Symbol.DefaultPen()) {
        p.setPen(QPen(item.color, 2));
        p.drawLine(symbol.left(), symbol.center().y(), symbol.right(), symbol.center().y());
        return;
    }
    p.setPen(SymbolPen(l, *item.series));
    p.setBrush(item.color);
    // Shrunk by one pixel so the outline stays inside the symbol's rectangle.
    p.drawRect(symbol.adjusted(0, 0, -1, -1));
}

void DrawItem(QPainter& p, const TChartLegend& l, const Metrics& m, const std::vector<bool>& numeric,
              const LegendItem& item, const QRect& row)
{
    const bool symbolRight = l.Symbol.Position() == spRight;
    int x = row.left();
    if (m.symbolWidth > 0) {
        // A symbol on the right stands past all the text columns, and the text then starts at the
        // row's left.
        const int sx = symbolRight ? row.left() + m.textWidth + kPad : x;
        DrawSymbol(p, l, item, QRect(sx, row.center().y() - m.symbolHeight / 2, m.symbolWidth, m.symbolHeight));
        if (!symbolRight)
            x += m.symbolWidth + kPad;
    }
    p.setPen(l.FontSeriesColor() ? item.color : l.Font.Color());
    for (int i = 0; i < item.columns.size(); ++i) {
        const int w = m.columnWidths[static_cast<size_t>(i)];
        // Columns marked numeric are right-aligned in their width; a column past the end of that
        // list is left-aligned.
        const bool right = static_cast<size_t>(i) < numeric.size() && numeric[static_cast<size_t>(i)];
        p.drawText(QRect(x, row.top(), w + 1, row.height()), (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                   item.columns[i]);
        x += w + m.columnGap;
    }
}

void DrawBox(QPainter& p, const TChartLegend& l, const QRect& box)
{
    // A shadow is drawn only when a gradient or a fill covers the box.
    if (l.Gradient.Visible() || !l.Transparent())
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
}

void DrawTitle(QPainter& p, const TChartLegend& l, const Metrics& m, const QRect& area)
{
    p.setFont(ToQFont(l.Title.Font));
    p.setPen(l.Title.Font.Color());
    p.drawText(QRect(area.left(), area.top(), area.width(), m.titleHeight),
               ToQtAlignment(l.Title.TextAlignment()) | Qt::AlignTop,
               l.Title.Text().join('\n'));
}

void DrawDividingLines(QPainter& p, const TChartLegend& l, const Metrics& m, const Grid& g, const QRect& area)
{
    if (!PenDraws(l.DividingLines))
        return;
    p.setPen(ToQPen(l.DividingLines));
    const int top = area.top() + m.titleHeight;
    // Row lines start below the title and fall between rows, so a single row gets none.
    for (int r = 1; r < g.rows; ++r)
        p.drawLine(area.left(), top + r * m.rowHeight, area.right(), top + r * m.rowHeight);
    for (int c = 1; c < std::min(g.perRow, g.shown); ++c) {
        // Column lines stand in the middle of the 2 * kPad gap between item columns, and only
        // between columns that show items.
        const int x = area.left() + c * (m.itemWidth + 2 * kPad) - kPad;
        p.drawLine(x, top, x, top + g.rows * m.rowHeight - 1);
    }
}

}  // namespace

// Returns what is left of inner for the chart; box is emptied first, so a hidden or empty legend
// reports an empty box and leaves inner unchanged.
QRect PlaceLegend(RenderContext& ctx, QRect inner, QRect* box)
{
    *box = QRect();
    const TChartLegend& l = ctx.chart.Legend;
    if (!l.Visible())
        return inner;
    const LegendContents contents = MakeLegendContents(ctx.chart);
    const int count = static_cast<int>(contents.items.size());
    if (count == 0)
        return inner;
    const Metrics m = Measure(l, contents);
    // A margin of 0 leaves the usual gap; others are pixels from the edge.
    const int margin = l.HorizMargin() == 0 ? kPad : Px(l.HorizMargin());
    // TopPos is a percent of the inner height, worked in long long so the product does not
    // overflow int.
    const int top = inner.top() + Px(static_cast<long long>(inner.height()) * l.TopPos() / 100);
    // A legend across the chart takes at most half its height.
    const int maxHeight = Vertical(l) ? inner.bottom() + 1 - top : inner.height() / 2;
    // A first pass arranges the items in the whole inner width; the second reuses the width of the
    // box that pass made, which a wide title may have stretched.
    const Grid planned = Arrange(l, m, count, inner.width(), maxHeight);
    // A title wider than the items lets more items stand in a row.
    const QSize first = BoxSize(m, planned);
    const Grid g = Arrange(l, m, count, first.width(), maxHeight);
    const QSize size = BoxSize(m, g);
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
    // Contents and metrics are rebuilt here the same way PlaceLegend built them, so box must come
    // from PlaceLegend for the grid to match.
    const LegendContents contents = MakeLegendContents(ctx.chart);
    const Metrics m = Measure(l, contents);
    const Grid g = GridInBox(l, m, static_cast<int>(contents.items.size()), box);
    QPainter& p = ctx.p;
    p.save();
    DrawBox(p, l, box);
    const QRect area = box.adjusted(kPad, kPad, -kPad, -kPad);
    if (m.titleHeight > 0)
        DrawTitle(p, l, m, area);
    DrawDividingLines(p, l, m, g, area);
    p.setFont(ToQFont(l.Font));
    for (int i = 0; i < g.shown; ++i) {
        // Items fill the grid row by row, left to right.
        const int column = i % g.perRow;
        const int row = i / g.perRow;
        const QRect itemRect(area.left() + column * (m.itemWidth + 2 * kPad), area.top() + m.titleHeight + row * m.rowHeight,
                             Vertical(l) ? area.width() : m.itemWidth, m.rowHeight);
        DrawItem(p, l, m, contents.numeric, contents.items[static_cast<size_t>(i)], itemRect);
    }
    p.restore();
}

}  // namespace chart
