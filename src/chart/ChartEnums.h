/*
 * Declares the chart's enumerations as plain unscoped enums with implicit values counting from 0,
 * and declares the EnumNames specialisations whose lists ChartEnums.cpp defines. Because the
 * enumerators sit directly in namespace chart, no two enumerations may share an enumerator name,
 * and the short prefixes keep them apart. The primary EnumNames template has no definition, so
 * only the enumerations specialised below have names.
 */
#pragma once
// The chart's enumerations, in the ordinal order the chart editor's lists use
// (a list position is the value's ordinal), and their names less the prefix.
#include <QStringList>

namespace chart {

// The values are 0 to 12 in the order written; reordering them changes every stored ordinal and
// every editor list position.
enum TSeriesPointerStyle {
    psRectangle, psCircle, psTriangle, psDownTriangle, psCross, psDiagCross, psStar,
    psDiamond, psSmallDot, psNothing, psLeftTriangle, psRightTriangle, psHexagon
};
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psUserStyle, psAlternate };
enum TBarStyle {
    bsRectangle, bsPyramid, bsInvPyramid, bsCilinder, bsEllipse, bsArrow, bsRectGradient,
    bsCone, bsBevel, bsSlantCube, bsDiamond, bsInvArrow, bsInvCone
};
enum TAxisLabelStyle { talAuto, talNone, talValue, talMark, talText };
enum TTeeUnits { muPercent, muPixels };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TLegendStyle { lsAuto, lsSeries, lsValues, lsLastValues, lsSeriesGroups };
enum TLegendTextStyle {
    ltsPlain, ltsLeftValue, ltsRightValue, ltsLeftPercent, ltsRightPercent, ltsXValue,
    ltsValue, ltsPercent, ltsXAndValue, ltsXAndPercent
};
enum TLegendSymbolSize { lcsPercent, lcsPixels };
enum TLegendSymbolPosition { spLeft, spRight };
enum TGradientDirection {
    gdTopBottom, gdBottomTop, gdLeftRight, gdRightLeft, gdFromCenter, gdFromTopLeft,
    gdFromBottomLeft, gdRadial, gdDiagonalUp, gdDiagonalDown
};
enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

enum TLegendAlignment { laLeft, laRight, laTop, laBottom };
// TAxisLabelAlign, TBrushStyle, THorizAxis and TVertAxis have no EnumNames specialisation, so
// calling EnumNames on them fails to link.
enum TAxisLabelAlign { alDefault, alOpposite };
enum TChartListOrder { loAscending, loDescending, loNone };
enum TTeeZoomDirection { tzdHorizontal, tzdVertical, tzdBoth };
enum TPanningMode { pmNone, pmHorizontal, pmVertical, pmBoth };
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TTeeBackImageMode { pbmStretch, pbmTile, pbmCenter, pbmCustom };
enum TBrushStyle { bsSolid, bsClear };
// TChartSeries::GetHorizAxis maps aTopAxis to the chart's TopAxis and any other value to
// BottomAxis.
enum THorizAxis { aTopAxis, aBottomAxis };
// TChartSeries::GetVertAxis maps aRightAxis to RightAxis and any other value to LeftAxis.
enum TVertAxis { aLeftAxis, aRightAxis };

// Names of the values of an enumeration less their prefix, index = ordinal
// ("Rectangle", "Circle", ... for TSeriesPointerStyle). TPixelFormat lists
// all nine values; the export page shows the first eight.
template <class E>
const QStringList& EnumNames();
// An explicit specialisation must be declared before its first use. These declarations make every
// file that includes this header call the definitions in ChartEnums.cpp.
template <>
const QStringList& EnumNames<TSeriesPointerStyle>();
template <>
const QStringList& EnumNames<TPenStyle>();
template <>
const QStringList& EnumNames<TBarStyle>();
template <>
const QStringList& EnumNames<TAxisLabelStyle>();
template <>
const QStringList& EnumNames<TTeeUnits>();
template <>
const QStringList& EnumNames<TAlignment>();
template <>
const QStringList& EnumNames<TBevelCut>();
template <>
const QStringList& EnumNames<TLegendStyle>();
template <>
const QStringList& EnumNames<TLegendTextStyle>();
template <>
const QStringList& EnumNames<TLegendSymbolSize>();
template <>
const QStringList& EnumNames<TLegendSymbolPosition>();
template <>
const QStringList& EnumNames<TGradientDirection>();
template <>
const QStringList& EnumNames<TPixelFormat>();
template <>
const QStringList& EnumNames<TLegendAlignment>();
template <>
const QStringList& EnumNames<TChartListOrder>();
template <>
const QStringList& EnumNames<TTeeZoomDirection>();
template <>
const QStringList& EnumNames<TPanningMode>();
template <>
const QStringList& EnumNames<TMouseButton>();
template <>
const QStringList& EnumNames<TTeeBackImageMode>();

}  // namespace chart
