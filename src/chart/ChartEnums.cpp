/*
 * Each specialisation keeps its names in a function-local static list that is built on the first
 * call and lives until the program ends, so the returned reference never dangles. Each list must
 * stay in step with its enumeration in ChartEnums.h. A value added to an enumeration needs its
 * name at the same position here, or every later name shifts by one.
 */
#include "ChartEnums.h"

namespace chart {

// Thirteen names, one for each TSeriesPointerStyle value from psRectangle (0) to psHexagon (12).
template <>
const QStringList& EnumNames<TSeriesPointerStyle>()
{
    static const QStringList n{"Rectangle", "Circle", "Triangle", "DownTriangle", "Cross",
                               "DiagCross", "Star", "Diamond", "SmallDot", "Nothing",
                               "LeftTriangle", "RightTriangle", "Hexagon"};
    return n;
}
template <>
const QStringList& EnumNames<TPenStyle>()
{
    // Nine names; "Clear" is at 5, so EnumNames<TPenStyle>()[psClear] gives "Clear".
    static const QStringList n{"Solid", "Dash", "Dot", "DashDot", "DashDotDot",
                               "Clear", "InsideFrame", "UserStyle", "Alternate"};
    return n;
}
template <>
const QStringList& EnumNames<TBarStyle>()
{
    // The names follow the enumerator spellings exactly, "Cilinder" included, so a name matches
    // its bsXxx value letter for letter.
    static const QStringList n{"Rectangle", "Pyramid", "InvPyramid", "Cilinder", "Ellipse",
                               "Arrow", "RectGradient", "Cone", "Bevel", "SlantCube",
                               "Diamond", "InvArrow", "InvCone"};
    return n;
}
template <>
const QStringList& EnumNames<TAxisLabelStyle>()
{
    static const QStringList n{"Auto", "None", "Value", "Mark", "Text"};
    return n;
}
template <>
const QStringList& EnumNames<TTeeUnits>()
{
    // TTeeUnits and TLegendSymbolSize have equal lists, but they are separate objects for separate
    // enumerations.
    static const QStringList n{"Percent", "Pixels"};
    return n;
}
template <>
const QStringList& EnumNames<TAlignment>()
{
    static const QStringList n{"LeftJustify", "RightJustify", "Center"};
    return n;
}
template <>
const QStringList& EnumNames<TBevelCut>()
{
    // "None" stands at ordinal 0 here and in TPanningMode, but at 2 in TChartListOrder, so a name
    // must always be looked up in its own enumeration's list.
    static const QStringList n{"None", "Lowered", "Raised", "Space"};
    return n;
}
template <>
const QStringList& EnumNames<TLegendStyle>()
{
    static const QStringList n{"Auto", "Series", "Values", "LastValues", "SeriesGroups"};
    return n;
}
template <>
const QStringList& EnumNames<TLegendTextStyle>()
{
    static const QStringList n{"Plain", "LeftValue", "RightValue", "LeftPercent", "RightPercent",
                               "XValue", "Value", "Percent", "XAndValue", "XAndPercent"};
    return n;
}
template <>
const QStringList& EnumNames<TLegendSymbolSize>()
{
    static const QStringList n{"Percent", "Pixels"};
    return n;
}
template <>
const QStringList& EnumNames<TLegendSymbolPosition>()
{
    static const QStringList n{"Left", "Right"};
    return n;
}
template <>
const QStringList& EnumNames<TGradientDirection>()
{
    static const QStringList n{"TopBottom", "BottomTop", "LeftRight", "RightLeft", "FromCenter",
                               "FromTopLeft", "FromBottomLeft", "Radial", "DiagonalUp",
                               "DiagonalDown"};
    return n;
}
template <>
const QStringList& EnumNames<TPixelFormat>()
{
    // Stripping the "pf" prefix leaves names that begin with a digit, such as "1bit"; all nine
    // values are listed, Custom last.
    static const QStringList n{"Device", "1bit", "4bit", "8bit", "15bit",
                               "16bit", "24bit", "32bit", "Custom"};
    return n;
}
template <>
const QStringList& EnumNames<TLegendAlignment>()
{
    static const QStringList n{"Left", "Right", "Top", "Bottom"};
    return n;
}
template <>
const QStringList& EnumNames<TChartListOrder>()
{
    static const QStringList n{"Ascending", "Descending", "None"};
    return n;
}
template <>
const QStringList& EnumNames<TTeeZoomDirection>()
{
    static const QStringList n{"Horizontal", "Vertical", "Both"};
    return n;
}
template <>
const QStringList& EnumNames<TPanningMode>()
{
    static const QStringList n{"None", "Horizontal", "Vertical", "Both"};
    return n;
}
template <>
const QStringList& EnumNames<TMouseButton>()
{
    static const QStringList n{"Left", "Right", "Middle"};
    return n;
}
template <>
const QStringList& EnumNames<TTeeBackImageMode>()
{
    static const QStringList n{"Stretch", "Tile", "Center", "Custom"};
    return n;
}

}  // namespace chart
