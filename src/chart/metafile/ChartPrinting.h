#pragma once
// Printing a chart: on a printer, within margins given in percent of the
// paper, stretched to the margins or keeping the chart's proportions. The
// chart is a drawing function (ChartPictures.h). Failures throw rt::Error.
#include "chart/metafile/ChartPictures.h"

#include <QRect>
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

// Where the chart stands on a paper of `paper` pixels: inside the margins,
// and with PrintProportional as large as fits with the chart's proportions,
// centred in the margins.
QRect ChartPrintRect(const QRect& paper, const QRect& printMargins, bool printProportional,
                     const QSize& chartSize);

// Prints one page with the printer's settings as they are.
void Print(QPrinter& printer, const PrintRequest& request);
void PrintPortrait(QPrinter& printer, const PrintRequest& request);
void PrintLandscape(QPrinter& printer, const PrintRequest& request);

}  // namespace metafile
