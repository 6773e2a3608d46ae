/*
 * Builds the fixed-layout "Program" information dialog: two pictures, a large bold version line
 * and two text lines, each a QLabel placed at absolute coordinates inside the window prepared by
 * SetUpInfoWindow.
 */
#include "calculator/TfrmAbout.h"

#include <QLabel>

#include "calculator/Artwork.h"
#include "calculator/InfoWindowStyle.h"
#include "calculator/ProgramInfo.h"

TfrmAbout* frmAbout = nullptr;

namespace {

// Both helpers give the label this window as parent, so Qt deletes it with the window; the
// pointers kept in the fields do not own anything.
QLabel* NewPicture(const QPixmap& picture, const QRect& bounds, QWidget* parent)
{
    auto* image = new QLabel(parent);
    image->setPixmap(picture);
    image->setGeometry(bounds);
    return image;
}

QLabel* NewText(const QString& text, const QRect& bounds, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(bounds);
    return label;
}

}  // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    calculator::SetUpInfoWindow(*this, QStringLiteral("Program"), QSize(532, 318));

    Image1 = NewPicture(calculator::LogoPicture(), QRect(8, 8, 109, 73), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2 = NewPicture(calculator::BannerPicture(), QRect(131, 8, 305, 121), this);
    Image2->setObjectName(QStringLiteral("Image2"));

    lblVersion = NewText(QStringLiteral("Version %1").arg(calculator::kProgramVersion), QRect(24, 148, 300, 32),
                         this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    // A copy of the window's font, so the 16-point bold size changes only the version label.
    QFont large = font();
    large.setPointSize(16);
    large.setBold(true);
    lblVersion->setFont(large);

    lblMaker = NewText(QStringLiteral("2026, the Settling Velocity project"), QRect(24, 200, 480, 16), this);
    lblMaker->setObjectName(QStringLiteral("lblMaker"));
    lblUse = NewText(QStringLiteral("This program may be used and copied freely."),
                     QRect(24, 224, 480, 16), this);
    lblUse->setObjectName(QStringLiteral("lblUse"));
}
