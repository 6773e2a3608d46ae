/*
 * A QPaintEngine that turns painter calls on a MetafileWriter into metafile records. begin takes a
 * recorder from the writer and sets up GDI state tracking, a backdrop image, the drawable area and
 * text measurement. end finishes the records and stores the data in the writer, so each picture
 * needs begin first. Draw calls sync the clip, pick pens and brushes through gdi_, and write
 * records cut to the drawable area. They then repeat the drawing on the backdrop, so later
 * translucent fills and pictures can read what lies beneath. Translucent fills become a blended
 * solid colour over a uniform ground, or else a bitmap of the backdrop; gradients become solid
 * bands.
 */
#include "chart/metafile/MetafilePaintEngine.h"

#include "chart/metafile/BackdropShape.h"
#include "chart/metafile/DeviceGeometry.h"
#include "chart/metafile/GdiConversion.h"
#include "chart/metafile/GradientBands.h"
#include "chart/metafile/MetafileWriter.h"
#include "chart/metafile/PointLimits.h"
#include "chart/metafile/TextExtents.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace metafile {

namespace {

// A figure counts as closed when it has more than two points and ends where it starts.
bool isClosed(const QPolygonF& p)
{
    return p.size() > 2 && p.first() == p.last();
}

// The whole pixels `r` touches; `r` lies in the drawable area.
GdiRect outwardRect(const QRectF& r)
{
    // A rectangle with zero width and height touches no pixel and gives an empty rectangle.
    if (r.isNull())
        return {};
    // For example, left 1.2, top 3.7, width 2 and height 1 give the rectangle {1, 3, 4, 5}.
    return {int(std::floor(r.left())), int(std::floor(r.top())), int(std::ceil(r.right())),
            int(std::ceil(r.bottom()))};
}

GdiRect roundedRect(const QRectF& r)
{
    return {int(std::lround(r.left())), int(std::lround(r.top())), int(std::lround(r.right())),
            int(std::lround(r.bottom()))};
}

QPainterPath rectPath(const QRectF& r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

QRect toQRect(const GdiRect& r)
{
    // GdiRect far edges are exclusive and QRect's are inclusive, so {0, 0, 10, 5} becomes a 10 by
    // 5 QRect from (0, 0) to (9, 4); toGdiRect reverses this.
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

GdiRect toGdiRect(const QRect& r)
{
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// `color` with opacity `alpha` (0 to 255) laid over `ground`.
QRgb blend(QRgb color, int alpha, QRgb ground)
{
    // Adding 127 before dividing rounds to nearest: over 255 and under 0 at alpha 128 give 32767 /
    // 255 = 128.
    const auto mix = [alpha](int over, int under) { return (over * alpha + under * (255 - alpha) + 127) / 255; };
    return qRgb(mix(qRed(color), qRed(ground)), mix(qGreen(color), qGreen(ground)), mix(qBlue(color), qBlue(ground)));
}

bool hasTransparentPixels(const QImage& image)
{
    // An image without an alpha channel cannot hold a transparent pixel. Otherwise it is converted
    // to ARGB32 so each pixel reads as a QRgb.
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return true;
        }
    }
    return false;
}

}  // namespace

MetafilePaintEngine::MetafilePaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

MetafilePaintEngine::~MetafilePaintEngine() = default;

bool MetafilePaintEngine::begin(QPaintDevice* device)
{
    // The device must be a MetafileWriter; the cast is not checked.
    writer_ = static_cast<MetafileWriter*>(device);
    recorder_ = writer_->createRecorder();
    recorder_->begin(writer_->size(), writer_->dpi());
    gdi_ = std::make_unique<GdiState>(*recorder_);
    gdi_->start();
    backdrop_ = std::make_unique<Backdrop>(writer_->size());
    area_ = drawableArea(writer_->size());
    textExtents_ = std::make_unique<TextExtents>(writer_);
    // Per-picture caches start empty, and the clip is marked dirty so the first draw call writes
    // the clip state.
    lastFont_.reset();
    deviceClip_.reset();
    clipDirty_ = true;
    writer_->backdropMissed_ = false;
    return true;
}

bool MetafilePaintEngine::end()
{
    // gdi_ holds a reference to the recorder, so it finishes and is destroyed before the recorder
    // is.
    gdi_->finish();
    writer_->data_ = recorder_->finish();
    backdrop_.reset();
    textExtents_.reset();
    gdi_.reset();
    recorder_.reset();
    writer_ = nullptr;
    return true;
}

void MetafilePaintEngine::updateState(const QPaintEngineState& s)
{
    // Only clip changes are tracked here; pen, brush, opacity and transform are read from state
    // when each call draws.
    if (s.state() & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled))
        clipDirty_ = true;
}

