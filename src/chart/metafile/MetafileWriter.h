#pragma once
// Base of the metafile writers: a paint device of a given size in pixels at
// a stated resolution (logical units = device pixels). Paint into it with a
// QPainter; when the painter ends, data() holds the whole file.
#include "chart/metafile/GdiRecorder.h"

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>

#include <memory>

namespace metafile {

class MetafilePaintEngine;

class MetafileWriter : public QPaintDevice {
public:
    ~MetafileWriter() override;
    MetafileWriter(const MetafileWriter&) = delete;
    MetafileWriter& operator=(const MetafileWriter&) = delete;

    QPaintEngine* paintEngine() const override;
    QSize size() const { return size_; }
    int dpi() const { return dpi_; }
    // The file of the last finished painting (empty before).
    QByteArray data() const { return data_; }

    // Translucent parts are written as what they make over the drawing
    // beneath, which the writer keeps as a bitmap while painting (on by
    // default). Off, painting is faster; should a translucent part come
    // after all, backdropMissed() says so and the file must be painted
    // again with it on.
    void setKeepsBackdrop(bool keep) { keepsBackdrop_ = keep; }
    bool backdropMissed() const { return backdropMissed_; }

protected:
    MetafileWriter(const QSize& size, int dpi);
    int metric(PaintDeviceMetric metric) const override;
    virtual std::unique_ptr<GdiRecorder> createRecorder() const = 0;

private:
    friend class MetafilePaintEngine;
    QSize size_;
    int dpi_;
    QByteArray data_;
    bool keepsBackdrop_ = true;
    bool backdropMissed_ = false;
    mutable std::unique_ptr<MetafilePaintEngine> engine_;
};

}  // namespace metafile
