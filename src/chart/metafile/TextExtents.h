#pragma once
// Where Qt places each character of a text in a font, and the text's
// height above and below the baseline, measured once per font and text:
// charts draw the same labels and marks again and again.
#include <QFont>
#include <QHash>
#include <QString>
#include <QVector>

class QPaintDevice;

namespace metafile {

struct TextExtent {
    QVector<double> ends;  // x where each UTF-16 unit's advance ends
    double width = 0;
    double ascent = 0;
    double descent = 0;
};

class TextExtents {
public:
    explicit TextExtents(QPaintDevice* device) : device_(device) {}
    const TextExtent& of(const QFont& font, const QString& text);

private:
    QPaintDevice* device_;
    QHash<QFont, QHash<QString, TextExtent>> cache_;
    int entries_ = 0;
    // The font asked for last and its texts: most texts come in runs of one
    // font, and hashing a font costs more than comparing it.
    QFont lastFont_;
    QHash<QString, TextExtent>* lastTexts_ = nullptr;
};

}  // namespace metafile
