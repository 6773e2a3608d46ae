#pragma once
// Printing a chart: on a printer, within margins given in percent of the
// paper, filling the margins or keeping the chart's proportions. The chart
// is a drawing function (ChartPictures.h) that lays the chart out at the
// size of the rectangle it is given, in pixels at PictureDpi, so text and
// lines print at their own sizes and shapes. Failures throw rt::Error.
#include "chart/metafile/ChartPictures.h"

#include <QPageLayout>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

class QPrinter;

namespace metafile {

// Margins in percent of the paper, in a QRect: left(), top(), right() and
// bottom() are the four margins.
QRect PrintMarginsOf(int left, int top, int right, int bottom);

struct PrintRequest {
    ChartDrawer draw;
    QSize chartSize;        // the chart's size on screen: its proportions
    QRect PrintMargins;     // see PrintMarginsOf
    bool PrintProportional = true;
    QString title;          // the job's name; empty: the printer's document name
};

// The printer the print commands use, the application's current printer;
// the print dialog changes its settings.
QPrinter& CurrentPrinter();

// The printer's paper in the pixels a chart is laid out in (PictureDpi), in
// the orientation asked.
QSize PaperPixels(const QPrinter& printer, QPageLayout::Orientation orientation);

// Where the chart stands on a paper of `paper` pixels: inside the margins,
// and with PrintProportional as large as fits with the chart's proportions,
// centred in the margins. Any margins give a rectangle: margins that meet or
// cross give an empty one, and an edge far off the paper stays far off.
QRect ChartPrintRect(const QRect& paper, const QRect& printMargins, bool printProportional,
                     const QSize& chartSize);

// Where the chart stands in the rectangle of its margins: all of it, or with
// PrintProportional as large as fits with the chart's proportions, centred.
QRect FitChartInto(const QRect& area, bool printProportional, const QSize& chartSize);

// Draws the chart into `target`: nothing when the target is empty. A target
// larger than LargestChartLayout pixels on a side, which only margins far
// below zero give, is drawn at that size and magnified: the chart is never
// laid out over more pixels than a page could show a part of.
constexpr int LargestChartLayout = 16384;
void DrawChartInto(QPainter& painter, const QRectF& target, const ChartDrawer& draw);

// Prints one page with the printer's settings as they are.
void Print(QPrinter& printer, const PrintRequest& request);
void PrintPortrait(QPrinter& printer, const PrintRequest& request);
void PrintLandscape(QPrinter& printer, const PrintRequest& request);

}  // namespace metafile
