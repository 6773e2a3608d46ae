#include "charteditor/pages/SeriesPages.h"

#include <typeinfo>

#include <QGroupBox>

#include "chart/ArrowSeries.h"
#include "chart/BarSeries.h"
#include "chart/BubbleSeries.h"
#include "chart/LineSeries.h"
#include "chart/PointSeries.h"
#include "charteditor/EditorState.h"
#include "charteditor/pages/ArrowSeriesPage.h"
#include "charteditor/pages/BarSeriesPage.h"
#include "charteditor/pages/BubbleSeriesPage.h"
#include "charteditor/pages/LineSeriesPage.h"
#include "charteditor/pages/PointSeriesPage.h"
#include "charteditor/pages/SeriesHandlers.h"

namespace charteditor {
namespace {

// Shows the page, fills it when the series is of its kind, then sets its flag.
template <class Kind, class Page>
void FillIfOfKind(chart::TChartSeries& series, QGroupBox* container, Page& page, PageId flag)
{
    const auto* ofKind = dynamic_cast<const Kind*>(&series);
    if (ofKind == nullptr)
        return;
    container->show();
    page.Load(*ofKind);
    EditorState().PageLoaded.Set(flag);
}

}  // namespace

int SeriesIconIndex(const chart::TChartSeries& s)
{
    const std::type_info& kind = typeid(s);
    if (kind == typeid(chart::TPointSeries))
        return 1;
    if (kind == typeid(chart::TBarSeries))
        return 2;
    if (kind == typeid(chart::TArrowSeries))
        return 3;
    if (kind == typeid(chart::TBubbleSeries))
        return 4;
    return 0;
}

QString SeriesHeaderText(const chart::TChartSeries& s)
{
    QString kind = s.ClassName().mid(1);
    const int at = kind.indexOf(QStringLiteral("Series"));
    if (at >= 0)
        kind.remove(at, 6);
    return kind + QStringLiteral(": ") + (s.Title().isEmpty() ? s.Name() : s.Title());
}

SeriesPages::SeriesPages(chart::TChart& chart, const SeriesContainers& c, const gui::KeyPressHandler& keys)
    : Handlers(std::make_unique<SeriesHandlers>(chart)),
      Line(std::make_unique<LineSeriesPage>(c.line, *Handlers, keys)),
      Point(std::make_unique<PointSeriesPage>(c.point, *Handlers, keys)),
      Bar(std::make_unique<BarSeriesPage>(c.bar, *Handlers, keys)),
      Bubble(std::make_unique<BubbleSeriesPage>(c.bubble, *Handlers, keys)),
      Arrow(std::make_unique<ArrowSeriesPage>(c.arrow, *Handlers, keys)),
      containers_(c)
{
}

SeriesPages::~SeriesPages() = default;

void SeriesPages::Fill(chart::TChartSeries& s)
{
    FillIfOfKind<chart::TLineSeries>(s, containers_.line, *Line, PageId::Line);
    FillIfOfKind<chart::TPointSeries>(s, containers_.point, *Point, PageId::Point);
    FillIfOfKind<chart::TBarSeries>(s, containers_.bar, *Bar, PageId::Bar);
    FillIfOfKind<chart::TBubbleSeries>(s, containers_.bubble, *Bubble, PageId::Bubble);
    FillIfOfKind<chart::TArrowSeries>(s, containers_.arrow, *Arrow, PageId::Arrow);
}

}  // namespace charteditor