bool MetafilePaintEngine::visible() const
{
    return state->opacity() > 0;
}

QTransform MetafilePaintEngine::transform() const
{
    return state->transform();
}

bool MetafilePaintEngine::brushIsGradient() const
{
    return isGradient(state->brush());
}

// The clip as the bounding rectangle of the painter's clip: charts clip to
// rectangles, and both formats play rectangular clips everywhere.
void MetafilePaintEngine::syncClip()
{
    // The clip is recomputed only after updateState reports a clip change.
    if (!clipDirty_)
        return;
    clipDirty_ = false;
    QPainter* p = painter();
    if (!p->hasClipping()) {
        gdi_->useClip(std::nullopt);
        deviceClip_.reset();
        return;
    }
    // The clip's device bounds are cut to the drawable area and widened to whole pixels;
    // deviceClip_ keeps the same pixels for coveredArea.
    const GdiRect clip = outwardRect(clippedRect(p->combinedTransform().mapRect(p->clipBoundingRect()), area_));
    gdi_->useClip(clip);
    deviceClip_ = toQRect(clip);
}

void MetafilePaintEngine::noteBackdropUse()
{
    // Records that a translucent fill or picture needed the backdrop while the writer does not
    // keep one.
    if (!writer_->keepsBackdrop_)
        writer_->backdropMissed_ = true;
}

bool MetafilePaintEngine::keepsBackdrop() const
{
    return writer_->keepsBackdrop_;
}

bool MetafilePaintEngine::brushIsTranslucent() const
{
    const QBrush& brush = state->brush();
    // No brush, textures and gradients take other paths. An alpha of 0 is invisible and not
    // translucent, while an opaque colour at opacity 0.5 is translucent.
    if (brush.style() == Qt::NoBrush || brush.style() == Qt::TexturePattern || isGradient(brush))
        return false;
    const int alpha = brush.color().alpha();
    return alpha > 0 && (alpha < 255 || state->opacity() < 1);
}

QRect MetafilePaintEngine::coveredArea(const QRectF& deviceBounds) const
{
    // Pixels the drawing can change: the device bounds cut to the drawable area, rounded outward,
    // then limited to the backdrop and the current clip.
    QRect area = toQRect(outwardRect(clippedRect(deviceBounds, area_))).intersected(backdrop_->rect());
    if (deviceClip_)
        area = area.intersected(*deviceClip_);
    return area;
}

QVector<QPolygon> MetafilePaintEngine::fillPolygons(const QPainterPath& path, const QTransform& t) const
{
    QVector<QPolygon> out;
    for (const QPolygonF& p : path.toSubpathPolygons(t)) {
        const QPolygon cut = clippedPolygon(p, area_);
        // Cut polygons of fewer than two points are dropped.
        if (cut.size() >= 2)
            out.push_back(cut);
    }
    return out;
}

void MetafilePaintEngine::writeLine(const QPolygonF& deviceLine)
{
    // Cutting can split one line into several parts, and each part is split again to fit the
    // recorder's point limit per record.
    for (const QPolygon& part : clippedLine(deviceLine, area_)) {
        for (const QPolygon& piece : splitLine(part, recorder_->maxPointsPerRecord()))
            recorder_->polyline(piece);
    }
}

