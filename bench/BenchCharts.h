#pragma once
// The chart the drawing benchmarks share: a bar series of a given length with
// values spread over 0 to 999, optionally with marks.
#include <QColor>
#include <QString>

#include "chart/BarSeries.h"
#include "chart/Chart.h"

inline void FillBarChart(chart::TChart& c, int bars, bool marks, const QString& valueFormat = "###0.###")
{
    c.Color = QColor(Qt::white);
    c.Legend.Visible = false;
    c.BottomAxis.Title.Caption = "Diameter (mm)";
    c.LeftAxis.Title.Caption = "Count";
    auto* s = new chart::TBarSeries;
    s->XValues.Reserve(bars);
    s->YValues.Reserve(bars);
    for (int i = 0; i < bars; ++i)
        s->AddXY(0.5 + i, (i * 7919) % 1000);
    s->ValueFormat = valueFormat;
    s->Marks.Visible = marks;
    c.AddSeries(s);
}
