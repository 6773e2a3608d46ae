/*
 * Writes a placeable standard metafile into out_, little-endian and in 16-bit words. begin writes
 * both headers and sets the window to the picture in pixels. Each drawing call then appends a
 * record: startRecord leaves a placeholder for the size, and endRecord pads the record and fills
 * that size in. finish appends the end record and patches the file size, object count and largest
 * record into the metafile header. Fonts are kept by handle so that text in other character sets
 * can be written with a copy of the selected font.
 */
#include "chart/metafile/WmfRecorder.h"

#include "chart/metafile/AnsiText.h"
#include "chart/metafile/CharsetRuns.h"
#include "chart/metafile/DibEncoding.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace metafile {

namespace {

// Values outside the 16-bit range saturate instead of wrapping; for example, 40000 becomes 32767.
int clamp16(int v)
{
    return std::clamp(v, -32768, 32767);
}

// Only codes 0x20–0x7E pass, and toLatin1 keeps each of them as one byte. An empty text also
// passes.
bool isPrintableAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

}  // namespace

void WmfRecorder::begin(const QSize& size, int dpi)
{
    restart(dpi);
    // The per-file state shown here is reset, so a second painting starts without the first one's
    // fonts or record sizes.
    largestRecordWords_ = 0;
    fonts_.clear();
    selectedFont_ = -1;

    // Placeable header: key, handle, bounding box, units per inch, reserved,
    // checksum (patched once the box is written).
    out_.u32(PlaceableKey);
    // Handle 0, a box from (0,0) to the clamped size, and dpi units per inch, so one unit is one
    // device pixel.
    out_.u16(0);
    out_.i16(0);
    out_.i16(0);
    out_.i16(clamp16(size.width()));
    out_.i16(clamp16(size.height()));
    out_.u16(std::uint16_t(dpi));
    out_.u32(0);
    // The XOR of the ten little-endian words written so far: the 20 bytes of key, handle, box,
    // units and reserved field.
    std::uint16_t checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= std::uint16_t(out_.at(2 * i) | (out_.at(2 * i + 1) << 8));
    out_.u16(checksum);

    // Metafile header: in memory, 9 words, version 3; totals patched by finish.
    out_.u16(1);
    out_.u16(WmfHeaderSize / 2);
    out_.u16(0x0300);
    out_.u32(0);
    out_.u16(0);
    out_.u32(0);
    out_.u16(0);

    record16(meta::SetMapMode, {MapModeAnisotropic});
    record16(meta::SetWindowOrg, {0, 0});
    // The extent is written height first, because the format stores record parameters in reverse
    // order.
    record16(meta::SetWindowExt, {clamp16(size.height()), clamp16(size.width())});
}

QByteArray WmfRecorder::finish()
{
    // The end record has no parameters: 3 words.
    endRecord(startRecord(meta::Eof));
    const int header = PlaceableHeaderSize;
    // The file size in words counts from the metafile header onward and leaves out the 22-byte
    // placeable header.
    out_.patchU32(header + 6, std::uint32_t((out_.size() - header) / 2));
    out_.patchU16(header + 10, std::uint16_t(handles_.slotsNeeded()));
    out_.patchU32(header + 12, std::uint32_t(largestRecordWords_));
    return out_.take();
}

// Every record opens with its size in words as 32 bits, then its function word. The returned
// offset is what endRecord patches.
int WmfRecorder::startRecord(std::uint16_t function)
{
    const int start = out_.size();
    out_.u32(0);
    out_.u16(function);
    return start;
}

void WmfRecorder::endRecord(int start)
{
    // The size includes the 6-byte record head. For example, SetBkMode is 6 + 2 bytes, which is 4
    // words.
    out_.padTo(2);
    const int words = (out_.size() - start) / 2;
    out_.patchU32(start, std::uint32_t(words));
    // The largest record so far goes into the header at finish.
    largestRecordWords_ = std::max(largestRecordWords_, words);
}

void WmfRecorder::record16(std::uint16_t function, std::initializer_list<int> params)
{
    const int start = startRecord(function);
    for (int p : params)
        out_.i16(p);
    endRecord(start);
}

int WmfRecorder::createPen(const GdiPen& pen)
{
    const int start = startRecord(meta::CreatePenIndirect);
    out_.u16(std::uint16_t(pen.style));
    out_.i16(clamp16(pen.width));
    // The pen's width is written as a point whose y part is unused, hence 0.
    out_.i16(0);
    out_.u32(colorRef(pen.color));
    endRecord(start);
    return handles_.allocate();
}

