#pragma once
// What the picture shows so far, for a bitmap while the records are written.
// Players carry a metafile's transparency each their own way or not at all,
// so a drawing that lets what lies beneath show through is written as what
// it makes over that: the bitmap says what lies beneath. Most pictures have
// nothing translucent, so the drawing is only kept until a translucent part
// first asks for the bitmap (or the drawing grows long); from then on it is
// painted as it comes.
#include <QImage>
#include <QPaintEngineState>
#include <QPainter>

#include <deque>
#include <functional>
#include <optional>

namespace metafile {

class Backdrop {
public:
    using Step = std::function<void(QPainter&)>;

    // White, as the page a picture is laid on.
    explicit Backdrop(const QSize& size) : size_(size) {}
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Paints `step` with the engine's pen, brush, font, transform, opacity
    // and hints, clipped to `clip` (device pixels). The step must own what
    // it draws: it may run later.
    void paint(const QPaintEngineState& state, const std::optional<QRect>& clip, Step step);

    QRect rect() const { return QRect(QPoint(0, 0), size_); }
    // The colour of every pixel of `area` when they are all one colour.
    std::optional<QRgb> uniformColor(const QRect& area);
    QImage copy(const QRect& area);

private:
    struct Settings {
        QPen pen;
        QBrush brush;
        QPointF brushOrigin;
        QFont font;
        QBrush background;
        Qt::BGMode backgroundMode;
        QTransform transform;
        qreal opacity;
        QPainter::RenderHints hints;
        QPainter::CompositionMode composition;
        std::optional<QRect> clip;
    };
    struct KeptStep {
        Settings settings;
        Step step;
    };
    static constexpr std::size_t MaxKeptSteps = 2000;
    static Settings settingsOf(const QPaintEngineState& state, const std::optional<QRect>& clip);
    const QImage& image();
    void run(const Settings& settings, const Step& step);

    QSize size_;
    QImage image_;  // null until asked for
    QPainter painter_;
    std::optional<QRect> clip_;
    std::optional<Settings> applied_;  // the settings the painter has now
    std::deque<KeptStep> kept_;  // a deque: growing it never copies the steps
};

}  // namespace metafile
