/*
 * Writes enhanced metafile records into the shared byte buffer. begin writes the header record
 * with zero placeholders for the totals. Each drawing call appends one record framed by
 * startRecord and endRecord, which counts it and writes its padded size. finish appends the end
 * record and patches the file size, record count and handle count into the header at fixed
 * offsets. Objects take a slot from the handle table when created and give it back when deleted.
 * begin has to run before any other call.
 */
#include "chart/metafile/EmfRecorder.h"

#include "chart/metafile/DibEncoding.h"

#include <algorithm>
#include <cmath>

namespace metafile {

namespace {

// The reference device the header names: 1920 x 1440 pixels, which at
// 96 pixels per inch are exactly 508 x 381 mm.
constexpr int ReferencePixelsX = 1920;
constexpr int ReferencePixelsY = 1440;

int hundredthsOfMm(int pixels, int dpi)
{
    // 2540 hundredths of a millimetre per inch; e.g. 800 pixels at 96 dpi give 800 * 2540 / 96 =
    // 21166.7, rounded to 21167.
    return int(std::lround(pixels * 2540.0 / dpi));
}

GdiRect boundsOf(const QPolygon& points)
{
    const QRect r = points.boundingRect();
    // QRect's right and bottom are inclusive, matching the inclusive bounds the records carry.
    return {r.left(), r.top(), r.right(), r.bottom()};
}

}  // namespace

void EmfRecorder::begin(const QSize& size, int dpi)
{
    // Clears the buffer and the handle table, so the totals finish patches count only this
    // picture.
    restart(dpi);
    records_ = 0;

    const int start = startRecord(emr::Header);
    rect({0, 0, size.width() - 1, size.height() - 1});  // bounds, inclusive, in pixels
    // e.g. 800 x 600 at 96 dpi gives a frame of 0..21166 by 0..15874.
    rect({0, 0, hundredthsOfMm(size.width(), dpi) - 1, hundredthsOfMm(size.height(), dpi) - 1});  // frame
    out_.u32(EmfSignature);
    out_.u32(0x00010000);  // version
    // Offsets from the file start: type 0, size 4, bounds 8, frame 24, signature 40, version 44,
    // so this count sits at 48, the record count at 52 and the handle count at 56.
    out_.u32(0);           // bytes, patched by finish
    out_.u32(0);           // records, patched
    out_.u16(0);           // handles, patched
    out_.u16(0);           // reserved
    out_.u32(0);           // description length
    out_.u32(0);           // description offset
    out_.u32(0);           // palette entries
    // e.g. 1920 * 25.4 / 96 = 508 mm, the size the reference device is given at that dpi.
    const int mmX = int(std::lround(ReferencePixelsX * 25.4 / dpi));
    const int mmY = int(std::lround(ReferencePixelsY * 25.4 / dpi));
    out_.i32(ReferencePixelsX);
    out_.i32(ReferencePixelsY);
    out_.i32(mmX);
    out_.i32(mmY);
    out_.u32(0);  // pixel format size
    out_.u32(0);  // pixel format offset
    out_.u32(0);  // no OpenGL records
    // The same size in micrometres, e.g. 1920 * 25400 / 96 = 508000. This field ends at byte 108,
    // the header size with both extensions.
    out_.u32(std::uint32_t(std::lround(ReferencePixelsX * 25400.0 / dpi)));  // micrometres
    out_.u32(std::uint32_t(std::lround(ReferencePixelsY * 25400.0 / dpi)));
    endRecord(start);
}

QByteArray EmfRecorder::finish()
{
    // The end record holds three fields after type and size, 20 bytes in all, which is why the
    // last field repeats 20.
    const int start = startRecord(emr::Eof);
    out_.u32(0);   // palette entries
    out_.u32(16);  // palette offset
    out_.u32(20);  // size of this record, repeated at its end
    endRecord(start);
    // Patched after the end record is closed, so the size covers the whole file and the count
    // includes the header and end records.
    out_.patchU32(48, std::uint32_t(out_.size()));
    out_.patchU32(52, std::uint32_t(records_));
    out_.patchU16(56, std::uint16_t(handles_.slotsNeeded()));
    return out_.take();
}

int EmfRecorder::startRecord(std::uint32_t type)
{
    // The size is written as zero here and filled in by endRecord once the record's length is
    // known.
    const int start = out_.size();
    out_.u32(type);
    out_.u32(0);
    ++records_;
    return start;
}

void EmfRecorder::endRecord(int start)
{
    out_.padTo(4);
    // The size includes the padding, so every record length is a multiple of four.
    out_.patchU32(start + 4, std::uint32_t(out_.size() - start));
}

void EmfRecorder::singleValue(std::uint32_t type, std::uint32_t value)
{
    const int start = startRecord(type);
    out_.u32(value);
    endRecord(start);
}

void EmfRecorder::rect(const GdiRect& r)
{
    out_.i32(r.left);
    out_.i32(r.top);
    out_.i32(r.right);
    out_.i32(r.bottom);
}

int EmfRecorder::createPen(const GdiPen& pen)
{
    const int handle = handles_.allocate();
    const int start = startRecord(emr::CreatePen);
    out_.u32(std::uint32_t(handle));
    out_.u32(pen.style);
    out_.i32(pen.width);
    // The width is stored as a point whose y part is unused, hence the zero.
    out_.i32(0);
    out_.u32(colorRef(pen.color));
    endRecord(start);
    return handle;
}

int EmfRecorder::createBrush(const GdiBrush& brush)
{
    const int handle = handles_.allocate();
    const int start = startRecord(emr::CreateBrushIndirect);
    out_.u32(std::uint32_t(handle));
    out_.u32(brush.style);
    out_.u32(colorRef(brush.color));
    out_.u32(brush.hatch);
    endRecord(start);
    return handle;
}

int EmfRecorder::createFont(const GdiFont& font)
{
    const int handle = handles_.allocate();
    const int start = startRecord(emr::ExtCreateFontIndirectW);
    out_.u32(std::uint32_t(handle));
    out_.i32(font.height);
    out_.i32(0);  // width: the font's own
    out_.i32(font.escapement);
    out_.i32(font.escapement);  // orientation follows the escapement
    out_.i32(font.weight);
    out_.u8(font.italic ? 1 : 0);
    out_.u8(font.underline ? 1 : 0);
    out_.u8(font.strikeOut ? 1 : 0);
    out_.u8(1);  // DEFAULT_CHARSET
    out_.u8(0);  // precisions, quality, pitch and family: defaults
    out_.u8(0);
    out_.u8(4);  // ANTIALIASED_QUALITY
    out_.u8(0);
    // Cut to 31 characters and written as 32 UTF-16 units with zero fill, so a terminating zero
    // always remains; e.g. a five-letter family is followed by 27 zeros.
    const QString face = font.faceName.left(31);
    for (int i = 0; i < 32; ++i)
        out_.u16(i < face.size() ? face.at(i).unicode() : 0);
    endRecord(start);
    return handle;
}

void EmfRecorder::selectObject(int handle)
{
    singleValue(emr::SelectObject, std::uint32_t(handle));
}

void EmfRecorder::selectStockObject(std::uint32_t object)
{
    // A stock object goes in the same select record as our handles; the caller passes the stock
    // object's number in place of a handle.
    singleValue(emr::SelectObject, object);
}

void EmfRecorder::deleteObject(int handle)
{
    // The slot is freed before the record is written, so a later create may reuse this handle
    // number.
    handles_.release(handle);
    singleValue(emr::DeleteObject, std::uint32_t(handle));
}

void EmfRecorder::setTextColor(QRgb color)
{
    singleValue(emr::SetTextColor, colorRef(color));
}

void EmfRecorder::setBkColor(QRgb color)
{
    singleValue(emr::SetBkColor, colorRef(color));
}

void EmfRecorder::setBkMode(int mode)
{
    singleValue(emr::SetBkMode, std::uint32_t(mode));
}

void EmfRecorder::setTextAlign(int align)
{
    singleValue(emr::SetTextAlign, std::uint32_t(align));
}

void EmfRecorder::setPolyFillMode(int mode)
{
    singleValue(emr::SetPolyFillMode, std::uint32_t(mode));
}

void EmfRecorder::saveDC()
{
    endRecord(startRecord(emr::SaveDC));
}

void EmfRecorder::restoreDC()
{
    // -1 restores the most recently saved context.
    singleValue(emr::RestoreDC, std::uint32_t(-1));
}

void EmfRecorder::intersectClipRect(const GdiRect& r)
{
    const int start = startRecord(emr::IntersectClipRect);
    rect(r);
    endRecord(start);
}

void EmfRecorder::pointList(std::uint32_t type, const QPolygon& points)
{
    const int start = startRecord(type);
    // Bounds are the points' bounding box, inclusive.
    rect(boundsOf(points));
    out_.u32(std::uint32_t(points.size()));
    for (const QPoint& p : points) {
        out_.i32(p.x());
        out_.i32(p.y());
    }
    endRecord(start);
}

void EmfRecorder::polyline(const QPolygon& points)
{
    pointList(emr::Polyline, points);
}

void EmfRecorder::polygon(const QPolygon& points)
{
    pointList(emr::Polygon, points);
}

void EmfRecorder::polyPolygon(const QVector<QPolygon>& polygons)
{
    // The record holds the polygon count, the total point count, each polygon's count, then every
    // point in one run, so the points are concatenated first.
    QPolygon all;
    for (const QPolygon& p : polygons)
        all += p;
    const int start = startRecord(emr::PolyPolygon);
    rect(boundsOf(all));
    out_.u32(std::uint32_t(polygons.size()));
    out_.u32(std::uint32_t(all.size()));
    for (const QPolygon& p : polygons)
        out_.u32(std::uint32_t(p.size()));
    for (const QPoint& p : all) {
        out_.i32(p.x());
        out_.i32(p.y());
    }
    endRecord(start);
}

void EmfRecorder::rectangle(const GdiRect& r)
{
    const int start = startRecord(emr::Rectangle);
    rect(r);
    endRecord(start);
}

void EmfRecorder::ellipse(const GdiRect& r)
{
    const int start = startRecord(emr::Ellipse);
    rect(r);
    endRecord(start);
}

void EmfRecorder::textOut(const QPoint& origin, const QString& text, const QVector<int>& advances,
                          const GdiRect& bounds)
{
    const int start = startRecord(emr::ExtTextOutW);
    rect(bounds);
    out_.u32(1);  // GM_COMPATIBLE
    // Hundredths of a millimetre per logical unit; e.g. 2540 / 96 = 26.46 at 96 dpi.
    const float scale = float(2540.0 / dpi_);  // logical unit in 0.01 mm
    out_.f32(scale);
    out_.f32(scale);
    out_.i32(origin.x());
    out_.i32(origin.y());
    out_.u32(std::uint32_t(text.size()));
    // Fixed part of the record: type, size, bounds, mode, two scales, origin, count, string
    // offset, options, rectangle and advance offset end at byte 76, where the string starts.
    const int stringOffset = 76;
    // Two bytes per character rounded up to four; e.g. three characters take 8 bytes, so the
    // advances start at 84.
    const int dxOffset = stringOffset + (text.size() * 2 + 3) / 4 * 4;
    out_.u32(stringOffset);
    out_.u32(0);  // options
    // Options are zero, so the rectangle that follows is written empty.
    rect({0, 0, -1, -1});
    out_.u32(std::uint32_t(dxOffset));
    for (QChar c : text)
        out_.u16(c.unicode());
    out_.padTo(4);
    for (int i = 0; i < text.size(); ++i)
        out_.i32(i < advances.size() ? advances[i] : 0);
    endRecord(start);
}

void EmfRecorder::stretchDib(const GdiRect& dest, const QImage& image)
{
    const QByteArray header = dibHeader(image, dpi_);
    const QByteArray bits = dibBits(image);
    // The fixed fields of this record end at byte 80, where the bitmap header is placed, directly
    // followed by the bits.
    const int fixedSize = 80;
    const int start = startRecord(emr::StretchDIBits);
    // dest is taken as exclusive on its right and bottom, while bounds are inclusive; e.g. dest
    // {10, 10, 110, 60} gives bounds up to 109, 59 and a drawn size of 100 x 50.
    rect({dest.left, dest.top, dest.right - 1, dest.bottom - 1});
    out_.i32(dest.left);
    out_.i32(dest.top);
    out_.i32(0);
    out_.i32(0);
    out_.i32(image.width());
    out_.i32(image.height());
    out_.u32(fixedSize);
    out_.u32(std::uint32_t(header.size()));
    // The bits follow the 40-byte header, at 80 + 40 = 120.
    out_.u32(std::uint32_t(fixedSize + header.size()));
    out_.u32(std::uint32_t(bits.size()));
    out_.u32(0);           // DIB_RGB_COLORS
    out_.u32(0x00CC0020);  // SRCCOPY
    out_.i32(dest.right - dest.left);
    out_.i32(dest.bottom - dest.top);
    out_.raw(header);
    out_.raw(bits);
    endRecord(start);
}

}  // namespace metafile