// Over a ground of one colour the fill is the solid colour it makes there,
// and stays a shape; over anything else, the area it covers is written as
// the picture the backdrop holds once the fill is painted into it.
void MetafilePaintEngine::fillTranslucent(const QPainterPath& shape, Backdrop::Step paint)
{
    const QTransform t = transform();
    const QRect area = coveredArea(t.map(shape).boundingRect());
    noteBackdropUse();
    // uniformColor gives a colour only when the whole covered area holds that one colour.
    const std::optional<QRgb> ground = backdrop_->uniformColor(area);
    if (!ground) {
        paintAsPicture(area, std::move(paint));
        return;
    }
    // The fill goes into the backdrop before the record, and the shape is written without an
    // outline; callers stroke the outline afterwards.
    paintBackdrop(std::move(paint));
    GdiPen none;
    none.style = penstyle::Null;
    gdi_->usePen(none);
    GdiBrush brush = toGdiBrush(state->brush());
    // The brush alpha scaled by the opacity: alpha 200 at opacity 0.5 gives 100.
    const int alpha = int(std::lround(state->brush().color().alpha() * state->opacity()));
    brush.color = blend(brush.color, alpha, *ground);
    gdi_->useBrush(brush);
    drawPolygons(fillPolygons(shape, t), shape.fillRule());
}

void MetafilePaintEngine::paintAsPicture(const QRect& area, Backdrop::Step paint)
{
    // The step is painted into the backdrop before the copy, so the bitmap already shows the new
    // drawing.
    paintBackdrop(std::move(paint));
    noteBackdropUse();
    if (!area.isEmpty())
        writeBitmap(toGdiRect(area), backdrop_->copy(area));
}

// Readers refuse bitmaps above a few thousand pixels a side, and a large
// one is read whole at once: pictures go in tiles. Each tile's edges are
// worked out from the whole picture's, so neighbours meet without a gap.
void MetafilePaintEngine::writeBitmap(const GdiRect& dest, const QImage& image)
{
    constexpr int kTileSide = 1024;
    const int w = image.width();
    const int h = image.height();
    // Pictures within 1024 pixels a side go out as one record.
    if (w <= kTileSide && h <= kTileSide) {
        recorder_->stretchDib(dest, image);
        return;
    }
    // For example, a 2500-pixel-wide image drawn 5000 wide has sx = 2. Its tiles start at 0, 1024
    // and 2048 and land at 0, 2048 and 4096, and the last one ends at 5000.
    const double sx = double(dest.right - dest.left) / w;
    const double sy = double(dest.bottom - dest.top) / h;
    const auto atX = [&](int x) { return dest.left + int(std::lround(x * sx)); };
    const auto atY = [&](int y) { return dest.top + int(std::lround(y * sy)); };
    for (int y = 0; y < h; y += kTileSide) {
        for (int x = 0; x < w; x += kTileSide) {
            const QRect tile(x, y, std::min(kTileSide, w - x), std::min(kTileSide, h - y));
            const GdiRect to{atX(x), atY(y), atX(x + tile.width()), atY(y + tile.height())};
            // Tiles that round to zero width or height are skipped.
            if (to.right != to.left && to.bottom != to.top)
                recorder_->stretchDib(to, image.copy(tile));
        }
    }
}

void MetafilePaintEngine::usePenAndBrush(bool filled)
{
    gdi_->usePen(toGdiPen(state->pen(), transform()));
    // Unfilled drawing uses the default GdiBrush, whose style is Null.
    gdi_->useBrush(filled ? toGdiBrush(state->brush()) : GdiBrush{});
    const bool opaque = state->backgroundMode() == Qt::OpaqueMode;
    gdi_->useBackground(opaque ? BkOpaque : BkTransparent, state->backgroundBrush().color().rgb());
}

