#pragma once
// Writes a one-line formula from left to right: plain and italic runs,
// superscripts (two levels) and stacked fractions of two short texts.
#include <QFont>
#include <QString>

class QPainter;

namespace populations {

class FormulaPainter {
public:
    // Starts at x with the formula's baseline at baseline; pixelSize is the
    // size of the main level.
    FormulaPainter(QPainter& painter, int x, int baseline, int pixelSize);

    // level 0 is the main line, 1 a superscript, 2 a superscript of it.
    FormulaPainter& Text(const QString& text, int level = 0);
    FormulaPainter& Italic(const QString& text, int level = 0);
    // numerator over denominator with a rule between, centred on the
    // main level's maths axis.
    FormulaPainter& Fraction(const QString& numerator, const QString& denominator);
    FormulaPainter& Space(int pixels);

    int X() const { return x_; }

private:
    QFont FontFor(int level, bool italic) const;
    int Raise(int level) const;
    void Run(const QString& text, int level, bool italic);

    QPainter& painter_;
    int x_;
    int baseline_;
    int pixelSize_;
};

}  // namespace populations
