/*
 * Lays out a formula as a chain of runs on one painter. Each call draws at the current x and then
 * advances x by the text's width, so calls must come in reading order. Each superscript level
 * shrinks the font and lifts the baseline; Fraction stacks two texts around a rule at the main
 * level.
 */
#include "populations/FormulaPainter.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

namespace populations {

FormulaPainter::FormulaPainter(QPainter& painter, int x, int baseline, int pixelSize)
    : painter_(painter), x_(x), baseline_(baseline), pixelSize_(pixelSize)
{
}

QFont FormulaPainter::FontFor(int level, bool italic) const
{
    QFont font("DejaVu Serif");
    font.setStyleStrategy(QFont::NoAntialias);
    int size = pixelSize_;
    // Each level keeps 7/10 of the size with integer truncation, e.g. 15 gives 10 and then 7; the
    // floor of 7 stops deeper levels from shrinking further.
    for (int i = 0; i < level; ++i)
        size = size * 7 / 10;
    font.setPixelSize(std::max(size, 7));
    font.setItalic(italic);
    return font;
}

int FormulaPainter::Raise(int level) const
{
    int raise = 0;
    int size = pixelSize_;
    for (int i = 0; i < level; ++i) {
        // Each level adds 45% of the size below it, e.g. with 15 the lift is 6 for level 1 and 6 +
        // 4 = 10 for level 2.
        raise += size * 45 / 100;
        size = size * 7 / 10;
    }
    return raise;
}

void FormulaPainter::Run(const QString& text, int level, bool italic)
{
    const QFont font = FontFor(level, italic);
    painter_.setFont(font);
    painter_.drawText(x_, baseline_ - Raise(level), text);
    x_ += QFontMetrics(font).horizontalAdvance(text);
}

FormulaPainter& FormulaPainter::Text(const QString& text, int level)
{
    Run(text, level, false);
    return *this;
}

FormulaPainter& FormulaPainter::Italic(const QString& text, int level)
{
    Run(text, level, true);
    return *this;
}

FormulaPainter& FormulaPainter::Fraction(const QString& numerator, const QString& denominator)
{
    const QFont font = FontFor(0, true);
    const QFontMetrics metrics(font);
    // The rule is the wider text plus 4 pixels, and each text is centred over it.
    const int width = std::max(metrics.horizontalAdvance(numerator), metrics.horizontalAdvance(denominator)) + 4;
    // The axis sits half an x-height above the baseline; the numerator's baseline is 3 pixels
    // above the rule and the denominator's top 2 pixels below it.
    const int axis = baseline_ - metrics.xHeight() / 2;
    painter_.setFont(font);
    painter_.drawText(x_ + (width - metrics.horizontalAdvance(numerator)) / 2, axis - 3, numerator);
    painter_.drawLine(x_, axis, x_ + width - 1, axis);
    painter_.drawText(x_ + (width - metrics.horizontalAdvance(denominator)) / 2, axis + 2 + metrics.ascent(),
                      denominator);
    // A 2-pixel gap follows the fraction.
    x_ += width + 2;
    return *this;
}

FormulaPainter& FormulaPainter::Space(int pixels)
{
    x_ += pixels;
    return *this;
}

}  // namespace populations
