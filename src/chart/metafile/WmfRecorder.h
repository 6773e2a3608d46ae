/*
 * meta lists the function word each record carries after its size. WmfRecorder implements the
 * recorder interface over EncodingRecorder's output, writing each call as records of that
 * function. Besides the output it keeps the size of the largest record for the header, and the
 * live fonts by handle together with the selected one, which textOut copies for runs in other
 * character sets. There are no stock objects: hasStockObjects is false and selectStockObject
 * throws, so callers create every pen, brush and font themselves.
 */
#pragma once
// Encodes the drawing as a standard metafile with the placeable header that
// gives its size: placeable header, metafile header, window origin and
// extent, the drawing records and the end record. Coordinates are 16-bit.
#include "chart/metafile/EncodingRecorder.h"

#include <map>

namespace metafile {

namespace meta {
// Function words of the records written, one per record kind.
constexpr std::uint16_t Eof = 0x0000;
constexpr std::uint16_t SaveDC = 0x001E;
constexpr std::uint16_t SetBkMode = 0x0102;
constexpr std::uint16_t SetMapMode = 0x0103;
constexpr std::uint16_t SetPolyFillMode = 0x0106;
constexpr std::uint16_t RestoreDC = 0x0127;
constexpr std::uint16_t SelectObject = 0x012D;
constexpr std::uint16_t SetTextAlign = 0x012E;
constexpr std::uint16_t DeleteObject = 0x01F0;
constexpr std::uint16_t SetBkColor = 0x0201;
constexpr std::uint16_t SetTextColor = 0x0209;
constexpr std::uint16_t SetWindowOrg = 0x020B;
constexpr std::uint16_t SetWindowExt = 0x020C;
constexpr std::uint16_t CreatePenIndirect = 0x02FA;
constexpr std::uint16_t CreateFontIndirect = 0x02FB;
constexpr std::uint16_t CreateBrushIndirect = 0x02FC;
constexpr std::uint16_t Polygon = 0x0324;
constexpr std::uint16_t Polyline = 0x0325;
constexpr std::uint16_t IntersectClipRect = 0x0416;
constexpr std::uint16_t Ellipse = 0x0418;
constexpr std::uint16_t Rectangle = 0x041B;
constexpr std::uint16_t PolyPolygon = 0x0538;
constexpr std::uint16_t ExtTextOut = 0x0A32;
constexpr std::uint16_t StretchDib = 0x0F43;
}  // namespace meta

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
// 22 bytes: key 4, handle 2, box 8, units per inch 2, reserved 4, checksum 2.
constexpr int PlaceableHeaderSize = 22;
// 18 bytes, which is the 9 words recorded in the header's size field.
constexpr int WmfHeaderSize = 18;
// Anisotropic mapping lets the window extent alone set the units, which begin makes pixels.
constexpr int MapModeAnisotropic = 8;

class WmfRecorder : public EncodingRecorder {
public:
    WmfRecorder() : EncodingRecorder(0) {}

    void begin(const QSize& size, int dpi) override;
    QByteArray finish() override;

    int createPen(const GdiPen& pen) override;
    int createBrush(const GdiBrush& brush) override;
    int createFont(const GdiFont& font) override;
    void selectObject(int handle) override;
    void deleteObject(int handle) override;
    bool hasStockObjects() const override { return false; }
    void selectStockObject(std::uint32_t object) override;

    void setTextColor(QRgb color) override;
    void setBkColor(QRgb color) override;
    void setBkMode(int mode) override;
    void setTextAlign(int align) override;
    void setPolyFillMode(int mode) override;

    void saveDC() override;
    void restoreDC() override;
    void intersectClipRect(const GdiRect& rect) override;

    // The largest count that the signed 16-bit field written by pointList can hold.
    int maxPointsPerRecord() const override { return 32767; }  // counted in 16 bits
    void polyline(const QPolygon& points) override;
    void polygon(const QPolygon& points) override;
    void polyPolygon(const QVector<QPolygon>& polygons) override;
    void rectangle(const GdiRect& rect) override;
    void ellipse(const GdiRect& rect) override;
    void textOut(const QPoint& origin, const QString& text, const QVector<int>& advances,
                 const GdiRect& bounds) override;
    void stretchDib(const GdiRect& dest, const QImage& image) override;

private:
    int writeFont(const GdiFont& font, std::uint8_t charset);
    // One run of 8-bit text at `origin` with the advance of each byte.
    void extTextOut(const QPoint& origin, const QByteArray& bytes, const QVector<int>& advances);
    int startRecord(std::uint16_t function);
    void endRecord(int start);
    void record16(std::uint16_t function, std::initializer_list<int> params);
    void pointList(std::uint16_t function, const QPolygon& points);
    void points(const QPolygon& points);
    // Parameters in the format's reversed order: bottom, right, top, left.
    void reversedRect(std::uint16_t function, const GdiRect& r);

    // Measured in 16-bit words, as the header's largest-record field wants.
    int largestRecordWords_ = 0;
    std::map<int, GdiFont> fonts_;  // live fonts by handle
    // −1 while no font known to fonts_ is selected.
    int selectedFont_ = -1;
};

}  // namespace metafile
