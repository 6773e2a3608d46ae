#include "chart/metafile/ChartPrinting.h"

#include "runtime/Errors.h"

#include <QPainter>
#include <QPrinter>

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

QRect ChartPrintRect(const QRect& paper, const QRect& m, bool printProportional, const QSize& chartSize)
{
    const int left = paper.left() + int(std::lround(paper.width() * m.left() / 100.0));
    const int top = paper.top() + int(std::lround(paper.height() * m.top() / 100.0));
    const int right = paper.left() + int(std::lround(paper.width() * (100 - m.right()) / 100.0));
    const int bottom = paper.top() + int(std::lround(paper.height() * (100 - m.bottom()) / 100.0));
    QRect area(QPoint(left, top), QSize(right - left, bottom - top));
    if (!printProportional || chartSize.isEmpty() || area.isEmpty())
        return area;
    const QSize fitted = chartSize.scaled(area.size(), Qt::KeepAspectRatio);
    return QRect(area.left() + (area.width() - fitted.width()) / 2,
                 area.top() + (area.height() - fitted.height()) / 2, fitted.width(), fitted.height());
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
        request.draw(painter, target);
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
