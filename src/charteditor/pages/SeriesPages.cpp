/*
 * Builds the five series pages around one shared SeriesHandlers and decides which of them a given
 * series shows. Fill calls FillIfOfKind once per kind, and since that test is a dynamic_cast, a
 * series whose class derives from another kind's class fills that kind's page as well as its own.
 * Each page's loaded flag is set only after its Load, which is what the handlers'
 * OfKindWhileLoaded test reads. SeriesIconIndex and SeriesHeaderText, by contrast, go by the exact
 * class or the class name.
 */
#include "charteditor/pages/SeriesPages.h"

#include <QGroupBox>

#include "charteditor/pages/ArrowSeriesPage.h"
#include "charteditor/pages/BarSeriesPage.h"
#include "charteditor/pages/BubbleSeriesPage.h"
#include "charteditor/pages/LineSeriesPage.h"
#include "charteditor/pages/PointSeriesPage.h"
#include "charteditor/pages/SeriesHandlers.h"
#include "charteditor/pages/SeriesKinds.h"

namespace charteditor {
namespace {

// When the series is of the page's kind: shows the page, fills it, then
// sets its flag.
template <class Kind, class Page>
void FillIfOfKind(chart::TChartSeries& series, QGroupBox* container, Page& page)
{
    // OfKind is a dynamic_cast, so a derived class also passes here.
    const Kind* ofKind = OfKind<Kind>(&series);
    if (ofKind == nullptr)
        return;
    // The flag is set only after Load. If it was clear before, handlers gated on it write nothing
    // while Load fills the controls.
    container->show();
    page.Load(*ofKind);
    EditorState().PageLoaded.Set(PageOf<Kind>());
}

}  // namespace

// Exactly compares typeid, so a derived class does not match its base. A series of a class derived
// from TPointSeries therefore gets its own index or 0, never 1, and the order of the tests does
// not matter.
int SeriesIconIndex(const chart::TChartSeries& s)
{
    if (Exactly<chart::TPointSeries>(&s))
        return 1;
    if (Exactly<chart::TBarSeries>(&s))
        return 2;
    if (Exactly<chart::TArrowSeries>(&s))
        return 3;
    if (Exactly<chart::TBubbleSeries>(&s))
        return 4;
    return 0;  // a line series, or any other
}

QString SeriesHeaderText(const chart::TChartSeries& s)
{
    // mid(1) drops the first character and only the first "Series" (6 characters) is removed:
    // "TBarSeries" gives "BarSeries", then "Bar", and the result is "Bar: " plus the title, or the
    // name when the title is empty.
    QString kind = s.ClassName().mid(1);
    const int at = kind.indexOf(QStringLiteral("Series"));
    if (at >= 0)
        kind.remove(at, 6);
    return kind + QStringLiteral(": ") + (s.Title().isEmpty() ? s.Name() : s.Title());
}

// Members are built in declaration order, and Handlers is declared before the pages, so *Handlers
// already exists when each page receives it.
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

// Defined here, where the page classes are complete, because the unique_ptr members need the full
// types to be destroyed.
SeriesPages::~SeriesPages() = default;

void SeriesPages::Fill(chart::TChartSeries& s)
{
    FillIfOfKind<chart::TLineSeries>(s, containers_.line, *Line);
    FillIfOfKind<chart::TPointSeries>(s, containers_.point, *Point);
    FillIfOfKind<chart::TBarSeries>(s, containers_.bar, *Bar);
    FillIfOfKind<chart::TBubbleSeries>(s, containers_.bubble, *Bubble);
    FillIfOfKind<chart::TArrowSeries>(s, containers_.arrow, *Arrow);
}

}  // namespace charteditor
