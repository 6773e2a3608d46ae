#include "chart/metafile/GdiState.h"

namespace metafile {

void GdiState::start()
{
    useBackground(BkTransparent, qRgb(255, 255, 255));
    rec_.setTextAlign(TextAlignBaselineLeft);
    usePolyFillMode(FillAlternate);
    usePen(GdiPen{});
    useBrush(GdiBrush{});
}

void GdiState::finish()
{
    useClip(std::nullopt);
    for (Slot* slot : {&penSlot_, &brushSlot_, &fontSlot_}) {
        if (slot->handle < 0)
            continue;
        if (rec_.hasStockObjects())
            rec_.selectStockObject(slot->stockDefault);
        rec_.deleteObject(slot->handle);
        *slot = Slot{-1, 0, slot->stockDefault};
    }
}

template <class T>
void GdiState::useObject(std::optional<T>& current, Slot& slot, const T& wanted,
                         int (GdiRecorder::*create)(const T&))
{
    if (current && *current == wanted)
        return;
    const int handle = (rec_.*create)(wanted);
    rec_.selectObject(handle);
    replaceIn(slot, handle, 0);
    current = wanted;
}

template <class T>
void GdiState::useStockObject(std::optional<T>& current, Slot& slot, const T& wanted, std::uint32_t object)
{
    if (current && *current == wanted)
        return;
    rec_.selectStockObject(object);
    replaceIn(slot, -1, object);
    current = wanted;
}

// The object just selected takes the slot; ours that it replaces goes.
void GdiState::replaceIn(Slot& slot, int handle, std::uint32_t stockObject)
{
    if (slot.handle >= 0)
        retire(slot.handle);
    slot.handle = handle;
    slot.stockObject = stockObject;
}

void GdiState::usePen(const GdiPen& pen)
{
    useObject(pen_, penSlot_, pen, &GdiRecorder::createPen);
}

void GdiState::useBrush(const GdiBrush& brush)
{
    if (brush.style == brushstyle::Null && rec_.hasStockObjects())
        useStockObject(brush_, brushSlot_, brush, stock::NullBrush);
    else
        useObject(brush_, brushSlot_, brush, &GdiRecorder::createBrush);
}

void GdiState::useFont(const GdiFont& font)
{
    useObject(font_, fontSlot_, font, &GdiRecorder::createFont);
}

void GdiState::retire(int handle)
{
    if (clip_)
        retired_.push_back(handle);
    else
        rec_.deleteObject(handle);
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
    if (clip_) {
        rec_.restoreDC();
        afterRestore();
    }
    clip_ = clip;
    if (clip_) {
        rec_.saveDC();
        rec_.intersectClipRect(*clip_);
    }
}

// The restore brought back the objects and settings of the save: select
// ours again, then delete what was replaced in between.
void GdiState::afterRestore()
{
    for (Slot* slot : {&penSlot_, &brushSlot_, &fontSlot_}) {
        if (slot->handle >= 0)
            rec_.selectObject(slot->handle);
        else if (slot->stockObject != 0)
            rec_.selectStockObject(slot->stockObject);
    }
    for (int handle : retired_)
        rec_.deleteObject(handle);
    retired_.clear();
    textColor_.reset();
    bkMode_.reset();
    bkColor_.reset();
    polyFill_.reset();
}

}  // namespace metafile
