/*
 * Builds the distribution-formula dialog with one hidden picture label per distribution. On each
 * show, the ImageNumber set beforehand picks the label to reveal and the caption to use, and the
 * dialog takes that picture's size before it is centred.
 */
#include "populations/TfrmDistribution.h"

#include <QLabel>
#include <QPixmap>

#include "gui/CentreOnScreen.h"
#include "gui/WindowFont.h"
#include "populations/DistributionPictures.h"

TfrmDistribution* frmDistribution = nullptr;

namespace {

QLabel* HiddenImage(QWidget* parent, const char* name, const QImage& picture)
{
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setPixmap(QPixmap::fromImage(picture));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Every label starts at the window's full 635 by 300; ShowImage later resizes the shown one to
    // its pixmap.
    image->setGeometry(0, 0, 635, 300);
    image->hide();
    return image;
}

}  // namespace

TfrmDistribution::TfrmDistribution(QWidget* parent) : QDialog(parent)
{
    gui::UseWindowFont(this);
    setObjectName("frmDistribution");
    setWindowTitle("Distribution");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(635, 300);
    Image1 = HiddenImage(this, "Image1", populations::UniformPicture());
    Image2 = HiddenImage(this, "Image2", populations::NormalPicture());
    Image3 = HiddenImage(this, "Image3", populations::ExponentialPicture());
    Image4 = HiddenImage(this, "Image4", populations::WeibullPicture());
}

void TfrmDistribution::showEvent(QShowEvent* event)
{
    // FormShow runs before the base show, so the title and size are settled before the window
    // appears and is centred.
    FormShow();
    QDialog::showEvent(event);
    gui::CentreOnScreen(this);
}

void TfrmDistribution::FormShow()
{
    static const char* const kCaptions[] = {"Uniform Distribution", "Normal Distribution", "Exponential Distribution",
                                            "Weibull Distribution"};
    QLabel* const images[] = {Image1, Image2, Image3, Image4};
    // Any number outside 1..4, including the default 0, leaves every picture hidden and keeps the
    // constructor's title and size.
    if (ImageNumber < 1 || ImageNumber > 4)
        return;
    setWindowTitle(kCaptions[ImageNumber - 1]);
    ShowImage(images[ImageNumber - 1]);
}

void TfrmDistribution::ShowImage(QLabel* image)
{
    image->show();
    const QSize size = image->pixmap().size();
    setFixedSize(size);
    image->setGeometry(0, 0, size.width(), size.height());
}