void MetafilePaintEngine::drawPolygons(const QVector<QPolygon>& polygons, Qt::FillRule rule)
{
    if (polygons.isEmpty())
        return;
    const int maxPoints = recorder_->maxPointsPerRecord();
    if (pointCount(polygons) <= maxPoints) {
        writePolygons(polygons, rule);
        return;
    }
    // Too many points for one record: the fill in pieces without outline,
    // then the outline as lines.
    const GdiPen pen = gdi_->pen();
    GdiPen none;
    none.style = penstyle::Null;
    gdi_->usePen(none);
    for (const FillPiece& piece : fillPieces(polygons, rule, maxPoints))
        writePolygons(piece.polygons, piece.rule);
    gdi_->usePen(pen);
    if ((pen.style & penstyle::StyleMask) == penstyle::Null)
        return;
    const GdiBrush brush = gdi_->brush();
    gdi_->useBrush(GdiBrush{});
    for (QPolygon outline : polygons) {
        // The first point is repeated so each outline is drawn as a closed line.
        outline << outline.first();
        for (const QPolygon& piece : splitLine(outline, maxPoints))
            recorder_->polyline(piece);
    }
    gdi_->useBrush(brush);
}

void MetafilePaintEngine::writePolygons(const QVector<QPolygon>& polygons, Qt::FillRule rule)
{
    // The fill mode is set before every polygon record, because each polygon set can carry its own
    // rule.
    gdi_->usePolyFillMode(rule == Qt::WindingFill ? FillWinding : FillAlternate);
    if (polygons.size() == 1)
        recorder_->polygon(polygons.front());
    else
        recorder_->polyPolygon(polygons);
}

void MetafilePaintEngine::fillWithGradient(const QPainterPath& shape)
{
    const QVector<ColorBand> bands = gradientBands(shape, state->brush(), transform(), area_);
    GdiPen none;
    none.style = penstyle::Null;
    gdi_->usePen(none);
    for (const ColorBand& band : bands) {
        GdiBrush solid;
        solid.style = brushstyle::Solid;
        solid.color = band.color.rgb();
        gdi_->useBrush(solid);
        // Band areas are already in device coordinates, hence the identity transform.
        drawPolygons(fillPolygons(band.area, QTransform()), band.area.fillRule());
    }
}

void MetafilePaintEngine::strokeOutline(const QPainterPath& shape)
{
    const GdiPen pen = toGdiPen(state->pen(), transform());
    // A null pen draws nothing, so no state or records are written.
    if ((pen.style & penstyle::StyleMask) == penstyle::Null)
        return;
    usePenAndBrush(false);
    // Closed figures inside the area as polygons, so their corners join;
    // the rest as lines cut to the area.
    QVector<QPolygon> closed;
    for (const QPolygonF& p : shape.toSubpathPolygons(transform())) {
        // Only closed figures whose bounds lie wholly inside the area are kept as polygons.
        // usePenAndBrush(false) selected a null brush, so these polygons outline without filling.
        if (isClosed(p) && clippedRect(p.boundingRect(), area_) == p.boundingRect())
            closed << clippedPolygon(p, area_);
        else
            writeLine(p);
    }
    for (const QPolygon& p : closed) {
        // Figures over the point limit go out as lines instead.
        if (p.size() <= recorder_->maxPointsPerRecord())
            recorder_->polygon(p);
        else
            writeLine(QPolygonF(p));
    }
}

Backdrop::Step MetafilePaintEngine::shapeStep(const QVector<QPolygonF>& figures, Qt::FillRule rule,
                                              const QPolygonF& reach, Backdrop::Step whole) const
{
    const QTransform t = transform();
    // A shape wholly inside the area is painted on the backdrop as given. Otherwise cutShape's
    // result, captured by value, is painted instead.
    if (withinArea(t.map(reach), area_))
        return whole;
    return [cut = cutShape(figures, rule, t, area_)](QPainter& backdrop) { cut.paint(backdrop); };
}

Backdrop::Step MetafilePaintEngine::shapeStep(const QPainterPath& shape, Backdrop::Step whole) const
{
    const QVector<QPolygonF> figures = shape.toSubpathPolygons();
    // Every point of every figure, so the area test sees the whole shape.
    QPolygonF reach;
    for (const QPolygonF& figure : figures)
        reach << figure;
    return shapeStep(figures, shape.fillRule(), reach, std::move(whole));
}

