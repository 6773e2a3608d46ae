#pragma once
// A small histogram in a chart, laid out as the graph window shows it on
// screen: the state the print-layout window starts from.
#include <QImage>
#include <QPainter>

#include "chart/BarSeries.h"
#include "chart/Chart.h"

inline void AddScreenHistogram(chart::TChart& chart)
{
    auto* bars = new chart::TBarSeries;
    const double counts[] = {3, 7, 12, 9, 4, 1};
    for (int i = 0; i < 6; ++i)
        bars->AddXY(0.5 + i, counts[i]);
    chart.AddSeries(bars);
    QImage screen(442, 331, QImage::Format_RGB32);
    QPainter painter(&screen);
    chart.Draw(painter, screen.rect());
}
