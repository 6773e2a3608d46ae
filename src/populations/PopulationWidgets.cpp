#include "populations/PopulationWidgets.h"

#include <QDialog>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QVBoxLayout>

#include <utility>

#include "gui/LabeledEdit.h"
#include "gui/ListClick.h"
#include "gui/NumbersOnly.h"
#include "gui/WindowFont.h"
#include "populations/HeaderControl.h"
#include "populations/ParticleList.h"

namespace populations {

namespace {

// The header gives a column 8 pixels per character of its name, at least
// 50, while the list's fields are 12 and then 19 characters wide. A pitch of
// 4.7 pixels puts every value of up to 11 characters under the section of
// its name, for each window's names, and the longest line fits the box.
QFont ListFont()
{
    const qreal pitch = 4.7;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(8);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setLetterSpacing(QFont::AbsoluteSpacing, pitch - QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')));
    return font;
}

}  // namespace

void UseWindowFont(QWidget* window)
{
    gui::UseWindowFont(window);
}

QWidget* MakeWindowClient(QDialog* window, const QSize& clientSize)
{
    window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    UseWindowFont(window);
    auto* client = new QWidget(window);
    client->setFixedSize(clientSize);
    return client;
}

void PlaceMenuAndClient(QDialog* window, QMenuBar* menu, QWidget* client)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu);
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

namespace {

// A group box whose title alone is bold: the controls inside keep the
// window's font. (A style sheet on the box would make Qt give its children
// the application's font instead of the window's.)
class BoldTitleGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        option.fontMetrics = QFontMetrics(bold);
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
    }
};

}  // namespace

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& title, const QRect& geometry, bool bold)
{
    auto* box = bold ? new BoldTitleGroupBox(title, parent) : new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

QListWidget* MakeDistributionList(QWidget* parent, const QStringList& items, const QRect& geometry)
{
    auto* list = new QListWidget(parent);
    list->setObjectName("SelectDistribution");
    list->addItems(items);
    ClearDistributionChoice(list);
    list->setGeometry(geometry);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, QColor(255, 251, 240));
    list->setPalette(palette);
    return list;
}

void ClearDistributionChoice(QListWidget* list)
{
    const QSignalBlocker blocker(list);
    // Set through the view, the empty current entry counts as set on purpose:
    // a list without a current entry otherwise makes its first entry current
    // when it takes the focus, which would choose Uniform unasked.
    list->setCurrentIndex(QModelIndex());
}

gui::LabeledEdit* MakeLabeledEdit(QWidget* parent, const char* name, const QRect& geometry, const QString& caption)
{
    auto* edit = new gui::LabeledEdit(parent);
    edit->setObjectName(name);
    edit->SetLabelPosition(gui::LabelPosition::Left);
    edit->setGeometry(geometry);
    edit->EditLabel()->SetCaption(caption);
    return edit;
}

gui::LabeledEdit* MakeCountEdit(QWidget* parent, const char* name, const QRect& geometry, bool boldCaption)
{
    gui::LabeledEdit* edit = MakeLabeledEdit(parent, name, geometry, "Particles count:");
    QFont font = edit->EditLabel()->font();
    font.setBold(boldCaption);
    edit->EditLabel()->setFont(font);
    edit->EditLabel()->SetCaption("Particles count:");
    gui::SetNumbersOnly(edit);
    return edit;
}

ParticleList* MakeParticleMemo(QWidget* parent)
{
    auto* memo = new ParticleList(parent);
    memo->setObjectName("Memo1");
    memo->SetTextFont(ListFont());
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

void PlaceListInGroupBox(QGroupBox* box, HeaderControl* header, ParticleList* memo)
{
    // Section widths follow the font's point size: keep the window's 8 points
    // whatever font the style gives headers.
    header->setFont(gui::WindowFont());
    header->setFixedHeight(header->fontMetrics().height() + 8);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(memo, 1);
}

void OnDistributionChoice(QListWidget* list, std::function<void()> handler)
{
    gui::OnListClick(list, std::move(handler));
}

}  // namespace populations
