#pragma once
// A small bar chart drawn with QPainter the way a chart renderer draws: a
// panel, a framed plot area, bars (one hatched), axis labels, a bold title
// and a rotated axis title. Its layout says where each part stands, so
// picture tests look at the right places.
#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QVector>

namespace metafile::test {

struct SampleChartLayout {
    QRect panel;
    QRect plot;
    QVector<QRect> bars;
    QRect title;      // around the title text
    QRect axisTitle;  // around the rotated left axis title
};

extern const QColor PanelColor;
extern const QColor PlotColor;
extern const QVector<QColor> BarColors;
extern const QString TitleText;
extern const QString AxisTitleText;
extern const QString BottomTitleText;

SampleChartLayout sampleChartLayout(const QRect& rect);
void drawSampleChart(QPainter& painter, const QRect& rect);

}  // namespace metafile::test

namespace metafile::test {
// The sample chart filling the painter's whole device.
void drawSampleChartWhole(QPainter& painter);
// What many marks do inside the panel's clip: tens of thousands of small
// boxes and texts, switching between a few pens, brushes and fonts.
void drawManyMarksSwitchingObjects(QPainter& painter);
}  // namespace metafile::test
