#include "picture/WmfReader.h"

#include "picture/PictureError.h"
#include "picture/WmfTextAlign.h"

// libwmf's headers declare C functions without extern "C" in places.
extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace picture {

namespace {

// A bitmap larger than this on a side (a print at printer resolution) is
// played at this size and scaled by the painter.
constexpr int kMaxSide = 4096;

// One libwmf session on a copy of the metafile's bytes.
class WmfSession {
public:
    explicit WmfSession(const QByteArray& bytes) : bytes_(bytes)
    {
        wmfAPI_Options options{};
        options.function = wmf_gd_function;
        const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&api_, flags, &options) != wmf_E_None) {
            api_ = nullptr;
            throw PictureError("the metafile reader could not start");
        }
        if (wmf_mem_open(api_, reinterpret_cast<unsigned char*>(bytes_.data()), bytes_.size()) != wmf_E_None)
            throw PictureError("the metafile is damaged");
        opened_ = true;
        if (wmf_scan(api_, 0, &bbox_) != wmf_E_None)
            throw PictureError("the metafile is damaged");
    }
    ~WmfSession()
    {
        if (api_ != nullptr) {
            if (opened_)
                wmf_mem_close(api_);
            wmf_api_destroy(api_);
        }
    }
    WmfSession(const WmfSession&) = delete;
    WmfSession& operator=(const WmfSession&) = delete;

    // The size at 96 pixels per inch.
    QSize DisplaySize()
    {
        unsigned int w = 0;
        unsigned int h = 0;
        if (wmf_display_size(api_, &w, &h, 96, 96) != wmf_E_None || w == 0 || h == 0)
            throw PictureError("the metafile has no valid size");
        return QSize(static_cast<int>(w), static_cast<int>(h));
    }

    QImage Play(QSize size)
    {
        wmf_gd_t* device = WMF_GD_GetData(api_);
        device->type = wmf_gd_image;
        device->bbox = bbox_;
        device->width = static_cast<unsigned int>(size.width());
        device->height = static_cast<unsigned int>(size.height());
        if (wmf_play(api_, 0, &bbox_) != wmf_E_None || device->gd_image == nullptr)
            throw PictureError("the metafile is damaged");
        const int* pixels = wmf_gd_image_pixels(device->gd_image);
        if (pixels == nullptr)
            throw PictureError("the metafile is damaged");
        QImage image(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                // gd keeps 7 bits of transparency above red, green and blue.
                const unsigned int p = static_cast<unsigned int>(pixels[y * size.width() + x]);
                const int alpha = 255 - static_cast<int>((p >> 24) & 0x7F) * 255 / 127;
                line[x] = qRgba((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, alpha);
            }
        }
        return image;
    }

private:
    QByteArray bytes_;
    wmfAPI* api_ = nullptr;
    bool opened_ = false;
    wmfD_Rect bbox_{};
};

}  // namespace

WmfPicture::WmfPicture(QByteArray bytes) : bytes_(RestateTextAlign(bytes))
{
    WmfSession session(bytes_);
    size_ = session.DisplaySize();
    if (size_.width() > 1 << 15 || size_.height() > 1 << 15)
        throw PictureError("the metafile has no valid size");
    // Played once now, so a damaged file is refused when it is loaded.
    cache_ = session.Play(size_);
}

QImage WmfPicture::Render(QSize size) const
{
    size = size.boundedTo(QSize(kMaxSide, kMaxSide)).expandedTo(QSize(1, 1));
    if (cache_.size() != size) {
        WmfSession session(bytes_);
        cache_ = session.Play(size);
    }
    return cache_;
}

void WmfPicture::Draw(QPainter& painter, const QRectF& target) const
{
    // Played at the size the target covers on the device, pixel for pixel.
    const QRectF onDevice = painter.deviceTransform().mapRect(target);
    const QSize pixels(std::max(1, static_cast<int>(std::lround(onDevice.width()))),
                       std::max(1, static_cast<int>(std::lround(onDevice.height()))));
    try {
        painter.drawImage(target, Render(pixels));
    } catch (const PictureError&) {
        // Played without fault when loaded; a later failure draws nothing.
    }
}

PicturePtr ReadMetafile(const QByteArray& bytes)
{
    return std::make_shared<WmfPicture>(bytes);
}

}  // namespace picture
