#include "chart/metafile/ChartPrinting.h"

#include "runtime/Errors.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace metafile {

QRect PrintMarginsOf(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QPrinter& CurrentPrinter()
{
    // Lives to the end of the process: a printer must not be destroyed after
    // the application object, which static destruction would do.
    static QPrinter* const printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

QSize PaperPixels(const QPrinter& printer, QPageLayout::Orientation orientation)
{
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(orientation);
    return layout.fullRectPixels(PictureDpi).size();
}

namespace {

// Edges this far off the paper all print alike; held here, their sums and
// differences stay within an int.
constexpr long double kFarOff = 1 << 28;

// The edge `percent` of the paper's side from its start, in a wide type, so
// that no typed margin overflows.
int EdgeAt(int start, int side, long double percent)
{
    const long double at = start + std::round(side * percent / 100.0L);
    return static_cast<int>(std::clamp(at, -kFarOff, kFarOff));
}

}  // namespace

QRect ChartPrintRect(const QRect& paper, const QRect& m, bool printProportional, const QSize& chartSize)
{
    const int left = EdgeAt(paper.left(), paper.width(), m.left());
    const int top = EdgeAt(paper.top(), paper.height(), m.top());
    const int right = EdgeAt(paper.left(), paper.width(), 100.0L - m.right());
    const int bottom = EdgeAt(paper.top(), paper.height(), 100.0L - m.bottom());
    return FitChartInto(QRect(QPoint(left, top), QSize(right - left, bottom - top)), printProportional, chartSize);
}

QRect FitChartInto(const QRect& area, bool printProportional, const QSize& chartSize)
{
    if (!printProportional || chartSize.isEmpty() || area.isEmpty())
        return area;
    const QSize fitted = chartSize.scaled(area.size(), Qt::KeepAspectRatio);
    return QRect(area.left() + (area.width() - fitted.width()) / 2,
                 area.top() + (area.height() - fitted.height()) / 2, fitted.width(), fitted.height());
}

void DrawChartInto(QPainter& painter, const QRectF& target, const ChartDrawer& draw)
{
    if (!(target.width() >= 1 && target.height() >= 1))
        return;
    const QSize layout(static_cast<int>(std::min<double>(target.width(), LargestChartLayout)),
                       static_cast<int>(std::min<double>(target.height(), LargestChartLayout)));
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / layout.width(), target.height() / layout.height());
    draw(painter, QRect(QPoint(0, 0), layout));
    painter.restore();
}

void Print(QPrinter& printer, const PrintRequest& request)
{
    if (!request.title.isEmpty())
        printer.setDocName(request.title);
    // Lay the chart out at the screen's resolution, so its pixel sizes (line
    // widths, tick lengths) keep their proportion to its text on paper.
    printer.setResolution(PictureDpi);
    QPainter painter;
    if (!painter.begin(&printer))
        throw rt::Error(QString("Printing on \"%1\" failed").arg(printer.printerName()).toStdString());
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QPoint pageOrigin = printer.fullPage() ? QPoint() : printer.pageRect(QPrinter::DevicePixel).topLeft().toPoint();
    const QRect target = ChartPrintRect(paper, request.PrintMargins, request.PrintProportional, request.chartSize)
                             .translated(-pageOrigin);
    try {
        DrawChartInto(painter, target, request.draw);
    } catch (...) {
        // A drawing that fails prints nothing rather than half a page.
        printer.abort();
        painter.end();
        throw;
    }
    if (!painter.end())
        throw rt::Error(QString("Printing on \"%1\" failed").arg(printer.printerName()).toStdString());
}

void PrintPortrait(QPrinter& printer, const PrintRequest& request)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    Print(printer, request);
}

void PrintLandscape(QPrinter& printer, const PrintRequest& request)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    Print(printer, request);
}

}  // namespace metafile
