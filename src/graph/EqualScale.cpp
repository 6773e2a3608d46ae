#include "graph/EqualScale.h"

#include "runtime/Errors.h"

namespace graph {

QSize EqualScaleClientSize(const AxisSpan& bottomAxis, const AxisSpan& leftAxis, QSize chartSize,
                           int statusBarHeight)
{
    const long double dX = bottomAxis.Maximum - bottomAxis.Minimum;
    const long double dY = leftAxis.Maximum - leftAxis.Minimum;
    const int gapRight = chartSize.width() - bottomAxis.IEndPos;
    const int gapBottom = chartSize.height() - leftAxis.IEndPos;

    int bottomSize = bottomAxis.IAxisSize;
    int leftSize = leftAxis.IAxisSize;
    if (dX >= dY) {
        if (dX == 0)
            rt::raiseInvalidOp();  // 0 * 0 / 0
        leftSize = static_cast<int>(bottomSize * dY / dX);
    } else {
        bottomSize = static_cast<int>(leftSize * dX / dY);
    }
    return QSize(bottomAxis.IStartPos + bottomSize + gapRight,
                 leftAxis.IStartPos + leftSize + statusBarHeight + gapBottom);
}

}  // namespace graph
