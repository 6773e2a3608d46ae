/*
 * Plays a Windows metafile into ARGB pixels through libwmf's gd device. PlayMetafile checks the
 * bytes, restates their text alignment and opens them in an ApiHandle session. It then scans them
 * for their bounding box, works out the played size, plays them into a gd image and repacks its
 * pixels. ApiHandle closes the memory source and destroys the session on every exit, throws
 * included, so each step may simply throw PictureError.
 */
#include "picturereader/Convert.h"

#include "picture/MetafileCheck.h"
#include "picture/PictureError.h"
#include "picturereader/WmfTextAlign.h"

// libwmf's headers declare C functions without extern "C" in places.
extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace picture {

namespace {

// The library's session, released however the session ends (a failed open
// or scan included).
class ApiHandle {
public:
    ApiHandle()
    {
        wmfAPI_Options options{};
        options.function = wmf_gd_function;
        const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&api_, flags, &options) != wmf_E_None) {
            // The library destroys a session it could not create.
            api_ = nullptr;
            throw PictureError("the metafile reader could not start");
        }
    }
    // The memory source is closed only when Open succeeded; the session is destroyed in every
    // case.
    ~ApiHandle()
    {
        if (opened_)
            wmf_mem_close(api_);
        wmf_api_destroy(api_);
    }
    ApiHandle(const ApiHandle&) = delete;
    ApiHandle& operator=(const ApiHandle&) = delete;

    wmfAPI* get() const { return api_; }
    void Open(QByteArray& bytes)
    {
        if (wmf_mem_open(api_, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()) != wmf_E_None)
            throw PictureError("the metafile is damaged");
        opened_ = true;
    }

private:
    wmfAPI* api_ = nullptr;
    bool opened_ = false;
};

QSize DisplaySize(wmfAPI* api)
{
    unsigned int w = 0;
    unsigned int h = 0;
    // The size is asked at 96 dots per inch each way; a zero side or one above 32768 counts as no
    // valid size.
    if (wmf_display_size(api, &w, &h, 96, 96) != wmf_E_None || w == 0 || h == 0 || w > 1 << 15 || h > 1 << 15)
        throw PictureError("the metafile has no valid size");
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

QSize Fitted(QSize own, int maxSide)
{
    // A size that already fits is kept; otherwise it is scaled to fit within maxSide with its
    // proportions kept, e.g. 8000x2000 at 4096 gives 4096x1024. expandedTo keeps each side at
    // least 1 should scaling round one down to 0.
    return own.width() <= maxSide && own.height() <= maxSide ? own : own.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QByteArray Pixels(wmf_gd_t* device, QSize size)
{
    const int* pixels = wmf_gd_image_pixels(device->gd_image);
    if (pixels == nullptr)
        throw PictureError("the metafile is damaged");
    QByteArray out(qsizetype(size.width()) * size.height() * 4, Qt::Uninitialized);
    for (qsizetype i = 0; i < qsizetype(size.width()) * size.height(); ++i) {
        // gd keeps 7 bits of transparency above red, green and blue.
        const auto p = static_cast<quint32>(pixels[i]);
        // gd's alpha runs from 0 (opaque) to 127 (transparent) and is turned into 255 to 0; e.g.
        // 64 gives 255 - 64*255/127 = 255 - 128 = 127.
        const quint32 alpha = 255 - ((p >> 24) & 0x7F) * 255 / 127;
        // Stored little-endian, so each pixel's bytes run blue, green, red, alpha in memory.
        qToLittleEndian<quint32>((alpha << 24) | (p & 0xFFFFFF), out.data() + i * 4);
    }
    return out;
}

}  // namespace

PlayedMetafile PlayMetafile(const QByteArray& wmf, QSize size, int maxSide)
{
    CheckWindowsMetafile(wmf);
    QByteArray bytes = RestateTextAlign(wmf);
    ApiHandle api;
    api.Open(bytes);
    wmfD_Rect bbox{};
    // The scan fills bbox, which both the device and the play below take as the drawing's extent.
    if (wmf_scan(api.get(), 0, &bbox) != wmf_E_None)
        throw PictureError("the metafile is damaged");
    PlayedMetafile played;
    played.ownSize = DisplaySize(api.get());
    // An empty size asks for the fitted own size. A given size is only capped at maxSide a side
    // without keeping proportions, e.g. 5000x300 at 4096 becomes 4096x300.
    played.size = size.isEmpty() ? Fitted(played.ownSize, maxSide) : size.boundedTo(QSize(maxSide, maxSide));

    wmf_gd_t* device = WMF_GD_GetData(api.get());
    device->type = wmf_gd_image;
    device->bbox = bbox;
    device->width = static_cast<unsigned int>(played.size.width());
    device->height = static_cast<unsigned int>(played.size.height());
    if (wmf_play(api.get(), 0, &bbox) != wmf_E_None || device->gd_image == nullptr)
        throw PictureError("the metafile is damaged");
    played.pixels = Pixels(device, played.size);
    return played;
}

}  // namespace picture
