#pragma once
// The five series pages and what they share: the handlers, the header
// line's text and icon, and the fill that shows and loads the page (or
// pages) of the selected series' kind and then sets their flags.
#include <memory>

#include <QString>

#include "gui/KeyPress.h"

class QGroupBox;

namespace chart {
class TChart;
class TChartSeries;
}  // namespace chart

namespace charteditor {

class ArrowSeriesPage;
class BarSeriesPage;
class BubbleSeriesPage;
class LineSeriesPage;
class PointSeriesPage;
class SeriesHandlers;

// The five page containers, as the window creates them.
struct SeriesContainers {
    QGroupBox* line;
    QGroupBox* point;
    QGroupBox* bar;
    QGroupBox* bubble;
    QGroupBox* arrow;
};

// The header's icon: 0 line, 1 point, 2 bar, 3 arrow, 4 bubble, by the
// exact class; 0 for any other.
int SeriesIconIndex(const chart::TChartSeries& series);
// "Bar: " and the series' title, else its name.
QString SeriesHeaderText(const chart::TChartSeries& series);

class SeriesPages {
public:
    SeriesPages(chart::TChart& chart, const SeriesContainers& containers, const gui::KeyPressHandler& keys);
    ~SeriesPages();

    // Shows and fills the page of each kind the series is of, in the order
    // Line, Point, Bar, Bubble, Arrow, setting each page's flag after it.
    void Fill(chart::TChartSeries& series);

    std::unique_ptr<SeriesHandlers> Handlers;
    std::unique_ptr<LineSeriesPage> Line;
    std::unique_ptr<PointSeriesPage> Point;
    std::unique_ptr<BarSeriesPage> Bar;
    std::unique_ptr<BubbleSeriesPage> Bubble;
    std::unique_ptr<ArrowSeriesPage> Arrow;

private:
    SeriesContainers containers_;
};

}  // namespace charteditor
