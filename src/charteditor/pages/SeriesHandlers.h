#pragma once
// The handlers of the series pages. Each works on the selected series (the
// one whose tree node was pressed last), reads its control, tests the
// series' class (SeriesKinds.h) and writes one property at once. A handler
// that writes only while a page is loaded takes the series "of kind K while
// loaded", so a page's own loading writes nothing back.
class QObject;

namespace chart {
class TChart;
class TChartSeries;
}  // namespace chart

namespace charteditor {

class SeriesHandlers {
public:
    explicit SeriesHandlers(chart::TChart& chart) : chart_(chart) {}

    // The series at the selected index, or null when there is none.
    chart::TChartSeries* Selected() const;

    void SeriesVisibleClick(QObject* sender);
    void SeriesShowLegendClick(QObject* sender);
    void SeriesColorClick(QObject* sender);
    void SeriesColorEachClick(QObject* sender);
    void SeriesPointerStyleSelect(QObject* sender);
    void SeriesPointerBorderStyleSelect(QObject* sender);
    void SeriesPointerBorderWidthChange(QObject* sender);
    void SeriesPointerBorderColorClick(QObject* sender);
    void SeriesPointerBorderVisibleClick(QObject* sender);
    void SeriesPointerHeightChange(QObject* sender);
    void SeriesPointerWidthChange(QObject* sender);
    void LineSerPointVisibleClick(QObject* sender);
    void SeriesXValuesOrderChange(QObject* sender);
    void SeriesYValuesOrderChange(QObject* sender);
    void SeriesDateTimeBottomAxisClick(QObject* sender);
    void SeriesDateTimeLeftAxisClick(QObject* sender);
    void BarSerDepthChange(QObject* sender);
    void BarSerWidthChange(QObject* sender);
    void BarSerOffsetChange(QObject* sender);
    void BarSerSideMarginsClick(QObject* sender);
    void BarSerAutoMarkPosClick(QObject* sender);
    void ArrowSerArrowWidthChange(QObject* sender);
    void ArrowSerArrowHeightChange(QObject* sender);

private:
    chart::TChart& chart_;
};

}  // namespace charteditor
