/*
 * TFontStyles packs a set of font styles into one unsigned value, giving each style the bit at its
 * ordinal, and behaves as an immutable value. TChartFont groups four properties that share the
 * element's notifier.
 */
#pragma once
// A text font: name, size in points, colour and a set of styles.
#include "chart/ChangeNotifier.h"

#include <QColor>
#include <QString>

namespace chart {

// Each ordinal is a bit position, so fsBold is bit 0 and fsStrikeOut is bit 3. Reordering the
// styles changes what stored bit sets mean.
enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };

class TFontStyles {
public:
    TFontStyles() = default;
    // A style listed twice sets the same bit again, so duplicates have no effect.
    TFontStyles(std::initializer_list<TFontStyle> styles)
    {
        for (TFontStyle s : styles)
            bits_ |= Bit(s);
    }
    bool Contains(TFontStyle s) const { return (bits_ & Bit(s)) != 0; }
    // With and Without return a new set and leave this one unchanged; adding a style already
    // present, or removing one that is absent, gives an equal set.
    TFontStyles With(TFontStyle s) const { return FromBits(bits_ | Bit(s)); }
    TFontStyles Without(TFontStyle s) const { return FromBits(bits_ & ~Bit(s)); }
    bool operator==(const TFontStyles& o) const { return bits_ == o.bits_; }
    bool operator!=(const TFontStyles& o) const { return bits_ != o.bits_; }

private:
    static unsigned Bit(TFontStyle s) { return 1u << static_cast<unsigned>(s); }
    static TFontStyles FromBits(unsigned b)
    {
        TFontStyles r;
        r.bits_ = b;
        return r;
    }
    // Zero is the empty set, which is what a default-constructed TFontStyles holds.
    unsigned bits_ = 0;
};

class TChartFont : public ChartElement {
public:
    explicit TChartFont(const ChangeNotifier* n) : ChartElement(n) {}
    Prop<QString> Name{notifier_};
    Prop<int> Size{notifier_};
    Prop<QColor> Color{notifier_};
    Prop<TFontStyles> Style{notifier_};
};

}  // namespace chart
