#pragma once
// The paint engine of both metafile writers: takes Qt's drawing as lines,
// polygons, rectangles, ellipses, paths, text items and pictures and records
// each as the metafile's own drawing record, so the file stays vector and
// its text stays text. Gradients become bands of solid colour, pictures
// bitmap records. What lets the drawing beneath show through (a translucent
// fill, a picture with transparent pixels) is written as what it makes over
// that drawing, which a Backdrop keeps: a fill over one colour as the
// solid colour it makes, anything else as a picture of the area.
#include "chart/metafile/Backdrop.h"
#include "chart/metafile/GdiRecorder.h"
#include "chart/metafile/GdiState.h"

#include <QPaintEngine>

#include <memory>
#include <optional>

namespace metafile {

class MetafileWriter;
class TextExtents;

class MetafilePaintEngine : public QPaintEngine {
public:
    MetafilePaintEngine();
    ~MetafilePaintEngine() override;

    bool begin(QPaintDevice* device) override;
    bool end() override;
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override;

    void drawRects(const QRectF* rects, int rectCount) override;
    void drawLines(const QLineF* lines, int lineCount) override;
    void drawEllipse(const QRectF& rect) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override;
    void drawImage(const QRectF& r, const QImage& pm, const QRectF& sr,
                   Qt::ImageConversionFlags flags = Qt::AutoColor) override;
    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& s) override;
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override;

    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;

private:
    bool visible() const;
    void syncClip();
    QTransform transform() const;
    bool brushIsGradient() const;
    // Selects the painter's pen and brush (or a null brush when `filled` is false).
    void usePenAndBrush(bool filled);
    void fillWithGradient(const QPainterPath& shape);
    void strokeOutline(const QPainterPath& shape);
    // Device polygons of `path` cut to the drawable area, for filling.
    QVector<QPolygon> fillPolygons(const QPainterPath& path, const QTransform& t) const;
    // A line in device coordinates, cut to the drawable area and into
    // records that hold its points.
    void writeLine(const QPolygonF& deviceLine);
    // Filled polygons with the selected pen and brush, in pieces when one
    // record cannot hold their points.
    void drawPolygons(const QVector<QPolygon>& polygons, Qt::FillRule rule);
    void writePolygons(const QVector<QPolygon>& polygons, Qt::FillRule rule);

    // Before the backdrop is looked at: notes it was missed if not kept.
    void noteBackdropUse();
    // Paints `step` into the backdrop in the painter's state and our clip.
    // Not kept, nothing is made of it: drawings need not copy their
    // geometry for it.
    template <class Paint>
    void paintBackdrop(Paint&& paint)
    {
        if (keepsBackdrop())
            backdrop_->paint(*state, deviceClip_, Backdrop::Step(std::forward<Paint>(paint)));
    }
    bool keepsBackdrop() const;
    // The backdrop's step for a shape or lines (painter coordinates): `whole`
    // when they lie in the drawable area, else them cut to it.
    Backdrop::Step shapeStep(const QPainterPath& shape, Backdrop::Step whole) const;
    // The same for closed figures, judged by the points `reach` (those of a
    // polygon as drawn, the corners of an ellipse's rectangle).
    Backdrop::Step shapeStep(const QVector<QPolygonF>& figures, Qt::FillRule rule, const QPolygonF& reach,
                             Backdrop::Step whole) const;
    Backdrop::Step linesStep(const QVector<QPolygonF>& lines, Backdrop::Step whole) const;
    bool brushIsTranslucent() const;
    // The device pixels a drawing of these device bounds can change.
    QRect coveredArea(const QRectF& deviceBounds) const;
    // Writes the fill of `shape`, whose brush is translucent; `paint` draws
    // the same into the backdrop.
    void fillTranslucent(const QPainterPath& shape, Backdrop::Step paint);
    // A picture stretched over `dest`, in tiles when large.
    void writeBitmap(const GdiRect& dest, const QImage& image);
    // Writes what `paint` makes of `area` in the backdrop as a picture.
    void paintAsPicture(const QRect& area, Backdrop::Step paint);

    MetafileWriter* writer_ = nullptr;
    std::unique_ptr<GdiRecorder> recorder_;
    std::unique_ptr<GdiState> gdi_;
    std::unique_ptr<Backdrop> backdrop_;
    std::unique_ptr<TextExtents> textExtents_;
    // The last font of a text, under its transform, as a metafile font:
    // texts mostly come in runs of one font.
    struct ConvertedFont {
        QFont font;
        QTransform transform;
        GdiFont converted;
    };
    std::optional<ConvertedFont> lastFont_;
    QRectF area_;  // where geometry is kept: the picture and a margin
    std::optional<QRect> deviceClip_;  // the clip written, in device pixels
    bool clipDirty_ = true;
};

}  // namespace metafile
