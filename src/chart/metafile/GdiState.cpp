/*
 * Tracks what the recorder's device context holds and writes a record only when the drawing needs
 * something different. Pens, brushes and fonts share one path: useObject reselects a matching kept
 * object or creates one, after makeRoom has deleted the least recently used one, with clock_
 * ordering the uses. A clip is a saved context with an intersected rectangle. Changing it restores
 * that context, reselects the current objects and forgets the cached settings. start has to run
 * before drawing, and finish before the recorder's own finish.
 */
#include "chart/metafile/GdiState.h"

#include <algorithm>

namespace metafile {

void GdiState::start()
{
    // In transparent mode only the mode is written; the colour waits until an opaque background is
    // asked for.
    useBackground(BkTransparent, qRgb(255, 255, 255));
    // Text alignment is written once here and never cached or changed afterwards.
    rec_.setTextAlign(TextAlignBaselineLeft);
    usePolyFillMode(FillAlternate);
    usePen(GdiPen{});
    useBrush(GdiBrush{});
}

void GdiState::finish()
{
    // The clip is lifted first, so its restore, which reselects the saved objects, comes before
    // those objects are deleted.
    useClip(std::nullopt);
    GdiPen nullPen;
    nullPen.style = penstyle::Null;
    release(pens_, nullPen);
    release(brushes_, GdiBrush{});
    release(fonts_, GdiFont{});
}

// Deletes every object of ours of this kind once something else is
// selected: the kind's stock object, or else a neutral object created for
// it, which the file keeps to its end.
template <class T>
void GdiState::release(Kind<T>& kind, const T& neutral)
{
    if (kind.kept.empty())
        return;
    if (rec_.hasStockObjects())
        rec_.selectStockObject(kind.stockDefault);
    else
        rec_.selectObject((rec_.*kind.create)(neutral));
    for (const auto& k : kind.kept)
        rec_.deleteObject(k.handle);
    kind.kept.clear();
    kind.current.reset();
    // Everything is forgotten, so a later use creates its objects anew.
    kind.selected = -1;
    kind.stockSelected = 0;
}

template <class T>
void GdiState::useObject(Kind<T>& kind, const T& wanted)
{
    if (kind.current && *kind.current == wanted)
        return;
    auto found = std::find_if(kind.kept.begin(), kind.kept.end(), [&](const auto& k) { return k.value == wanted; });
    if (found == kind.kept.end()) {
        // Room is made before the push, so a kind never holds more than KeptPerKind objects.
        makeRoom(kind);
        kind.kept.push_back({wanted, (rec_.*kind.create)(wanted), 0});
        found = kind.kept.end() - 1;
    }
    // Every use stamps the object with a rising clock value, which is what makeRoom compares.
    found->lastUse = ++clock_;
    rec_.selectObject(found->handle);
    kind.selected = found->handle;
    kind.stockSelected = 0;
    kind.current = wanted;
}

// Deletes the least recently used object of the kind when all places are
// taken; never the selected one, nor the one a saved context holds.
template <class T>
void GdiState::makeRoom(Kind<T>& kind)
{
    if (int(kind.kept.size()) < KeptPerKind)
        return;
    auto oldest = kind.kept.end();
    for (auto k = kind.kept.begin(); k != kind.kept.end(); ++k) {
        // At most two of the eight kept objects are skipped here, so an oldest one is always
        // found.
        if (k->handle == kind.selected || k->handle == kind.saved)
            continue;
        if (oldest == kind.kept.end() || k->lastUse < oldest->lastUse)
            oldest = k;
    }
    rec_.deleteObject(oldest->handle);
    kind.kept.erase(oldest);
}

template <class T>
void GdiState::useStockObject(Kind<T>& kind, const T& wanted, std::uint32_t object)
{
    if (kind.current && *kind.current == wanted)
        return;
    rec_.selectStockObject(object);
    // With no handle of ours selected, makeRoom is free to delete the object that was selected
    // before.
    kind.selected = -1;
    kind.stockSelected = object;
    kind.current = wanted;
}

void GdiState::usePen(const GdiPen& pen)
{
    useObject(pens_, pen);
}

void GdiState::useBrush(const GdiBrush& brush)
{
    if (brush.style == brushstyle::Null && rec_.hasStockObjects())
        useStockObject(brushes_, brush, stock::NullBrush);
    else
        useObject(brushes_, brush);
}

void GdiState::useFont(const GdiFont& font)
{
    useObject(fonts_, font);
}

void GdiState::useTextColor(QRgb color)
{
    if (textColor_ && *textColor_ == color)
        return;
    textColor_ = color;
    rec_.setTextColor(color);
}

void GdiState::useBackground(int mode, QRgb color)
{
    if (!bkMode_ || *bkMode_ != mode) {
        bkMode_ = mode;
        rec_.setBkMode(mode);
    }
    // The colour is cached separately, so switching between opaque and transparent does not
    // rewrite an unchanged colour.
    if (mode == BkOpaque && (!bkColor_ || *bkColor_ != color)) {
        bkColor_ = color;
        rec_.setBkColor(color);
    }
}

void GdiState::usePolyFillMode(int mode)
{
    if (polyFill_ && *polyFill_ == mode)
        return;
    polyFill_ = mode;
    rec_.setPolyFillMode(mode);
}

void GdiState::useClip(const std::optional<GdiRect>& clip)
{
    if (clip_ == clip)
        return;
    // A clip can only be narrowed by intersecting, so the previous one is undone by restoring the
    // saved context before the new one is set.
    if (clip_) {
        // The restore brings back the objects and settings of the save.
        rec_.restoreDC();
        reselect(pens_);
        reselect(brushes_);
        reselect(fonts_);
        // The restore brought back the settings of the save, so the caches no longer match and the
        // next use writes each value again.
        textColor_.reset();
        bkMode_.reset();
        bkColor_.reset();
        polyFill_.reset();
    }
    clip_ = clip;
    if (clip_) {
        rec_.saveDC();
        rec_.intersectClipRect(*clip_);
        // Remembering the saved handles keeps makeRoom from deleting an object the restore would
        // select again.
        pens_.saved = pens_.selected;
        brushes_.saved = brushes_.selected;
        fonts_.saved = fonts_.selected;
    }
}

template <class T>
void GdiState::reselect(Kind<T>& kind)
{
    // The restore may have selected the saved objects, so whatever is current is selected again.
    kind.saved = -1;
    if (kind.selected >= 0)
        rec_.selectObject(kind.selected);
    else if (kind.stockSelected != 0)
        rec_.selectStockObject(kind.stockSelected);
}

}  // namespace metafile