int WmfRecorder::createBrush(const GdiBrush& brush)
{
    const int start = startRecord(meta::CreateBrushIndirect);
    out_.u16(std::uint16_t(brush.style));
    out_.u32(colorRef(brush.color));
    out_.u16(std::uint16_t(brush.hatch));
    endRecord(start);
    return handles_.allocate();
}

int WmfRecorder::createFont(const GdiFont& font)
{
    const int handle = writeFont(font, charset::Ansi);
    // Remembered by handle so that textOut can copy the font's attributes for runs in other
    // character sets.
    fonts_[handle] = font;
    return handle;
}

int WmfRecorder::writeFont(const GdiFont& font, std::uint8_t charset)
{
    const int start = startRecord(meta::CreateFontIndirect);
    out_.i16(clamp16(font.height));
    out_.i16(0);
    // Escapement and orientation are both set to the escapement, so the glyphs turn with the
    // baseline.
    out_.i16(font.escapement);
    out_.i16(font.escapement);
    out_.i16(font.weight);
    out_.u8(font.italic ? 1 : 0);
    out_.u8(font.underline ? 1 : 0);
    out_.u8(font.strikeOut ? 1 : 0);
    out_.u8(charset);
    out_.u8(0);
    out_.u8(0);
    out_.u8(4);  // ANTIALIASED_QUALITY
    out_.u8(0);
    // The face name is cut to 31 bytes and padded with zeros to the fixed 32, so it always ends in
    // a NUL. For example, "Arial" becomes 5 bytes and 27 zeros.
    QByteArray face = toWindows1252(font.faceName).left(31);
    face.resize(32, '\0');
    out_.raw(face);
    endRecord(start);
    return handles_.allocate();
}

void WmfRecorder::selectObject(int handle)
{
    record16(meta::SelectObject, {handle});
    // Only a known font handle changes selectedFont_. Selecting a pen or brush leaves it as it
    // was.
    if (fonts_.count(handle))
        selectedFont_ = handle;
}

void WmfRecorder::selectStockObject(std::uint32_t)
{
    // Callers must check hasStockObjects, which is false here, before asking for a stock object.
    throw std::logic_error("metafile: standard metafiles have no stock objects");
}

void WmfRecorder::deleteObject(int handle)
{
    handles_.release(handle);
    record16(meta::DeleteObject, {handle});
    // After deletion the handle is no longer a font. If it was the selected one, textOut falls
    // back to a default font.
    fonts_.erase(handle);
    if (selectedFont_ == handle)
        selectedFont_ = -1;
}

void WmfRecorder::setTextColor(QRgb color)
{
    const int start = startRecord(meta::SetTextColor);
    out_.u32(colorRef(color));
    endRecord(start);
}

void WmfRecorder::setBkColor(QRgb color)
{
    const int start = startRecord(meta::SetBkColor);
    out_.u32(colorRef(color));
    endRecord(start);
}

void WmfRecorder::setBkMode(int mode)
{
    record16(meta::SetBkMode, {mode});
}

void WmfRecorder::setTextAlign(int align)
{
    record16(meta::SetTextAlign, {align});
}

void WmfRecorder::setPolyFillMode(int mode)
{
    record16(meta::SetPolyFillMode, {mode});
}

void WmfRecorder::saveDC()
{
    endRecord(startRecord(meta::SaveDC));
}

void WmfRecorder::restoreDC()
{
    // −1 restores the state saved most recently.
    record16(meta::RestoreDC, {-1});
}

void WmfRecorder::reversedRect(std::uint16_t function, const GdiRect& r)
{
    record16(function, {clamp16(r.bottom), clamp16(r.right), clamp16(r.top), clamp16(r.left)});
}

void WmfRecorder::intersectClipRect(const GdiRect& r)
{
    reversedRect(meta::IntersectClipRect, r);
}

void WmfRecorder::points(const QPolygon& pts)
{
    for (const QPoint& p : pts) {
        // Each coordinate is clamped on its own, so a point far outside the range lands on the
        // edge of the 16-bit plane.
        out_.i16(clamp16(p.x()));
        out_.i16(clamp16(p.y()));
    }
}

void WmfRecorder::pointList(std::uint16_t function, const QPolygon& pts)
{
    const int start = startRecord(function);
    // The count is 16-bit. maxPointsPerRecord limits callers to 32767 points.
    out_.i16(pts.size());
    points(pts);
    endRecord(start);
}

void WmfRecorder::polyline(const QPolygon& pts)
{
    pointList(meta::Polyline, pts);
}

void WmfRecorder::polygon(const QPolygon& pts)
{
    pointList(meta::Polygon, pts);
}

