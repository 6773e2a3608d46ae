/*
 * Keeps or paints the steps that make up the backdrop bitmap. paint stores each step together with
 * the settings taken from the engine state. Once the bitmap exists, or MaxKeptSteps steps are
 * stored, it runs the step at once instead. image() creates the white bitmap on first request,
 * starts the painter on it and replays the stored steps in order. run applies only the settings
 * that differ from those last applied, and then calls the step.
 */
#include "chart/metafile/Backdrop.h"

namespace metafile {

Backdrop::Settings Backdrop::settingsOf(const QPaintEngineState& state, const std::optional<QRect>& clip)
{
    return {state.pen(),       state.brush(),     state.brushOrigin(), state.font(),
            state.backgroundBrush(), state.backgroundMode(), state.transform(), state.opacity(),
            state.renderHints(), state.compositionMode(), clip};
}

void Backdrop::paint(const QPaintEngineState& state, const std::optional<QRect>& clip, Step step)
{
    // A long drawing is painted from some point on rather than kept: that
    // costs about what drawing it on screen does, and memory stays bounded.
    if (image_.isNull() && kept_.size() < MaxKeptSteps)
        kept_.push_back({settingsOf(state, clip), std::move(step)});
    else
        run(settingsOf(state, clip), step);
}

const QImage& Backdrop::image()
{
    if (image_.isNull()) {
        image_ = QImage(size_, QImage::Format_RGB32);
        image_.fill(Qt::white);
        painter_.begin(&image_);
        for (const KeptStep& kept : kept_)
            run(kept.settings, kept.step);
        // The stored steps have been drawn, so they are freed here; from now on paint sends every
        // step to run.
        kept_.clear();
    }
    return image_;
}

void Backdrop::run(const Settings& s, const Step& step)
{
    // This makes sure the painter is active. When image() itself calls run, image_ is no longer
    // null, so the call just returns.
    image();
    // clip_ starts empty, so an unclipped first step changes no clip.
    if (s.clip != clip_) {
        // Clips are set in device pixels, before the drawing's transform.
        painter_.resetTransform();
        // The transform was just reset, so every setting, including the transform, must be applied
        // again.
        applied_.reset();
        if (s.clip)
            painter_.setClipRect(*s.clip);
        else
            painter_.setClipping(false);
        clip_ = s.clip;
    }
    // Only what changed: each setting makes the painter redo work.
    const bool fresh = !applied_;
    // Takes a pointer to a Settings member. After a reset, every member counts as changed.
    const auto changed = [&](auto member) { return fresh || (*applied_).*member != s.*member; };
    if (changed(&Settings::transform))
        painter_.setTransform(s.transform);
    if (changed(&Settings::pen))
        painter_.setPen(s.pen);
    if (changed(&Settings::brush))
        painter_.setBrush(s.brush);
    if (changed(&Settings::brushOrigin))
        painter_.setBrushOrigin(s.brushOrigin);
    if (changed(&Settings::font))
        painter_.setFont(s.font);
    if (changed(&Settings::background))
        painter_.setBackground(s.background);
    if (changed(&Settings::backgroundMode))
        painter_.setBackgroundMode(s.backgroundMode);
    if (changed(&Settings::opacity))
        painter_.setOpacity(s.opacity);
    if (changed(&Settings::hints))
        painter_.setRenderHints(s.hints);
    if (changed(&Settings::composition))
        painter_.setCompositionMode(s.composition);
    applied_ = s;
    step(painter_);
}

std::optional<QRgb> Backdrop::uniformColor(const QRect& area)
{
    const QImage& bitmap = image();
    const QRect r = area.intersected(bitmap.rect());
    if (r.isEmpty())
        return std::nullopt;
    // Every pixel is compared with the first. An area wholly outside the bitmap gives nullopt.
    const QRgb first = bitmap.pixel(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            if (line[x] != first)
                return std::nullopt;
        }
    }
    return first;
}

QImage Backdrop::copy(const QRect& area)
{
    // Asking for a copy creates the bitmap and replays the stored steps if it did not exist yet.
    return image().copy(area);
}

}  // namespace metafile
