#pragma once
// The drawing objects and values both metafile formats share: pens, brushes,
// fonts and rectangles as the recorders write them, in logical units (one
// logical unit is one device pixel of the picture).
#include <QRgb>
#include <QString>

#include <cstdint>

namespace metafile {

// Left, top, right, bottom; right and bottom are the far edges, as GDI
// rectangles count them.
struct GdiRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const GdiRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

namespace penstyle {
constexpr std::uint32_t Solid = 0;
constexpr std::uint32_t Dash = 1;
constexpr std::uint32_t Dot = 2;
constexpr std::uint32_t DashDot = 3;
constexpr std::uint32_t DashDotDot = 4;
constexpr std::uint32_t Null = 5;
constexpr std::uint32_t StyleMask = 0x000F;
constexpr std::uint32_t EndCapRound = 0x0000;
constexpr std::uint32_t EndCapSquare = 0x0100;
constexpr std::uint32_t EndCapFlat = 0x0200;
constexpr std::uint32_t JoinRound = 0x0000;
constexpr std::uint32_t JoinBevel = 0x1000;
constexpr std::uint32_t JoinMiter = 0x2000;
}  // namespace penstyle

namespace brushstyle {
constexpr std::uint32_t Solid = 0;
constexpr std::uint32_t Null = 1;
constexpr std::uint32_t Hatched = 2;
}  // namespace brushstyle

// Stock objects of enhanced metafiles: selected by these values, never
// created or deleted. Standard metafiles have none.
namespace stock {
constexpr std::uint32_t WhiteBrush = 0x80000000;
constexpr std::uint32_t NullBrush = 0x80000005;
constexpr std::uint32_t BlackPen = 0x80000007;
constexpr std::uint32_t SystemFont = 0x8000000D;
}  // namespace stock

namespace hatch {
constexpr std::uint32_t Horizontal = 0;
constexpr std::uint32_t Vertical = 1;
constexpr std::uint32_t FDiagonal = 2;
constexpr std::uint32_t BDiagonal = 3;
constexpr std::uint32_t Cross = 4;
constexpr std::uint32_t DiagCross = 5;
}  // namespace hatch

// Background modes, text alignment and polygon fill modes.
constexpr int BkTransparent = 1;
constexpr int BkOpaque = 2;
constexpr int TextAlignBaselineLeft = 24;  // TA_BASELINE | TA_LEFT | TA_NOUPDATECP
constexpr int FillAlternate = 1;
constexpr int FillWinding = 2;

struct GdiPen {
    std::uint32_t style = penstyle::Solid;  // line style with cap and join bits
    int width = 0;                           // 0: one pixel whatever the scale
    QRgb color = 0;                          // alpha ignored
    bool operator==(const GdiPen& o) const
    {
        return style == o.style && width == o.width && qRgb(qRed(color), qGreen(color), qBlue(color)) ==
                                                           qRgb(qRed(o.color), qGreen(o.color), qBlue(o.color));
    }
    bool operator!=(const GdiPen& o) const { return !(*this == o); }
};

struct GdiBrush {
    std::uint32_t style = brushstyle::Null;
    QRgb color = 0;
    std::uint32_t hatch = 0;
    bool operator==(const GdiBrush& o) const
    {
        return style == o.style && qRgb(qRed(color), qGreen(color), qBlue(color)) ==
                                       qRgb(qRed(o.color), qGreen(o.color), qBlue(o.color)) &&
               hatch == o.hatch;
    }
    bool operator!=(const GdiBrush& o) const { return !(*this == o); }
};

struct GdiFont {
    int height = 0;      // negative: character height (em size) in logical units
    int escapement = 0;  // tenths of a degree, counter-clockwise from the x axis
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QString faceName;
    bool operator==(const GdiFont& o) const
    {
        return height == o.height && escapement == o.escapement && weight == o.weight && italic == o.italic &&
               underline == o.underline && strikeOut == o.strikeOut && faceName == o.faceName;
    }
    bool operator!=(const GdiFont& o) const { return !(*this == o); }
};

// A COLORREF: red in the lowest byte, then green, then blue.
inline std::uint32_t colorRef(QRgb c)
{
    return std::uint32_t(qRed(c)) | (std::uint32_t(qGreen(c)) << 8) | (std::uint32_t(qBlue(c)) << 16);
}

}  // namespace metafile
