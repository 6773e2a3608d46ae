#pragma once
// The class tests of the series pages and which page belongs to which kind.
//
// A series is "of kind" K when its class is K or derives from K (a bubble or
// arrow series is of kind TPointSeries); it is "exactly" K when its class is
// K itself. Each kind has its page and so its loaded flag: a handler that
// writes only while its page is loaded asks for the series "of kind K while
// loaded".
#include <typeinfo>

#include "chart/ArrowSeries.h"
#include "chart/BarSeries.h"
#include "chart/BubbleSeries.h"
#include "chart/LineSeries.h"
#include "chart/PointSeries.h"
#include "charteditor/EditorState.h"

namespace charteditor {

template <class K>
K* OfKind(chart::TChartSeries* series)
{
    return dynamic_cast<K*>(series);
}

template <class K>
bool Exactly(const chart::TChartSeries* series)
{
    return series != nullptr && typeid(*series) == typeid(K);
}

// The page of each series kind.
template <class K>
constexpr PageId PageOf();
template <>
constexpr PageId PageOf<chart::TLineSeries>() { return PageId::Line; }
template <>
constexpr PageId PageOf<chart::TPointSeries>() { return PageId::Point; }
template <>
constexpr PageId PageOf<chart::TBarSeries>() { return PageId::Bar; }
template <>
constexpr PageId PageOf<chart::TBubbleSeries>() { return PageId::Bubble; }
template <>
constexpr PageId PageOf<chart::TArrowSeries>() { return PageId::Arrow; }

// The series as kind K while the page of kind K is loaded, else null.
template <class K>
K* OfKindWhileLoaded(chart::TChartSeries* series)
{
    K* ofKind = OfKind<K>(series);
    return ofKind != nullptr && EditorState().PageLoaded[PageOf<K>()] ? ofKind : nullptr;
}

}  // namespace charteditor
