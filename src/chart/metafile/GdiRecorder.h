#pragma once
// The drawing operations a metafile records, in the terms both formats
// share. MetafilePaintEngine turns Qt's drawing into these calls; EmfRecorder
// and WmfRecorder encode them as records.
#include "chart/metafile/GdiTypes.h"

#include <QByteArray>
#include <QImage>
#include <QPolygon>
#include <QSize>
#include <QVector>

namespace metafile {

class GdiRecorder {
public:
    virtual ~GdiRecorder() = default;

    // Starts a picture of `size` logical units at `dpi` units per inch.
    virtual void begin(const QSize& size, int dpi) = 0;
    // Ends the picture and returns the whole file.
    virtual QByteArray finish() = 0;

    // Object creation returns the object's handle for select and delete.
    virtual int createPen(const GdiPen& pen) = 0;
    virtual int createBrush(const GdiBrush& brush) = 0;
    virtual int createFont(const GdiFont& font) = 0;
    virtual void selectObject(int handle) = 0;
    virtual void deleteObject(int handle) = 0;
    // Whether the format has stock objects (GdiTypes.h `stock`), and the
    // selection of one.
    virtual bool hasStockObjects() const = 0;
    virtual void selectStockObject(std::uint32_t object) = 0;

    virtual void setTextColor(QRgb color) = 0;
    virtual void setBkColor(QRgb color) = 0;
    virtual void setBkMode(int mode) = 0;
    virtual void setTextAlign(int align) = 0;
    virtual void setPolyFillMode(int mode) = 0;

    virtual void saveDC() = 0;
    virtual void restoreDC() = 0;
    virtual void intersectClipRect(const GdiRect& rect) = 0;

    // The most points one line, polygon or set of polygons may have.
    virtual int maxPointsPerRecord() const = 0;
    virtual void polyline(const QPolygon& points) = 0;
    virtual void polygon(const QPolygon& points) = 0;
    virtual void polyPolygon(const QVector<QPolygon>& polygons) = 0;
    virtual void rectangle(const GdiRect& rect) = 0;
    virtual void ellipse(const GdiRect& rect) = 0;
    // Text at `origin` (baseline, left) with the advance of each character;
    // `bounds` encloses the drawn text.
    virtual void textOut(const QPoint& origin, const QString& text, const QVector<int>& advances,
                         const GdiRect& bounds) = 0;
    // A picture stretched into `dest`.
    virtual void stretchDib(const GdiRect& dest, const QImage& image) = 0;
};

}  // namespace metafile