Backdrop::Step MetafilePaintEngine::linesStep(const QVector<QPolygonF>& lines, Backdrop::Step whole) const
{
    const QTransform t = transform();
    // The original lines are kept only when every one of them stays inside the area.
    const bool within = std::all_of(lines.begin(), lines.end(),
                                    [&](const QPolygonF& line) { return withinArea(t.map(line), area_); });
    if (within)
        return whole;
    return [cut = cutLines(lines, t, area_)](QPainter& backdrop) { cut.paint(backdrop); };
}

void MetafilePaintEngine::drawRects(const QRectF* rects, int rectCount)
{
    if (!visible())
        return;
    syncClip();
    const QTransform t = transform();
    for (int i = 0; i < rectCount; ++i) {
        const QRectF rect = rects[i];
        const Backdrop::Step paint = shapeStep({QPolygonF(rect)}, Qt::OddEvenFill, QPolygonF(rect),
                                               [rect](QPainter& backdrop) { backdrop.drawRect(rect); });
        // fillTranslucent already paints the backdrop, so continue skips the paintBackdrop at the
        // loop's end.
        if (brushIsTranslucent()) {
            fillTranslucent(rectPath(rect), paint);
            strokeOutline(rectPath(rect));
            continue;
        }
        if (brushIsGradient()) {
            fillWithGradient(rectPath(rect));
            strokeOutline(rectPath(rect));
        } else {
            usePenAndBrush(true);
            // Cut to the drawable area, a rectangle stays a rectangle.
            const QRectF device = clippedRect(t.mapRect(rect.normalized()), area_);
            // A rotated or sheared transform turns a rectangle into a general polygon. An
            // axis-aligned rectangle that is cut away entirely writes nothing.
            if (!isAxisAligned(t))
                drawPolygons(fillPolygons(rectPath(rect), t), Qt::OddEvenFill);
            else if (!device.isNull())
                recorder_->rectangle(roundedRect(device));
        }
        paintBackdrop(paint);
    }
}

void MetafilePaintEngine::drawLines(const QLineF* lines, int lineCount)
{
    if (!visible() || state->pen().style() == Qt::NoPen)
        return;
    syncClip();
    usePenAndBrush(false);
    const QTransform t = transform();
    for (int i = 0; i < lineCount; ++i)
        writeLine(QPolygonF{t.map(lines[i].p1()), t.map(lines[i].p2())});
    // The backdrop step, which copies every line, is built only when the writer keeps a backdrop.
    if (!keepsBackdrop())
        return;
    QVector<QPolygonF> each;
    for (int i = 0; i < lineCount; ++i)
        each.push_back(QPolygonF{lines[i].p1(), lines[i].p2()});
    paintBackdrop(linesStep(each, [all = QVector<QLineF>(lines, lines + lineCount)](QPainter& backdrop) {
        backdrop.drawLines(all);
    }));
}

void MetafilePaintEngine::drawEllipse(const QRectF& rect)
{
    if (!visible())
        return;
    syncClip();
    const QTransform t = transform();
    QPainterPath path;
    path.addEllipse(rect);
    const Backdrop::Step paint = shapeStep(path.toSubpathPolygons(), Qt::OddEvenFill, QPolygonF(rect),
                                           [rect](QPainter& backdrop) { backdrop.drawEllipse(rect); });
    if (brushIsTranslucent()) {
        fillTranslucent(path, paint);
        strokeOutline(path);
        return;
    }
    if (brushIsGradient()) {
        fillWithGradient(path);
        strokeOutline(path);
    } else {
        usePenAndBrush(true);
        const QRectF device = t.mapRect(rect.normalized());
        // An ellipse record is used only when it is axis-aligned and wholly inside the area.
        // Otherwise the path's polygon approximation is cut and drawn.
        if (isAxisAligned(t) && clippedRect(device, area_) == device)
            recorder_->ellipse(roundedRect(device));
        else
            drawPolygons(fillPolygons(path, t), Qt::OddEvenFill);
    }
    paintBackdrop(paint);
}

