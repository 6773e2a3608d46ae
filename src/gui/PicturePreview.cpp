/*
 * Adds a preview label to a non-native file dialog's grid and redraws it each time the dialog's
 * current file changes. Each redraw loads the file with the picture loader and fits it into a
 * square of kPreviewSide pixels.
 */
#include "gui/PicturePreview.h"

#include "picture/PictureLoader.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

#include <exception>

namespace gui {
namespace {

constexpr int kPreviewSide = 160;

void ShowPreview(QLabel* preview, const QString& fileName)
{
    picture::PicturePtr pic;
    try {
        // The same reader the chart uses, so metafiles show too.
        pic = picture::LoadPictureFromFile(fileName);
    } catch (const std::exception&) {
    }
    if (pic == nullptr || pic->Size().isEmpty()) {
        preview->setPixmap(QPixmap());
        preview->setText(QStringLiteral("(None)"));
        return;
    }
    // Drawn at the size shown, never at the size the file claims.
    const QSize own = pic->Size();
    const QSize side(kPreviewSide, kPreviewSide);
    // Only pictures larger than the square shrink, keeping their aspect ratio and at least 1x1.
    // For example, 320x80 becomes 160x40, while 100x50 keeps its size.
    const QSize shownSize = own.width() > side.width() || own.height() > side.height()
                                ? own.scaled(side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))
                                : own;
    const auto* bitmap = dynamic_cast<const picture::BitmapPicture*>(pic.get());
    // A bitmap that is being shrunk is resampled smoothly from its image. Other pictures, and
    // bitmaps shown at their own size, render through ToImage.
    const QImage shown = bitmap != nullptr && shownSize != own
                             ? bitmap->Image().scaled(shownSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             : pic->ToImage(shownSize);
    preview->setPixmap(QPixmap::fromImage(shown));
    preview->setToolTip(QStringLiteral("%1 x %2").arg(own.width()).arg(own.height()));
}

}  // namespace

void AddPicturePreview(QFileDialog& dialog)
{
    // The grid layout exists only in Qt's own dialog. When the layout is not a grid, the dialog
    // stays without a preview.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid)
        return;
    auto* preview = new QLabel(QStringLiteral("(None)"), &dialog);
    preview->setObjectName(QStringLiteral("PicturePreview"));
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    preview->setMinimumSize(kPreviewSide, kPreviewSide);
    grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview,
                     [preview](const QString& fileName) { ShowPreview(preview, fileName); });
}

}  // namespace gui
