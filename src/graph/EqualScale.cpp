#include "graph/EqualScale.h"

#include <algorithm>
#include <climits>

#include "runtime/Errors.h"
#include "runtime/FloatCheck.h"

namespace graph {

namespace {

// Trunc(pixels * range / otherRange), the product formed first, in extended
// precision. A division by zero raises the runtime's error; so does a length
// beyond the integers, which Trunc cannot give.
int AxisLength(int pixels, long double range, long double otherRange)
{
    const rt::FloatCheck check;
    const long double length = check.result(pixels * range / otherRange);
    if (!(length > INT_MIN - 1.0L && length < INT_MAX + 1.0L))
        rt::raiseInvalidOp();
    return static_cast<int>(length);
}

int ClientLength(long long length)
{
    return static_cast<int>(std::clamp<long long>(length, INT_MIN, INT_MAX));
}

}  // namespace

QSize EqualScaleClientSize(const AxisSpan& bottomAxis, const AxisSpan& leftAxis, QSize chartSize,
                           int statusBarHeight)
{
    const long double dX = bottomAxis.Maximum - bottomAxis.Minimum;
    const long double dY = leftAxis.Maximum - leftAxis.Minimum;
    const int gapRight = chartSize.width() - bottomAxis.IEndPos;
    const int gapBottom = chartSize.height() - leftAxis.IEndPos;

    int bottomSize = bottomAxis.IAxisSize;
    int leftSize = leftAxis.IAxisSize;
    if (dX >= dY)
        leftSize = AxisLength(bottomSize, dY, dX);
    else
        bottomSize = AxisLength(leftSize, dX, dY);
    return QSize(ClientLength(0LL + bottomAxis.IStartPos + bottomSize + gapRight),
                 ClientLength(0LL + leftAxis.IStartPos + leftSize + statusBarHeight + gapBottom));
}

}  // namespace graph
