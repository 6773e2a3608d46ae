#pragma once
// What the metafile's device context holds at this point of the file: the
// selected pen, brush and font, the text and background settings and the
// clip. Writes an object or setting only when the drawing needs a different
// one, and keeps the object slots tidy: every object is deleted once
// replaced, none while a saved context may still restore it, and none
// while it is selected. Where the format has stock objects, an empty brush
// is the stock null brush: some players fill with the last brush they
// created when a created hollow brush is selected.
#include "chart/metafile/GdiRecorder.h"

#include <optional>
#include <vector>

namespace metafile {

class GdiState {
public:
    explicit GdiState(GdiRecorder& recorder) : rec_(recorder) {}

    // Writes the starting settings and selects a pen and a null brush.
    void start();
    // Lifts the clip, selects stock objects in place of ours where the
    // format has them, and deletes every object still alive.
    void finish();

    void usePen(const GdiPen& pen);
    void useBrush(const GdiBrush& brush);
    void useFont(const GdiFont& font);
    void useTextColor(QRgb color);
    void useBackground(int mode, QRgb color);
    void usePolyFillMode(int mode);
    // Nothing: no clip.
    void useClip(const std::optional<GdiRect>& clip);

private:
    // What is selected of one kind: an object of ours (handle) or a stock object.
    struct Slot {
        int handle = -1;
        std::uint32_t stockObject = 0;  // 0: none
        std::uint32_t stockDefault;     // the kind's stock object of a fresh context
    };
    template <class T>
    void useObject(std::optional<T>& current, Slot& slot, const T& wanted, int (GdiRecorder::*create)(const T&));
    template <class T>
    void useStockObject(std::optional<T>& current, Slot& slot, const T& wanted, std::uint32_t object);
    void replaceIn(Slot& slot, int handle, std::uint32_t stockObject);
    void retire(int handle);
    void afterRestore();

    GdiRecorder& rec_;
    std::optional<GdiPen> pen_;
    std::optional<GdiBrush> brush_;
    std::optional<GdiFont> font_;
    Slot penSlot_{-1, 0, stock::BlackPen};
    Slot brushSlot_{-1, 0, stock::WhiteBrush};
    Slot fontSlot_{-1, 0, stock::SystemFont};
    std::optional<QRgb> textColor_;
    std::optional<int> bkMode_;
    std::optional<QRgb> bkColor_;
    std::optional<int> polyFill_;
    std::optional<GdiRect> clip_;
    std::vector<int> retired_;  // replaced while a saved context could restore them
};

}  // namespace metafile
