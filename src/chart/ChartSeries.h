#pragma once
// Base of the five series kinds: points with X and Y values, a label and a
// colour each, shown in the series' colour with optional marks.
#include "chart/ChangeNotifier.h"
#include "chart/ChartEnums.h"
#include "chart/ChartValueList.h"
#include "chart/SeriesMarks.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

namespace chart {

class TChart;
class TChartAxis;

// The automatic colour: a point with it takes its series' colour.
inline QColor clTeeColor() { return QColor(); }

class TChartSeries {
public:
    TChartSeries();
    virtual ~TChartSeries();
    TChartSeries(const TChartSeries&) = delete;
    TChartSeries& operator=(const TChartSeries&) = delete;

    // The kind's class name ("TBarSeries").
    virtual QString ClassName() const = 0;

private:
    ChangeNotifier notifier_;

public:
    Prop<bool> Active{&notifier_};
    Prop<QColor> SeriesColor{&notifier_};
    Prop<bool> ColorEachPoint{&notifier_};
    Prop<bool> ShowInLegend{&notifier_};
    Prop<QString> Title{&notifier_};
    Prop<QString> Name{&notifier_};
    // Picture format of the values in the marks ("###0.###").
    Prop<QString> ValueFormat{&notifier_};
    Prop<THorizAxis> HorizAxis{&notifier_};
    Prop<TVertAxis> VertAxis{&notifier_};
    TChartValueList XValues{&notifier_};
    TChartValueList YValues{&notifier_};
    TSeriesMarks Marks{&notifier_};

    // Adds a point; returns its index in the order XValues.Order and
    // YValues.Order ask for.
    int AddXY(double x, double y, const QString& label = QString(), const QColor& color = clTeeColor());
    int Count() const { return XValues.Count(); }
    void Clear();
    void Delete(int index);
    QString Label(int index) const { return labels_[static_cast<size_t>(index)]; }
    // The colour given to the point (clTeeColor() when none).
    QColor PointColor(int index) const { return colors_[static_cast<size_t>(index)]; }
    // The colour the point is drawn in.
    QColor ValueColor(int index) const;
    // A value as the marks show it.
    QString FormatMarkValue(double value) const;
    // The text of a point's mark: its label, or else its value.
    QString MarkText(int index) const;

    TChart* ParentChart() const { return parent_; }
    TChartAxis* GetHorizAxis() const;
    TChartAxis* GetVertAxis() const;

protected:
    const ChangeNotifier* Notifier() const { return &notifier_; }
    // Called after a point was inserted at index, for the kinds' extra lists.
    virtual void InsertedAt(int index) { (void)index; }
    virtual void DeletedAt(int index) { (void)index; }
    virtual void Cleared() {}
    // Called after the points were sorted: the point now at i was at from[i].
    virtual void Reordered(const std::vector<int>& from) { (void)from; }

private:
    friend class TChart;
    void AttachTo(TChart* chart);
    // Whether point a comes before point b in the order the lists ask for;
    // points equal in it keep the order they were added in.
    bool Before(double xa, double ya, long long addedA, int b) const;
    int InsertIndex(double x, double y) const;
    // Sorts the points after an order changed: by X, then by Y, else as added.
    void SortPoints();

    TChart* parent_ = nullptr;
    std::vector<QString> labels_;
    std::vector<QColor> colors_;
    // When each point was added, to restore that order.
    std::vector<long long> added_;
    long long nextAdded_ = 0;
};

}  // namespace chart
