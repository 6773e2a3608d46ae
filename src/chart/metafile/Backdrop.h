#pragma once
// What the picture shows so far, painted into a bitmap while the records
// are written. Players carry a metafile's transparency each their own way
// or not at all, so a drawing that lets what lies beneath show through is
// written as what it makes over that: the bitmap says what lies beneath.
#include <QImage>
#include <QPaintEngineState>
#include <QPainter>

#include <optional>

namespace metafile {

class Backdrop {
public:
    // White, as the page a picture is laid on.
    explicit Backdrop(const QSize& size);
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // The painter of the bitmap with the engine's pen, brush, font,
    // transform, opacity and hints, clipped to `clip` (device pixels).
    QPainter& painter(const QPaintEngineState& state, const std::optional<QRect>& clip);

    QRect rect() const { return image_.rect(); }
    // The colour of every pixel of `area` when they are all one colour.
    std::optional<QRgb> uniformColor(const QRect& area) const;
    QImage copy(const QRect& area) const { return image_.copy(area); }

private:
    QImage image_;
    QPainter painter_;
    std::optional<QRect> clip_;
};

}  // namespace metafile