void WmfRecorder::polyPolygon(const QVector<QPolygon>& polygons)
{
    const int start = startRecord(meta::PolyPolygon);
    // The record holds the number of polygons, then each polygon's point count, then all the
    // points in the same order.
    out_.u16(std::uint16_t(polygons.size()));
    for (const QPolygon& p : polygons)
        out_.u16(std::uint16_t(p.size()));
    for (const QPolygon& p : polygons)
        points(p);
    endRecord(start);
}

void WmfRecorder::rectangle(const GdiRect& r)
{
    reversedRect(meta::Rectangle, r);
}

void WmfRecorder::ellipse(const GdiRect& r)
{
    reversedRect(meta::Ellipse, r);
}

// Runs of other character sets are written one after the other along the
// baseline, each with a font of its set that lives for that run only.
void WmfRecorder::textOut(const QPoint& origin, const QString& text, const QVector<int>& advances,
                          const GdiRect&)
{
    // An empty text takes this path too and writes a record with no bytes.
    if (isPrintableAscii(text)) {
        // The common case: one run in the selected font, a byte a character.
        extTextOut(origin, text.toLatin1(), advances);
        return;
    }
    const auto found = fonts_.find(selectedFont_);
    // With no known font selected (−1 or deleted), the runs are written with a default GdiFont.
    const GdiFont font = found != fonts_.end() ? found->second : GdiFont{};
    // Escapement is in tenths of a degree; for example, 900 gives π/2.
    const double angle = font.escapement * M_PI / 1800.0;
    double along = 0;  // from the origin along the baseline
    int unit = 0;      // of the text
    for (const CharsetRun& run : charsetRuns(text)) {
        QVector<int> runAdvances;
        int runWidth = 0;
        // One advance per entry of run.units, each summing the advances of that many UTF-16 units.
        // Missing advances count as 0.
        for (int units : run.units) {
            int advance = 0;
            for (int i = 0; i < units; ++i, ++unit)
                advance += unit < advances.size() ? advances[unit] : 0;
            runAdvances.push_back(advance);
            runWidth += advance;
        }
        // The run starts `along` pixels down the rotated baseline, and y is negated because device
        // y grows downwards. At 90° with along = 50, the offset is (0, −50).
        const QPoint at = origin + QPoint(int(std::lround(along * std::cos(angle))),
                                          int(std::lround(-along * std::sin(angle))));
        if (run.charset == charset::Ansi) {
            extTextOut(at, run.bytes, runAdvances);
        } else {
            GdiFont runFont = font;
            if (run.charset == charset::Symbol)
                runFont.faceName = SymbolFace;
            const int handle = writeFont(runFont, run.charset);
            // The font is selected through record16, not selectObject, so selectedFont_ still
            // names the font to return to afterwards.
            record16(meta::SelectObject, {handle});
            extTextOut(at, run.bytes, runAdvances);
            if (selectedFont_ >= 0)
                record16(meta::SelectObject, {selectedFont_});
            // The run's font is not in fonts_, so deleting it leaves selectedFont_ untouched.
            deleteObject(handle);
        }
        along += runWidth;
    }
}

void WmfRecorder::extTextOut(const QPoint& origin, const QByteArray& bytes, const QVector<int>& advances)
{
    const int start = startRecord(meta::ExtTextOut);
    // The origin is written y before x, in the format's reversed order. The count that follows is
    // in bytes.
    out_.i16(clamp16(origin.y()));
    out_.i16(clamp16(origin.x()));
    out_.i16(bytes.size());
    out_.u16(0);  // options: no clipping or opaque rectangle
    out_.raw(bytes);
    // The advances must start on a word boundary, which an odd number of bytes would break.
    out_.padTo(2);
    for (int i = 0; i < bytes.size(); ++i)
        out_.i16(clamp16(i < advances.size() ? advances[i] : 0));
    endRecord(start);
}

void WmfRecorder::stretchDib(const GdiRect& dest, const QImage& image)
{
    const int start = startRecord(meta::StretchDib);
    out_.u32(0x00CC0020);  // SRCCOPY
    out_.u16(0);           // DIB_RGB_COLORS
    // The source height and width, then the source origin (0,0), then the destination height,
    // width, top and left, all reversed.
    out_.i16(image.height());
    out_.i16(image.width());
    out_.i16(0);
    out_.i16(0);
    out_.i16(clamp16(dest.bottom - dest.top));
    out_.i16(clamp16(dest.right - dest.left));
    out_.i16(clamp16(dest.top));
    out_.i16(clamp16(dest.left));
    out_.raw(dibHeader(image, dpi_));
    out_.raw(dibBits(image));
    endRecord(start);
}

}  // namespace metafile