void MetafilePaintEngine::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode)
{
    if (!visible() || pointCount < 2)
        return;
    syncClip();
    const QTransform t = transform();
    QPolygonF poly;
    for (int i = 0; i < pointCount; ++i)
        poly << points[i];
    // Polyline mode strokes without filling and writes nothing for a null pen.
    if (mode == PolylineMode) {
        if (state->pen().style() == Qt::NoPen)
            return;
        usePenAndBrush(false);
        writeLine(t.map(poly));
        paintBackdrop(linesStep({poly}, [poly](QPainter& backdrop) { backdrop.drawPolyline(poly); }));
        return;
    }
    const Qt::FillRule rule = mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill;
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    path.setFillRule(rule);
    // The points as given: the path leaves out those that are not finite.
    const Backdrop::Step paint = shapeStep({QPolygonF(poly) << poly.first()}, rule, poly,
                                           [poly, rule](QPainter& backdrop) { backdrop.drawPolygon(poly, rule); });
    if (brushIsTranslucent()) {
        fillTranslucent(path, paint);
        strokeOutline(path);
        return;
    }
    if (brushIsGradient()) {
        fillWithGradient(path);
        strokeOutline(path);
    } else {
        usePenAndBrush(true);
        // A polygon cut away entirely writes no record, but the backdrop is still painted below.
        const QPolygon device = clippedPolygon(t.map(poly), area_);
        if (!device.isEmpty())
            drawPolygons({device}, rule);
    }
    paintBackdrop(paint);
}

void MetafilePaintEngine::drawPath(const QPainterPath& path)
{
    if (!visible() || path.isEmpty())
        return;
    syncClip();
    const Backdrop::Step paint = shapeStep(path, [path](QPainter& backdrop) { backdrop.drawPath(path); });
    if (brushIsTranslucent()) {
        fillTranslucent(path, paint);
        strokeOutline(path);
        return;
    }
    // The backdrop is painted here, after the translucent branch returns, so it is never painted
    // twice.
    paintBackdrop(paint);
    if (brushIsGradient()) {
        fillWithGradient(path);
        strokeOutline(path);
        return;
    }
    // A brush that converts to a null GDI brush only needs the outline.
    if (toGdiBrush(state->brush()).style == brushstyle::Null) {
        strokeOutline(path);
        return;
    }
    const QList<QPolygonF> subpaths = path.toSubpathPolygons(transform());
    // With every figure closed, one polygon set draws both fill and outline.
    const bool allClosed = std::all_of(subpaths.begin(), subpaths.end(), isClosed);
    const QVector<QPolygon> polygons = fillPolygons(path, transform());
    if (allClosed) {
        usePenAndBrush(true);
        drawPolygons(polygons, path.fillRule());
        return;
    }
    // Open figures: fill without outline, then stroke them open.
    usePenAndBrush(true);
    GdiPen none;
    none.style = penstyle::Null;
    gdi_->usePen(none);
    drawPolygons(polygons, path.fillRule());
    strokeOutline(path);
}

void MetafilePaintEngine::drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                                    Qt::ImageConversionFlags)
{
    if (!visible() || image.isNull())
        return;
    syncClip();
    const auto paint = [r, image, sr](QPainter& backdrop) { backdrop.drawImage(r, image, sr); };
    // Transparency anywhere makes the picture depend on what lies beneath, so the covered area is
    // written from the backdrop instead.
    if (state->opacity() < 1 || hasTransparentPixels(image)) {
        paintAsPicture(coveredArea(transform().mapRect(r)), paint);
        return;
    }
    paintBackdrop(paint);
    // A picture reaching far outside: only the part in the drawable area,
    // with the part of the source that shows there.
    const QRectF full = transform().mapRect(r.normalized());
    const QRectF shown = clippedRect(full, area_);
    const GdiRect dest = roundedRect(shown);
    if (shown.isNull() || dest.right == dest.left || dest.bottom == dest.top)
        return;
    QRectF from = sr;
    if (shown != full) {
        // For example, a picture 200 device pixels wide from a 100-pixel source has sx = 0.5.
        // Showing from 50 pixels in starts the source at sr.x + 25, with half the shown width.
        const double sx = sr.width() / full.width();
        const double sy = sr.height() / full.height();
        from = QRectF(sr.x() + (shown.left() - full.left()) * sx, sr.y() + (shown.top() - full.top()) * sy,
                      shown.width() * sx, shown.height() * sy);
    }
    // toAlignedRect rounds outward to whole source pixels before limiting to the image.
    const QRect source = from.toAlignedRect().intersected(image.rect());
    if (source.isEmpty())
        return;
    writeBitmap(dest, source == image.rect() ? image : image.copy(source));
}

