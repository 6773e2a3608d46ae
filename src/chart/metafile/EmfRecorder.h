#pragma once
// Encodes the drawing as an enhanced metafile: a header record, the drawing
// records and the end record, with the header's totals (bytes, records,
// handles) filled in at the end.
#include "chart/metafile/EncodingRecorder.h"

namespace metafile {

namespace emr {
constexpr std::uint32_t Header = 1;
constexpr std::uint32_t Polygon = 3;
constexpr std::uint32_t Polyline = 4;
constexpr std::uint32_t PolyPolygon = 8;
constexpr std::uint32_t Eof = 14;
constexpr std::uint32_t SetMapMode = 17;
constexpr std::uint32_t SetBkMode = 18;
constexpr std::uint32_t SetPolyFillMode = 19;
constexpr std::uint32_t SetTextAlign = 22;
constexpr std::uint32_t SetTextColor = 24;
constexpr std::uint32_t SetBkColor = 25;
constexpr std::uint32_t IntersectClipRect = 30;
constexpr std::uint32_t SaveDC = 33;
constexpr std::uint32_t RestoreDC = 34;
constexpr std::uint32_t SelectObject = 37;
constexpr std::uint32_t CreatePen = 38;
constexpr std::uint32_t CreateBrushIndirect = 39;
constexpr std::uint32_t DeleteObject = 40;
constexpr std::uint32_t Ellipse = 42;
constexpr std::uint32_t Rectangle = 43;
constexpr std::uint32_t StretchDIBits = 81;
constexpr std::uint32_t ExtCreateFontIndirectW = 82;
constexpr std::uint32_t ExtTextOutW = 84;
}  // namespace emr

constexpr std::uint32_t EmfSignature = 0x464D4520;  // " EMF"
constexpr int EmfHeaderSize = 108;                  // with both header extensions

class EmfRecorder : public EncodingRecorder {
public:
    EmfRecorder() : EncodingRecorder(1) {}  // slot 0 is the metafile itself

    void begin(const QSize& size, int dpi) override;
    QByteArray finish() override;

    int createPen(const GdiPen& pen) override;
    int createBrush(const GdiBrush& brush) override;
    int createFont(const GdiFont& font) override;
    void selectObject(int handle) override;
    void deleteObject(int handle) override;
    bool hasStockObjects() const override { return true; }
    void selectStockObject(std::uint32_t object) override;

    void setTextColor(QRgb color) override;
    void setBkColor(QRgb color) override;
    void setBkMode(int mode) override;
    void setTextAlign(int align) override;
    void setPolyFillMode(int mode) override;

    void saveDC() override;
    void restoreDC() override;
    void intersectClipRect(const GdiRect& rect) override;

    int maxPointsPerRecord() const override { return 1 << 24; }  // counted in 32 bits; kept to records of a sane size
    void polyline(const QPolygon& points) override;
    void polygon(const QPolygon& points) override;
    void polyPolygon(const QVector<QPolygon>& polygons) override;
    void rectangle(const GdiRect& rect) override;
    void ellipse(const GdiRect& rect) override;
    void textOut(const QPoint& origin, const QString& text, const QVector<int>& advances,
                 const GdiRect& bounds) override;
    void stretchDib(const GdiRect& dest, const QImage& image) override;

private:
    // Starts a record; endRecord pads it to 4 bytes and writes its size.
    int startRecord(std::uint32_t type);
    void endRecord(int start);
    void singleValue(std::uint32_t type, std::uint32_t value);
    void rect(const GdiRect& r);
    void pointList(std::uint32_t type, const QPolygon& points);

    int records_ = 0;
};

}  // namespace metafile
