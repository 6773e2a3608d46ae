#pragma once
// A point series whose pointer is a bubble of a given radius (in Y units).
#include "chart/PointSeries.h"

namespace chart {

class TBubbleSeries : public TPointSeries {
public:
    TBubbleSeries();
    QString ClassName() const override { return QStringLiteral("TBubbleSeries"); }
    TChartValueList RadiusValues{Notifier()};
    int AddBubble(double x, double y, double radius, const QString& label = QString(),
                  const QColor& color = clTeeColor());

protected:
    void InsertedAt(int index) override { RadiusValues.InsertAt(index, 0); }
    void DeletedAt(int index) override { RadiusValues.RemoveAt(index); }
    void Cleared() override { RadiusValues.ClearValues(); }
    void Reordered(const std::vector<int>& from) override { RadiusValues.Permute(from); }
};

}  // namespace chart
