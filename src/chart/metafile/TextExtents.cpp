#include "chart/metafile/TextExtents.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace metafile {

namespace {

// Enough for every label of a large chart; beyond it the cache starts over
// rather than grow without bound.
constexpr int MaxEntries = 20000;

TextExtent measure(const QFont& font, const QString& text, QPaintDevice* device)
{
    TextExtent e;
    const QFontMetricsF metrics(font, device);
    e.ascent = metrics.ascent();
    e.descent = metrics.descent();
    // One layout gives every character's position.
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    e.ends.reserve(text.size());
    for (int i = 1; i <= text.size(); ++i)
        e.ends.push_back(line.cursorToX(i));
    e.width = metrics.horizontalAdvance(text);
    return e;
}

}  // namespace

const TextExtent& TextExtents::of(const QFont& font, const QString& text)
{
    QHash<QString, TextExtent>& ofFont = cache_[font];
    const auto found = ofFont.constFind(text);
    if (found != ofFont.constEnd())
        return *found;
    if (++entries_ > MaxEntries) {
        cache_.clear();
        entries_ = 1;
        return cache_[font].insert(text, measure(font, text, device_)).value();
    }
    return ofFont.insert(text, measure(font, text, device_)).value();
}

}  // namespace metafile