void MetafilePaintEngine::drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr)
{
    drawImage(r, pm.toImage(), sr);
}

void MetafilePaintEngine::drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& s)
{
    const QSize size = r.size().toSize();
    if (size.isEmpty())
        return;
    // The tiles are rendered into a transparent image of r's size, so drawImage can send uncovered
    // areas down its transparent-picture path.
    QImage tiles(size, QImage::Format_ARGB32_Premultiplied);
    tiles.fill(Qt::transparent);
    {
        QPainter p(&tiles);
        p.drawTiledPixmap(tiles.rect(), pixmap, s);
    }
    drawImage(r, tiles, tiles.rect());
}

void MetafilePaintEngine::drawTextItem(const QPointF& p, const QTextItem& textItem)
{
    const QString text = textItem.text();
    const QPen pen = state->pen();
    // Text with no pen, or a pen that is fully transparent, writes nothing.
    if (!visible() || text.isEmpty() || pen.style() == Qt::NoPen || pen.color().alpha() == 0)
        return;
    syncClip();
    QFont font = textItem.font();
    // Underline and strike-out from the render flags are moved onto the font, so the GDI font
    // carries them.
    if (textItem.renderFlags() & QTextItem::Underline)
        font.setUnderline(true);
    if (textItem.renderFlags() & QTextItem::StrikeOut)
        font.setStrikeOut(true);
    const QTransform t = transform();
    const TextExtent& extent = textExtents_->of(font, text);
    // The text box in logical units: its baseline is at p.y, its top is ascent above it, and it is
    // as wide as the measured text.
    const QRectF box(p.x(), p.y() - extent.ascent, extent.width, extent.ascent + extent.descent);
    const QRectF deviceBox = t.mapRect(box);
    if (clippedRect(deviceBox, area_).isNull())
        return;  // nowhere near the picture
    // The GDI font is converted again only when the font or the transform changes.
    if (!lastFont_ || lastFont_->font != font || lastFont_->transform != t)
        lastFont_ = {font, t, toGdiFont(font, t, writer_->dpi())};
    gdi_->useFont(lastFont_->converted);
    gdi_->useTextColor(pen.color().rgb());
    const bool opaque = state->backgroundMode() == Qt::OpaqueMode;
    gdi_->useBackground(opaque ? BkOpaque : BkTransparent, state->backgroundBrush().color().rgb());

    // Each character's advance as Qt lays it out, so players place the
    // characters where ours are. Positions are kept within a billion
    // pixels (huge fonts), so each advance fits an int.
    const double scale = std::hypot(t.m11(), t.m12());
    QVector<int> advances;
    advances.reserve(extent.ends.size());
    int previous = 0;
    for (double end : extent.ends) {
        // The rounded cumulative ends are differenced, so rounding never adds up. For example,
        // ends 7.4 and 14.6 give positions 7 and 15 and advances 7 and 8.
        const int at = int(std::lround(std::clamp(end * scale, -1e9, 1e9)));
        advances.push_back(at - previous);
        previous = at;
    }
    // The clip box passed to textOut is the text box cut to the area and widened to whole pixels.
    recorder_->textOut(toDevicePoint(t.map(p), area_), text, advances, outwardRect(clippedRect(deviceBox, area_)));
    paintBackdrop([p, text, font](QPainter& backdrop) {
        backdrop.setFont(font);
        backdrop.drawText(p, text);
    });
}

}  // namespace metafile
