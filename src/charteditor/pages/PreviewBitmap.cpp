/*
 * Converts a drawn bitmap to the look of a chosen pixel format. ToPixelFormat switches on the
 * format number. The 4- and 8-bit formats go through Indexed with a fixed palette of 16 or 256
 * entries, and the other formats use Qt's own format conversion. Each function returns a new
 * QImage and leaves its input as it was.
 */
#include "charteditor/pages/PreviewBitmap.h"

#include <QVector>

#include "chart/ChartEnums.h"

namespace charteditor {
namespace {

// The sixteen colours of a 4-bit bitmap's usual palette.
QVector<QRgb> SixteenColors()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
            qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// The colours of a 256-colour palette: a 6 x 6 x 6 colour cube and a ramp
// of greys.
QVector<QRgb> TwoHundredFiftySixColors()
{
    // r * 51 runs 0, 51, ... 255, so the cube holds 6 x 6 x 6 = 216 colours.
    QVector<QRgb> colors;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                colors.push_back(qRgb(r * 51, g * 51, b * 51));
    // The grey ramp fills the 40 remaining slots. i runs from 0 to 39, giving grey levels 8, 14,
    // ... up to 8 + 39 * 6 = 242.
    for (int i = 0; colors.size() < 256; ++i)
        colors.push_back(qRgb(8 + i * 6, 8 + i * 6, 8 + i * 6));
    return colors;
}

QImage Indexed(const QImage& bitmap, const QVector<QRgb>& palette)
{
    // Converting to RGB32 first gives the indexed conversion the same source format whatever the
    // input was. ThresholdDither maps each pixel to a palette colour without spreading the error
    // to its neighbours.
    return bitmap.convertToFormat(QImage::Format_RGB32)
        .convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace

QImage MonochromeBitmap(const QImage& bitmap)
{
    // MonoOnly forces a pure black-and-white result even when the input is in colour.
    return bitmap.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
}

QImage ToPixelFormat(const QImage& bitmap, int format)
{
    using namespace chart;
    switch (format) {
    case pf1bit:
        return MonochromeBitmap(bitmap);
    case pf4bit:
        return Indexed(bitmap, SixteenColors());
    case pf8bit:
        return Indexed(bitmap, TwoHundredFiftySixColors());
    case pf15bit:
        return bitmap.convertToFormat(QImage::Format_RGB555);
    case pf16bit:
        return bitmap.convertToFormat(QImage::Format_RGB16);
    case pf24bit:
        return bitmap.convertToFormat(QImage::Format_RGB888);
    case pf32bit:
        return bitmap.convertToFormat(QImage::Format_RGB32);
    // Any number not listed, the device format among them, returns the bitmap unchanged.
    default:
        return bitmap;
    }
}

}  // namespace charteditor
