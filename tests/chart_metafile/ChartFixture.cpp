/*
 * Draws a small bar chart with QPainter and computes where each of its parts stands, all as fixed
 * fractions of a target rectangle, so picture tests know where to look. sampleChartLayout derives
 * every rectangle from the rectangle it is given; drawSampleChart recomputes that same layout,
 * paints the panel, plot, grid, clipped bars, labels, bold title and rotated axis title, and
 * restores the painter's state when done. drawSampleChartWhole fills the painter's whole device,
 * and drawManyMarksSwitchingObjects issues 22000 rectangles and texts while switching pen, brush
 * and font.
 */
#include "ChartFixture.h"

#include <QFont>

namespace metafile::test {

const QColor PanelColor(255, 250, 205);
const QColor PlotColor(255, 255, 255);
const QVector<QColor> BarColors{QColor(200, 30, 30), QColor(30, 60, 200), QColor(30, 150, 60), QColor(230, 140, 0)};
const QString TitleText = "Settling velocity";
const QString AxisTitleText = "Count";
const QString BottomTitleText = "Diameter (mm)";

namespace {
// Fractions of the plot's height, indexed alongside BarColors, so both must hold at least the same
// four entries.
const double BarHeights[] = {0.45, 0.9, 0.65, 0.3};
}

SampleChartLayout sampleChartLayout(const QRect& rect)
{
    SampleChartLayout l;
    l.panel = rect;
    const int w = rect.width();
    const int h = rect.height();
    // Integer division truncates; a 400 by 300 rectangle at the origin gives a plot at (60, 54)
    // sized 300 by 186.
    l.plot = QRect(rect.left() + w * 15 / 100, rect.top() + h * 18 / 100, w * 75 / 100, h * 62 / 100);
    l.title = QRect(rect.left() + w / 4, rect.top() + h * 3 / 100, w / 2, h * 10 / 100);
    // For that same rectangle the axis title box is at (8, 100), sized 24 by 93.
    l.axisTitle = QRect(rect.left() + w * 2 / 100, l.plot.top() + l.plot.height() / 4, w * 6 / 100,
                        l.plot.height() / 2);
    const int n = int(BarColors.size());
    const int slot = l.plot.width() / n;
    for (int i = 0; i < n; ++i) {
        const int barHeight = int(l.plot.height() * BarHeights[i]);
        // Adding 1 makes each bar's bottom() equal the plot's bottom(); bar 0 there is int(186 ×
        // 0.45) = 83 high, top 157, bottom 239, in a 75 wide slot starting 12 in and 50 wide.
        l.bars.push_back(QRect(l.plot.left() + i * slot + slot / 6, l.plot.bottom() - barHeight + 1,
                               slot * 2 / 3, barHeight));
    }
    return l;
}

void drawSampleChart(QPainter& p, const QRect& rect)
{
    const SampleChartLayout l = sampleChartLayout(rect);
    // Paired with the restore at the end, which undoes the clip, translation, rotation, font and
    // pens set below.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(PanelColor);
    p.drawRect(l.panel);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(PlotColor);
    p.drawRect(l.plot);

    p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
    for (int i = 1; i < 4; ++i) {
        const int y = l.plot.top() + l.plot.height() * i / 4;
        p.drawLine(l.plot.left(), y, l.plot.right(), y);
    }

    // Bars are clipped to the plot, and clipping is switched off again before the labels drawn
    // below the plot.
    p.setClipRect(l.plot);
    for (int i = 0; i < int(l.bars.size()); ++i) {
        p.setPen(QPen(Qt::black, 1));
        // Only the fourth bar is hatched.
        p.setBrush(i == 3 ? QBrush(BarColors[i], Qt::DiagCrossPattern) : QBrush(BarColors[i]));
        p.drawRect(l.bars[i]);
    }
    p.setClipping(false);

    QFont labels("DejaVu Sans");
    // Never below 8 pixels; a 300 high rectangle gives 10.
    labels.setPixelSize(qMax(8, rect.height() / 30));
    p.setFont(labels);
    p.setPen(Qt::black);
    for (int i = 0; i < int(l.bars.size()); ++i)
        p.drawText(QRect(l.bars[i].left(), l.plot.bottom() + 4, l.bars[i].width(), labels.pixelSize() * 2),
                   Qt::AlignHCenter | Qt::AlignTop, QString::number(0.1 * (i + 1), 'f', 1));
    // Two label heights below the plot, under the tick labels that start 4 pixels below it.
    p.drawText(QRect(l.plot.left(), l.plot.bottom() + labels.pixelSize() * 2, l.plot.width(), labels.pixelSize() * 2),
               Qt::AlignHCenter | Qt::AlignTop, BottomTitleText);

    QFont title("DejaVu Sans");
    title.setPixelSize(qMax(10, rect.height() / 14));
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0, 0, 128));
    p.drawText(l.title, Qt::AlignCenter, TitleText);

    p.setFont(labels);
    p.setPen(Qt::black);
    // After moving the origin to the box's centre and turning it by -90 degrees, the box is
    // redrawn with width and height swapped and centred on the origin, so the text reads upward
    // inside the same box.
    p.translate(l.axisTitle.center());
    p.rotate(-90);
    const QRect turned(-l.axisTitle.height() / 2, -l.axisTitle.width() / 2, l.axisTitle.height(), l.axisTitle.width());
    p.drawText(turned, Qt::AlignCenter, AxisTitleText);
    p.restore();
}

}  // namespace metafile::test

namespace metafile::test {
void drawSampleChartWhole(QPainter& painter)
{
    drawSampleChart(painter, QRect(0, 0, painter.device()->width(), painter.device()->height()));
}

void drawManyMarksSwitchingObjects(QPainter& p)
{
    // The clip is set once and left on for every mark.
    p.setClipRect(0, 0, 180, 140);
    // Pen alternates every mark, the brush is blue when i is divisible by 3, and the font size
    // alternates between 8 and 9, so nearly every mark changes an object.
    for (int i = 0; i < 22000; ++i) {
        p.setPen(i % 2 ? Qt::black : Qt::red);
        p.setBrush(i % 3 ? Qt::yellow : Qt::blue);
        p.drawRect(i % 150, 10, 5, 5);
        p.setFont(QFont("DejaVu Sans", 8 + i % 2));
        p.drawText(i % 150, 30, "1");
    }
}
}  // namespace metafile::test
