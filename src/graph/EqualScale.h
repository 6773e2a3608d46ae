#pragma once
// "Equal scale axes": the client size at which one unit of value is as long
// on the left axis as on the bottom axis.
#include <QSize>

namespace graph {

// What the computation needs of one axis after the last drawing.
struct AxisSpan {
    long double Minimum = 0;
    long double Maximum = 0;
    int IStartPos = 0;  // first pixel of the axis
    int IEndPos = 0;    // last pixel of the axis
    int IAxisSize = 0;  // IEndPos - IStartPos
};

// The new client size of the graph window. The axis with the smaller value
// range is shortened to Trunc(other size * its range / other range); the
// pixel gaps right of the bottom axis and below the left axis stay as they
// are, and the status bar keeps its height. Both ranges 0 raise "Invalid
// floating point operation", a range of 0 beside a reversed one (maximum
// below minimum) "Floating point division by zero".
QSize EqualScaleClientSize(const AxisSpan& bottomAxis, const AxisSpan& leftAxis, QSize chartSize,
                           int statusBarHeight);

}  // namespace graph
