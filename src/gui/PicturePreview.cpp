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
    QImage image;
    try {
        // The same reader the chart uses, so metafiles show too.
        image = picture::LoadPictureFromFile(fileName)->ToImage();
    } catch (const std::exception&) {
    }
    if (image.isNull()) {
        preview->setPixmap(QPixmap());
        preview->setText(QStringLiteral("(None)"));
        return;
    }
    const QSize side(kPreviewSide, kPreviewSide);
    const QImage shown = image.width() > side.width() || image.height() > side.height()
                             ? image.scaled(side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : image;
    preview->setPixmap(QPixmap::fromImage(shown));
    preview->setToolTip(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height()));
}

}  // namespace

void AddPicturePreview(QFileDialog& dialog)
{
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
