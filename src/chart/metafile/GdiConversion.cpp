/*
 * Turns Qt pens, brushes and fonts into the GDI object descriptions the recorders write. Pen
 * widths and font heights are scaled by the painter's transform and clamped so they fit an int.
 * Styles without a GDI match fall back: custom dashes become dashes, other caps round, other joins
 * miter, non-hatch patterns solid and textures their average colour. Small helpers derive the text
 * escapement and test for gradient brushes and axis-aligned transforms.
 */
#include "chart/metafile/GdiConversion.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace metafile {

namespace {

// Pen widths and font sizes are kept below this many pixels, so that any
// value, even from an extreme transform, converts to an int.
constexpr double MaxLength = 1e6;

std::uint32_t lineStyle(Qt::PenStyle style)
{
    switch (style) {
    case Qt::NoPen:
        return penstyle::Null;
    case Qt::DashLine:
    case Qt::CustomDashLine:
        return penstyle::Dash;
    case Qt::DotLine:
        return penstyle::Dot;
    case Qt::DashDotLine:
        return penstyle::DashDot;
    case Qt::DashDotDotLine:
        return penstyle::DashDotDot;
    // Solid lines and any other style draw as solid.
    default:
        return penstyle::Solid;
    }
}

std::uint32_t capBits(Qt::PenCapStyle cap)
{
    switch (cap) {
    case Qt::FlatCap:
        return penstyle::EndCapFlat;
    case Qt::SquareCap:
        return penstyle::EndCapSquare;
    default:
        return penstyle::EndCapRound;
    }
}

std::uint32_t joinBits(Qt::PenJoinStyle join)
{
    switch (join) {
    case Qt::BevelJoin:
        return penstyle::JoinBevel;
    case Qt::RoundJoin:
        return penstyle::JoinRound;
    default:
        return penstyle::JoinMiter;
    }
}

bool hatchOf(Qt::BrushStyle style, std::uint32_t& hatchStyle)
{
    switch (style) {
    case Qt::HorPattern:
        hatchStyle = hatch::Horizontal;
        return true;
    case Qt::VerPattern:
        hatchStyle = hatch::Vertical;
        return true;
    case Qt::CrossPattern:
        hatchStyle = hatch::Cross;
        return true;
    case Qt::BDiagPattern:
        hatchStyle = hatch::BDiagonal;
        return true;
    case Qt::FDiagPattern:
        hatchStyle = hatch::FDiagonal;
        return true;
    case Qt::DiagCrossPattern:
        hatchStyle = hatch::DiagCross;
        return true;
    default:
        // Non-hatch styles leave hatchStyle as it was.
        return false;
    }
}

QRgb averageColor(const QImage& texture)
{
    if (texture.isNull())
        return qRgb(0, 0, 0);
    // Smooth scaling down to one pixel blends every pixel into it. RGB32 makes that pixel opaque.
    const QImage one = texture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_RGB32);
    return one.pixel(0, 0);
}

}  // namespace

double lengthScale(const QTransform& t)
{
    // Lengths of the transformed unit x and y vectors; e.g. scale(2, 3) gives (2 + 3) / 2 = 2.5,
    // while a pure rotation gives 1.
    const double sx = std::hypot(t.m11(), t.m12());
    const double sy = std::hypot(t.m21(), t.m22());
    return (sx + sy) / 2;
}

GdiPen toGdiPen(const QPen& pen, const QTransform& transform)
{
    GdiPen out;
    // A pen that would draw nothing becomes the null style, with no width or colour.
    if (pen.style() == Qt::NoPen || pen.brush().style() == Qt::NoBrush || pen.color().alpha() == 0) {
        out.style = penstyle::Null;
        return out;
    }
    // Cosmetic widths are already in device pixels and are not transformed. A zero width rises to
    // 1 through the clamp; e.g. 0.5 at scale 2 gives 1.
    const double width = pen.isCosmetic() ? pen.widthF() : pen.widthF() * lengthScale(transform);
    out.width = int(std::lround(std::clamp(width, 1.0, MaxLength)));
    // A one-pixel pen is a cosmetic pen, which has no caps or joins; with
    // those bits some players take it for a geometric pen and lose lines.
    out.style = lineStyle(pen.style());
    if (out.width > 1)
        out.style |= capBits(pen.capStyle()) | joinBits(pen.joinStyle());
    // rgb() drops the alpha, so a partly transparent pen is written fully opaque.
    out.color = pen.color().rgb();
    return out;
}

GdiBrush toGdiBrush(const QBrush& brush)
{
    GdiBrush out;
    const Qt::BrushStyle style = brush.style();
    // A transparent colour hides every style except a texture, whose colour comes from its image
    // instead.
    if (style == Qt::NoBrush || (style != Qt::TexturePattern && brush.color().alpha() == 0))
        return out;
    out.color = brush.color().rgb();
    if (hatchOf(style, out.hatch)) {
        out.style = brushstyle::Hatched;
        return out;
    }
    out.style = brushstyle::Solid;
    if (style == Qt::TexturePattern)
        out.color = averageColor(brush.textureImage());
    return out;
}

GdiFont toGdiFont(const QFont& font, const QTransform& transform, int dpi)
{
    GdiFont out;
    // Point sizes convert at the given dpi; e.g. 12 pt at 96 dpi is 16 pixels.
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpi / 72.0;
    // Scaled by the length of the transformed y axis only. The negative sign asks for a character
    // height rather than a cell height; e.g. 16 px at a y scale of 1.5 gives -24.
    out.height = -int(std::lround(std::clamp(pixels * std::hypot(transform.m21(), transform.m22()), 1.0, MaxLength)));
    out.escapement = escapementOf(transform);
    out.weight = font.weight();
    out.italic = font.italic();
    out.underline = font.underline();
    out.strikeOut = font.strikeOut();
    out.faceName = font.family();
    return out;
}

int escapementOf(const QTransform& t)
{
    // Qt's y axis points down, so m12 is negated to count angles counter-clockwise; e.g.
    // rotate(90) has m11 = 0 and m12 = 1, giving -90 degrees, which becomes 2700.
    const double degrees = std::atan2(-t.m12(), t.m11()) * 180.0 / M_PI;
    int tenths = int(std::lround(degrees * 10));
    // Maps rounding up to 3600 back to 0 and negative angles into 0..3599.
    tenths %= 3600;
    if (tenths < 0)
        tenths += 3600;
    return tenths;
}

bool isGradient(const QBrush& brush)
{
    return brush.gradient() != nullptr && brush.style() != Qt::NoBrush;
}

bool isAxisAligned(const QTransform& transform)
{
    // Relies on the enum order: no transform, translation and scaling come before rotation, shear
    // and projection.
    return transform.type() <= QTransform::TxScale;
}

}  // namespace metafile
