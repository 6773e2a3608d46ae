#pragma once
// What the metafile's device context holds at this point of the file: the
// selected pen, brush and font, the text and background settings and the
// clip. Writes an object or setting only when the drawing needs a different
// one. Objects are kept for reuse: each kind keeps a few recently used ones
// alive, so a drawing that switches between a handful of pens, brushes and
// fonts selects them again instead of creating new ones, and the file never
// holds more than a few dozen objects at once. An object is never deleted
// while it is selected, nor while a saved context may restore it. Where the
// format has stock objects, an empty brush is the stock null brush: some
// players fill with the last brush they created when a created hollow brush
// is selected.
#include "chart/metafile/GdiRecorder.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace metafile {

class GdiState {
public:
    explicit GdiState(GdiRecorder& recorder) : rec_(recorder) {}

    // Writes the starting settings and selects a pen and a null brush.
    void start();
    // Lifts the clip, selects objects that are not ours (stock objects, or
    // neutral ones created for the purpose where the format has none) and
    // deletes every object of ours.
    void finish();

    void usePen(const GdiPen& pen);
    void useBrush(const GdiBrush& brush);
    void useFont(const GdiFont& font);
    void useTextColor(QRgb color);
    void useBackground(int mode, QRgb color);
    void usePolyFillMode(int mode);
    // Nothing: no clip.
    void useClip(const std::optional<GdiRect>& clip);

    // The pen selected now (the default pen before any drawing).
    GdiPen pen() const { return pens_.current.value_or(GdiPen{}); }
    GdiBrush brush() const { return brushes_.current.value_or(GdiBrush{}); }

    // How many objects of one kind are kept alive for reuse.
    static constexpr int KeptPerKind = 8;

private:
    // The objects of one kind: what is selected (one of ours, or a stock
    // object), what the saved context holds, and the objects kept alive.
    template <class T>
    struct Kind {
        struct Kept {
            T value;
            int handle;
            std::uint64_t lastUse;
        };
        std::optional<T> current;
        int selected = -1;               // handle of ours selected, or -1
        std::uint32_t stockSelected = 0;  // stock object selected, or 0
        int saved = -1;                  // handle selected when the context was saved
        std::uint32_t stockDefault;      // the kind's stock object of a fresh context
        std::vector<Kept> kept;
        int (GdiRecorder::*create)(const T&);
    };

    template <class T>
    void useObject(Kind<T>& kind, const T& wanted);
    template <class T>
    void useStockObject(Kind<T>& kind, const T& wanted, std::uint32_t object);
    template <class T>
    void makeRoom(Kind<T>& kind);
    template <class T>
    void release(Kind<T>& kind, const T& neutral);
    template <class T>
    void reselect(Kind<T>& kind);

    GdiRecorder& rec_;
    std::uint64_t clock_ = 0;
    Kind<GdiPen> pens_{{}, -1, 0, -1, stock::BlackPen, {}, &GdiRecorder::createPen};
    Kind<GdiBrush> brushes_{{}, -1, 0, -1, stock::WhiteBrush, {}, &GdiRecorder::createBrush};
    Kind<GdiFont> fonts_{{}, -1, 0, -1, stock::SystemFont, {}, &GdiRecorder::createFont};
    std::optional<QRgb> textColor_;
    std::optional<int> bkMode_;
    std::optional<QRgb> bkColor_;
    std::optional<int> polyFill_;
    std::optional<GdiRect> clip_;
};

}  // namespace metafile
