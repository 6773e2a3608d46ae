/*
 * Each override repeats on EndXValues and EndYValues what the base series just did to its points.
 * This keeps both end lists the same length and in the same order as the points, so index i always
 * names one arrow's start and end.
 */
#pragma once
// A point series drawn as arrows from (X, Y) to (EndX, EndY).
#include "chart/PointSeries.h"

namespace chart {

class TArrowSeries : public TPointSeries {
public:
    TArrowSeries();
    QString ClassName() const override { return QStringLiteral("TArrowSeries"); }
    TChartValueList EndXValues{Notifier()};
    TChartValueList EndYValues{Notifier()};
    // Arrow head size in pixels.
    Prop<int> ArrowWidth{Notifier()};
    Prop<int> ArrowHeight{Notifier()};
    int AddArrow(double x0, double y0, double x1, double y1, const QString& label = QString(),
                 const QColor& color = clTeeColor());

protected:
    // An inserted point's end starts at (0, 0).
    void InsertedAt(int index) override
    {
        EndXValues.InsertAt(index, 0);
        EndYValues.InsertAt(index, 0);
    }
    void DeletedAt(int index) override
    {
        EndXValues.RemoveAt(index);
        EndYValues.RemoveAt(index);
    }
    void Cleared() override
    {
        EndXValues.ClearValues();
        EndYValues.ClearValues();
    }
    // The ends take the same reordering as the points, so each arrow keeps its own end.
    void Reordered(const std::vector<int>& from) override
    {
        EndXValues.Permute(from);
        EndYValues.Permute(from);
    }
};

}  // namespace chart
