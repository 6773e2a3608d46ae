/*
 * Paints the four density-formula pictures. Each public function calls Draw with a canvas size and
 * a painting lambda. Draw paints black on a white RGB canvas with antialiasing off, then converts
 * the result to a one-bit image. Inside the lambda, Heading writes the title and the caption, a
 * FormulaPainter lays the formula out left to right from a fixed baseline, and Legend and Note add
 * symbol meanings and remarks at fixed baselines. Every position is an absolute pixel, so moving
 * one line means rechecking the lines below it against the canvas height.
 */
#include "populations/DistributionPictures.h"

#include <functional>

#include <QFont>
#include <QPainter>

#include "populations/FormulaPainter.h"

namespace populations {
namespace {

// This is the left edge of every text and the offset from which the heading's baselines are
// counted.
const int kMargin = 10;
const int kFormulaSize = 15;

// Text is drawn unsmoothed, so the one-bit conversion meets no grey glyph edges.
QFont TextFont(int pixelSize, bool bold)
{
    QFont font("DejaVu Sans");
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Draws on a white RGB canvas and turns the result into a 1-bit picture.
QImage Draw(int width, int height, const std::function<void(QPainter&)>& content)
{
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setPen(Qt::black);
        content(painter);
    }
    // ThresholdDither with MonoOnly turns each pixel black or white by threshold instead of
    // dithering it into patterns.
    return canvas.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
}

void Heading(QPainter& painter, const QString& title)
{
    painter.setFont(TextFont(13, true));
    painter.drawText(kMargin, kMargin + 12, title);
    painter.setFont(TextFont(11, false));
    // The title baseline lands at 22 and this caption's at 42; every formula baseline starts at 74
    // or lower.
    painter.drawText(kMargin, kMargin + 32, "Probability density function:");
}

// One legend line: an italic symbol, then its meaning.
void Legend(QPainter& painter, int baseline, const QString& symbol, const QString& meaning)
{
    QFont symbolFont("DejaVu Serif");
    symbolFont.setStyleStrategy(QFont::NoAntialias);
    symbolFont.setPixelSize(13);
    symbolFont.setItalic(true);
    painter.setFont(symbolFont);
    painter.drawText(kMargin, baseline, symbol);
    // The meaning starts where the symbol ends, measured in the symbol's own italic font, e.g. a
    // symbol 8 pixels wide puts " - " at x = 18.
    const int x = kMargin + QFontMetrics(symbolFont).horizontalAdvance(symbol);
    painter.setFont(TextFont(11, false));
    painter.drawText(x, baseline, " - " + meaning);
}

void Note(QPainter& painter, int baseline, const QString& text)
{
    painter.setFont(TextFont(11, false));
    painter.drawText(kMargin, baseline, text);
}

}  // namespace

QImage UniformPicture()
{
    // Text drawn past these canvas sizes is cut off.
    return Draw(256, 135, [](QPainter& painter) {
        Heading(painter, "Uniform Distribution");
        FormulaPainter(painter, kMargin, 74, kFormulaSize)
            .Italic("f").Text("(").Italic("x").Text(") = ")
            .Fraction("1", "B \u2212 A")
            .Text(",  ").Italic("A").Text(" \u2264 ").Italic("x").Text(" \u2264 ").Italic("B");
        Legend(painter, 108, "A", "minimal value");
        Legend(painter, 124, "B", "maximal value");
    });
}

QImage NormalPicture()
{
    return Draw(217, 265, [](QPainter& painter) {
        Heading(painter, "Normal Distribution");
        FormulaPainter(painter, kMargin, 80, kFormulaSize)
            .Italic("f").Text("(").Italic("x").Text(") = ")
            .Fraction("1", "\u03C3\u221A(2\u03C0)")
            .Italic("e").Text("\u2212(", 1).Italic("x", 1).Text("\u2212", 1).Italic("\u03BC", 1)
            .Text(")", 1).Text("2", 2).Text("/2", 1).Italic("\u03C3", 1).Text("2", 2);
        Note(painter, 112, "\u2212\u221E < x < \u221E");
        Legend(painter, 138, "\u03BC", "mean");
        Legend(painter, 156, "\u03C3", "standard deviation");
        // These are the same estimates DrawValue derives from the limits: (B + A) / 2 and (B − A)
        // / 6.
        Note(painter, 182, "Mean \u2248 (Xmax + Xmin) / 2");
        Note(painter, 200, "St. Dev. \u2248 (Xmax \u2212 Xmin) / 6");
        Note(painter, 226, "Xmax - maximal value");
        Note(painter, 244, "Xmin - minimal value");
    });
}

QImage ExponentialPicture()
{
    return Draw(291, 145, [](QPainter& painter) {
        Heading(painter, "Exponential Distribution");
        FormulaPainter(painter, kMargin, 74, kFormulaSize)
            .Italic("f").Text("(").Italic("x").Text(") = ")
            .Fraction("1", "\u03B2")
            .Italic("e").Text("\u2212(", 1).Italic("x", 1).Text("\u2212", 1).Italic("\u03BC", 1)
            .Text(")/", 1).Italic("\u03B2", 1)
            .Text(",  ").Italic("x").Text(" \u2265 ").Italic("\u03BC").Text(",  ").Italic("\u03B2").Text(" > 0");
        // The location is the lower limit and the scale the second parameter, matching
        // RandomExponential(p.Second, p.Min).
        Legend(painter, 112, "\u03BC", "location parameter, the Xmin value");
        Legend(painter, 130, "\u03B2", "scale parameter, the mean");
    });
}

QImage WeibullPicture()
{
    return Draw(354, 170, [](QPainter& painter) {
        Heading(painter, "Weibull Distribution");
        FormulaPainter(painter, kMargin, 78, kFormulaSize)
            .Italic("f").Text("(").Italic("x").Text(") = ")
            .Fraction("\u03B3", "\u03B1")
            .Text("(").Fraction("x \u2212 \u03BC", "\u03B1").Text(")")
            .Italic("\u03B3", 1).Text("\u22121", 1)
            .Italic("e").Text("\u2212((", 1).Italic("x", 1).Text("\u2212", 1).Italic("\u03BC", 1)
            .Text(")/", 1).Italic("\u03B1", 1).Text(")", 1).Italic("\u03B3", 2);
        Note(painter, 110, "x \u2265 \u03BC,  \u03B3 > 0,  \u03B1 > 0");
        Legend(painter, 130, "\u03BC", "location parameter, the Xmin value");
        Legend(painter, 146, "\u03B1", "scale parameter");
        Legend(painter, 162, "\u03B3", "shape parameter");
    });
}

}  // namespace populations
