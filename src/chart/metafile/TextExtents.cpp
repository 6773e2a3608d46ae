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
    if (lastTexts_ == nullptr || font != lastFont_) {
        lastTexts_ = &cache_[font];
        lastFont_ = font;
    }
    const auto found = lastTexts_->constFind(text);
    if (found != lastTexts_->constEnd())
        return *found;
    if (++entries_ > MaxEntries) {
        cache_.clear();
        entries_ = 1;
        lastTexts_ = &cache_[font];
    }
    return lastTexts_->insert(text, measure(font, text, device_)).value();
}

}  // namespace metafile
