/*
 * Builds the "Method of calculation" dialog: a text box listing the source works and two link
 * labels whose clicks open the second and third work's web address. The labels' signals reach the
 * private handlers through gui::Guarded; entering or leaving either label switches the window's
 * cursor between hand and arrow.
 */
#include "calculator/TfrmAboutCalc.h"

#include <QPlainTextEdit>
#include <QUrl>

#include "calculator/InfoWindowStyle.h"
#include "calculator/LinkLabel.h"
#include "calculator/UrlOpener.h"
#include "gui/HandlerGuard.h"

// Assigned and cleared by ShowInformation in TfrmBrzTon.cpp while the dialog runs.
TfrmAboutCalc* frmAboutCalc = nullptr;

namespace {

// Ten lines: the heading, then three works, each followed by an empty line.
const char* const kWorks[] = {
    "Methods for calculating of particles settling velocity have been taken from works:",
    "",
    "UNESCO (1981): Tenth report of the Joint Panel on Oceanographic Tables and Standards (EOS-80).",
    "UNESCO Technical Papers in Marine Science 36.",
    "",
    "Sharqawy, M.H., Lienhard, J.H., Zubair, S.M. (2010): Thermophysical properties of seawater:",
    "a review of existing correlations and data. Desalination and Water Treatment 16, 354-380.",
    "",
    "Dietrich, W.E. (1982): Settling velocity of natural particles. Water Resources Research 18, 1615-1626.",
    "",
};

// Addresses of the second and third works in kWorks; the first work has no link.
const char* const kSecondWork = "https://doi.org/10.5004/dwt.2010.1079";
const char* const kThirdWork = "https://doi.org/10.1029/WR018i006p01615";

QPlainTextEdit* NewWorksMemo(QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QStringLiteral("Memo1"));
    // The memo fills the top of the 506 by 237 window, leaving the rows below 149 for the two
    // links.
    memo->setGeometry(0, 0, 506, 149);
    memo->setFont(QFont(QStringLiteral("Cambria"), 10));
    QStringList lines;
    for (const char* line : kWorks)
        lines << QString::fromUtf8(line);
    // The last empty line ends the text with a line break.
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    return memo;
}

// Only the top varies: each link sits 16 pixels from the left, and adjustSize fits its width to
// the caption.
calculator::LinkLabel* NewLink(const QString& name, const QString& caption, int top, QWidget* parent)
{
    auto* link = new calculator::LinkLabel(caption, parent);
    link->setObjectName(name);
    link->move(16, top);
    link->adjustSize();
    return link;
}

}  // namespace

TfrmAboutCalc::TfrmAboutCalc(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAboutCalc"));
    calculator::SetUpInfoWindow(*this, QStringLiteral("Method of calculation"), QSize(506, 237));
    Memo1 = NewWorksMemo(this);
    Label1 = NewLink(QStringLiteral("Label1"), QStringLiteral("See 2"), 164, this);
    Label2 = NewLink(QStringLiteral("Label2"), QStringLiteral("See 3"), 190, this);

    connect(Label1, &calculator::LinkLabel::clicked, this, gui::Guarded([this] { Label1Click(); }));
    connect(Label2, &calculator::LinkLabel::clicked, this, gui::Guarded([this] { Label2Click(); }));
    for (calculator::LinkLabel* link : {Label1, Label2}) {
        connect(link, &calculator::LinkLabel::mouseEntered, this, gui::Guarded([this] { LabelMouseEnter(); }));
        connect(link, &calculator::LinkLabel::mouseLeft, this, gui::Guarded([this] { LabelMouseLeave(); }));
    }
}

// Each link opens a fixed address; the caption the label shows plays no part.
void TfrmAboutCalc::Label1Click() { calculator::OpenUrl(QUrl(QString::fromLatin1(kSecondWork))); }

void TfrmAboutCalc::Label2Click() { calculator::OpenUrl(QUrl(QString::fromLatin1(kThirdWork))); }

void TfrmAboutCalc::LabelMouseEnter() { setCursor(Qt::PointingHandCursor); }

void TfrmAboutCalc::LabelMouseLeave() { setCursor(Qt::ArrowCursor); }
