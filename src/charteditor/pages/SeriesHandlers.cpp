/*
 * Handlers that write one editor control's value into the chart's selected series. Each handler
 * finds the series with Selected, which checks the editor state's index against the chart's series
 * count. It then reads the firing control through the SenderValues helpers and writes only into
 * the series kinds it accepts. List handlers check a position before casting it into a chart enum,
 * so having no selection, or a position out of range, changes nothing. The kind checks inside one
 * handler are separate ifs, so a series that matches several of them is written once for each
 * match.
 */
#include "charteditor/pages/SeriesHandlers.h"

#include "chart/Chart.h"
#include "charteditor/pages/SenderValues.h"
#include "charteditor/pages/SeriesKinds.h"

namespace charteditor {
namespace {

using namespace chart;

// True only for a series that Exactly reports as one of these five kinds. The Visible, Show in
// Legend and colour handlers go through this check, while the other handlers use OfKind.
bool ExactlyOneOfTheFive(const TChartSeries* s)
{
    return Exactly<TLineSeries>(s) || Exactly<TPointSeries>(s) || Exactly<TBarSeries>(s) ||
           Exactly<TArrowSeries>(s) || Exactly<TBubbleSeries>(s);
}

// One shared last index lets a single bounds check in SeriesPointerStyleSelect cover both the
// pointer cast and the bar style cast. The static_assert stops the build if the two enums stop
// ending at the same value.
constexpr int kLastPointerStyle = psHexagon;  // also the last bar style
static_assert(static_cast<int>(bsInvCone) == kLastPointerStyle, "both style lists have 13 entries");
constexpr int kLastPenStyle = psAlternate;

// The order a value-order list's selected entry names, or none.
bool ChosenOrder(const QObject* sender, TChartListOrder& order)
{
    // The position is cast directly, so the list's entries must follow TChartListOrder's order. A
    // position outside loAscending to loNone returns false and leaves order unset.
    const int position = ListPosition(sender);
    if (position < loAscending || position > loNone)
        return false;
    order = static_cast<TChartListOrder>(position);
    return true;
}

}  // namespace

TChartSeries* SeriesHandlers::Selected() const
{
    // Any index outside 0 to SeriesCount() - 1 gives null.
    const int index = EditorState().SelectedSeriesIndex;
    if (index < 0 || index >= chart_.SeriesCount())
        return nullptr;
    return chart_.Series(index);
}

void SeriesHandlers::SeriesVisibleClick(QObject* sender)
{
    TChartSeries* s = Selected();
    if (ExactlyOneOfTheFive(s))
        s->Active = Checked(sender);
}

void SeriesHandlers::SeriesShowLegendClick(QObject* sender)
{
    TChartSeries* s = Selected();
    if (ExactlyOneOfTheFive(s))
        s->ShowInLegend = Checked(sender);
}

void SeriesHandlers::SeriesColorClick(QObject* sender)
{
    TChartSeries* s = Selected();
    if (ExactlyOneOfTheFive(s))
        s->SeriesColor = ButtonColor(sender);
}

void SeriesHandlers::SeriesColorEachClick(QObject* sender)
{
    TChartSeries* s = Selected();
    if (OfKind<TBubbleSeries>(s) || OfKind<TBarSeries>(s) || OfKind<TLineSeries>(s) || OfKind<TArrowSeries>(s))
        s->ColorEachPoint = Checked(sender);
}

void SeriesHandlers::SeriesPointerStyleSelect(QObject* sender)
{
    // Having no selection gives -1, which is dropped here, before Selected is called.
    const int p = ListPosition(sender);
    if (p < 0 || p > kLastPointerStyle)
        return;
    TChartSeries* s = Selected();
    // The three checks are independent ifs, not a chain, so a series that matches more than one of
    // them is written by each.
    if (auto* line = OfKind<TLineSeries>(s))
        line->Pointer.Style = static_cast<TSeriesPointerStyle>(p);
    if (auto* point = OfKind<TPointSeries>(s))  // bubbles too
        point->Pointer.Style = static_cast<TSeriesPointerStyle>(p);
    if (auto* bar = OfKind<TBarSeries>(s))
        bar->BarStyle = static_cast<TBarStyle>(p);
}

void SeriesHandlers::SeriesPointerBorderStyleSelect(QObject* sender)
{
    const int p = ListPosition(sender);
    if (p < 0 || p > kLastPenStyle)
        return;
    // Line series take the style on LinePen, bar series on BarPen, and point kinds on the
    // pointer's pen.
    const auto style = static_cast<TPenStyle>(p);
    TChartSeries* s = Selected();
    if (auto* line = OfKind<TLineSeries>(s))
        line->LinePen.Style = style;
    if (auto* bar = OfKind<TBarSeries>(s))
        bar->BarPen.Style = style;
    if (auto* point = OfKind<TPointSeries>(s))
        point->Pointer.Pen.Style = style;
}

void SeriesHandlers::SeriesPointerBorderWidthChange(QObject* sender)
{
    TChartSeries* s = Selected();
    // Each matching kind reads the edit again with its own EditInteger call. A line series sets
    // the width of its line pen rather than a pointer pen.
    if (auto* point = OfKindWhileLoaded<TPointSeries>(s))
        point->Pointer.Pen.Width = EditInteger(sender);
    if (auto* bar = OfKindWhileLoaded<TBarSeries>(s))
        bar->BarPen.Width = EditInteger(sender);
    if (auto* bubble = OfKindWhileLoaded<TBubbleSeries>(s))
        bubble->Pointer.Pen.Width = EditInteger(sender);
    if (auto* line = OfKindWhileLoaded<TLineSeries>(s))
        line->LinePen.Width = EditInteger(sender);
    if (auto* arrow = OfKindWhileLoaded<TArrowSeries>(s))
        arrow->Pointer.Pen.Width = EditInteger(sender);
}

void SeriesHandlers::SeriesPointerBorderColorClick(QObject* sender)
{
    TChartSeries* s = Selected();
    // Only point kinds and bar series take a border colour. A line series is left unchanged.
    if (auto* point = OfKind<TPointSeries>(s))  // bubbles too
        point->Pointer.Pen.Color = ButtonColor(sender);
    if (auto* bar = OfKind<TBarSeries>(s))
        bar->BarPen.Color = ButtonColor(sender);
}

void SeriesHandlers::SeriesPointerBorderVisibleClick(QObject* sender)
{
    TChartSeries* s = Selected();
    if (auto* point = OfKind<TPointSeries>(s))  // bubbles too
        point->Pointer.Pen.Visible = Checked(sender);
    if (auto* bar = OfKind<TBarSeries>(s))
        bar->BarPen.Visible = Checked(sender);
}

void SeriesHandlers::SeriesPointerHeightChange(QObject* sender)
{
    TChartSeries* s = Selected();
    if (auto* line = OfKindWhileLoaded<TLineSeries>(s))
        line->Pointer.VertSize = EditInteger(sender);
    if (auto* point = OfKindWhileLoaded<TPointSeries>(s))
        point->Pointer.VertSize = EditInteger(sender);
}

void SeriesHandlers::SeriesPointerWidthChange(QObject* sender)
{
    TChartSeries* s = Selected();
    if (auto* line = OfKindWhileLoaded<TLineSeries>(s))
        line->Pointer.HorizSize = EditInteger(sender);
    if (auto* point = OfKindWhileLoaded<TPointSeries>(s))
        point->Pointer.HorizSize = EditInteger(sender);
}

// Only line series take the pointer visibility flag.
void SeriesHandlers::LineSerPointVisibleClick(QObject* sender)
{
    if (auto* line = OfKind<TLineSeries>(Selected()))
        line->Pointer.Visible = Checked(sender);
}

void SeriesHandlers::SeriesXValuesOrderChange(QObject* sender)
{
    TChartListOrder order;
    // order is only set when ChosenOrder succeeds, so this early return must come before order is
    // used.
    if (!ChosenOrder(sender, order))
        return;
    TChartSeries* s = Selected();
    if (OfKindWhileLoaded<TLineSeries>(s) || OfKindWhileLoaded<TPointSeries>(s) ||
        OfKindWhileLoaded<TBarSeries>(s) || OfKindWhileLoaded<TBubbleSeries>(s))
        s->XValues.Order = order;
}

void SeriesHandlers::SeriesYValuesOrderChange(QObject* sender)
{
    TChartListOrder order;
    if (!ChosenOrder(sender, order))
        return;
    TChartSeries* s = Selected();
    // Only line and point kinds take a Y value order.
    if (OfKindWhileLoaded<TLineSeries>(s) || OfKindWhileLoaded<TPointSeries>(s))
        s->YValues.Order = order;
}

void SeriesHandlers::SeriesDateTimeBottomAxisClick(QObject* sender)
{
    TChartSeries* s = Selected();
    // Arrow and bubble series are not listed by name, so they are only written when OfKind counts
    // them as point kinds.
    if (OfKind<TLineSeries>(s) || OfKind<TPointSeries>(s) || OfKind<TBarSeries>(s))  // bubble, arrow: point kinds
        s->XValues.DateTime = Checked(sender);
}

void SeriesHandlers::SeriesDateTimeLeftAxisClick(QObject* sender)
{
    TChartSeries* s = Selected();
    if (OfKind<TLineSeries>(s) || OfKind<TPointSeries>(s) || OfKind<TBarSeries>(s))
        s->YValues.DateTime = Checked(sender);
}

void SeriesHandlers::BarSerDepthChange(QObject* sender)
{
    // The three Bar percent handlers each store the edit's integer in their own percent member of
    // a bar series.
    if (auto* bar = OfKindWhileLoaded<TBarSeries>(Selected()))
        bar->DepthPercent = EditInteger(sender);
}

void SeriesHandlers::BarSerWidthChange(QObject* sender)
{
    if (auto* bar = OfKindWhileLoaded<TBarSeries>(Selected()))
        bar->BarWidthPercent = EditInteger(sender);
}

void SeriesHandlers::BarSerOffsetChange(QObject* sender)
{
    if (auto* bar = OfKindWhileLoaded<TBarSeries>(Selected()))
        bar->OffsetPercent = EditInteger(sender);
}

void SeriesHandlers::BarSerSideMarginsClick(QObject* sender)
{
    if (auto* bar = OfKind<TBarSeries>(Selected()))
        bar->SideMargins = Checked(sender);
}

void SeriesHandlers::BarSerAutoMarkPosClick(QObject* sender)
{
    if (auto* bar = OfKind<TBarSeries>(Selected()))
        bar->AutoMarkPosition = Checked(sender);
}

void SeriesHandlers::ArrowSerArrowWidthChange(QObject* sender)
{
    // Arrow width and height go to the arrow series' own ArrowWidth and ArrowHeight, not to its
    // pointer.
    if (auto* arrow = OfKindWhileLoaded<TArrowSeries>(Selected()))
        arrow->ArrowWidth = EditInteger(sender);
}

void SeriesHandlers::ArrowSerArrowHeightChange(QObject* sender)
{
    if (auto* arrow = OfKind<TArrowSeries>(Selected()))
        arrow->ArrowHeight = EditInteger(sender);
}

}  // namespace charteditor
