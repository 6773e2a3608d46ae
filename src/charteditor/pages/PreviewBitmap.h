#pragma once
// The export page's preview bitmap: a bitmap of the chart turned black and
// white, or converted to one of the bitmap pixel formats, so the preview
// shows what a bitmap of that kind looks like.
#include <QImage>

namespace charteditor {

// Every pixel black or white, by its lightness.
QImage MonochromeBitmap(const QImage& bitmap);

// The bitmap in the pixel format with that number (chart::TPixelFormat): the device's format
// keeps it as drawn; 1 bit is black and white; 4 and 8 bits use a palette
// of 16 and 256 colours; 15 and 16 bits keep 5 (green 5 or 6) bits of each
// colour; 24 and 32 bits keep every colour.
QImage ToPixelFormat(const QImage& bitmap, int format);

}  // namespace charteditor
