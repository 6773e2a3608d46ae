#include "charteditor/TfrmUrediGraf.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

#include "chart/Chart.h"
#include "chart/ChartSeries.h"
#include "chart/ChartView.h"
#include "charteditor/EditorIcons.h"
#include "charteditor/OptionLists.h"
#include "charteditor/PageArea.h"
#include "charteditor/pages/AxisPage.h"
#include "charteditor/pages/ExportPage.h"
#include "charteditor/pages/GeneralPage.h"
#include "charteditor/pages/LegendPage.h"
#include "charteditor/pages/PanelPage.h"
#include "charteditor/pages/SeriesPages.h"
#include "charteditor/pages/TitlesPage.h"
#include "charteditor/pages/View3DPage.h"
#include "printlayout/PrintLayout.h"
#include "gui/HandlerGuard.h"
#include "gui/NumericKeyPress.h"
#include "gui/PlaceBeside.h"
#include "gui/ScreenFonts.h"
#include "gui/WindowFont.h"

using charteditor::EditorState;
using charteditor::PageId;

TfrmUrediGraf* frmUrediGraf = nullptr;

namespace {

constexpr int kClientWidth = 659;
constexpr int kClientHeight = 416;
constexpr int kTreeWidth = 153;
constexpr int kDividerWidth = 4;
// Page containers start at x = 159 of the window, below the header line
// (y = 35) for the series pages; they keep these distances to the edges.
constexpr int kPageLeft = 159 - kTreeWidth - kDividerWidth;
constexpr int kSeriesPageTop = 35;
constexpr int kPageRight = 4;
constexpr int kPageBottom = 4;

// The fixed nodes: caption, picture, children.
struct Node {
    const char* caption;
    int picture;
    std::vector<Node> children;
};

const std::vector<Node>& FixedNodes()
{
    static const std::vector<Node> nodes{
        {"Series", 11, {}},
        {"Chart",
         9,
         {{"General", -1, {}},
          {"Axis", 0, {{"Left Axis", 1, {}}, {"Right Axis", 2, {}}, {"Top Axis", 3, {}}, {"Bottom Axis", 4, {}}}},
          {"Titles", 13, {{"Title", -1, {}}, {"SubTitle", -1, {}}, {"SubFoot", -1, {}}, {"Footer", -1, {}}}},
          {"Legend", 10, {}},
          {"Panel", 5, {}},
          {"3D", 8, {}}}},
        {"Export", 12, {}},
        {"Print", 6, {}},
    };
    return nodes;
}

// A node without a picture keeps a blank one of the pictures' size, so
// every row is as tall as a row with a picture and every caption of one
// level starts at one x.
QIcon NoPicture()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

QTreeWidgetItem* MakeNode(const Node& node)
{
    auto* item = new QTreeWidgetItem(QStringList{QString::fromLatin1(node.caption)});
    item->setIcon(0, node.picture >= 0 ? QIcon(charteditor::AxisImage(node.picture)) : NoPicture());
    for (const Node& child : node.children)
        item->addChild(MakeNode(child));
    return item;
}

void PaintWhite(QWidget* widget)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}

// The shown window that draws chart, if any.
const QWidget* WindowShowing(const chart::TChart& chart)
{
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (const chart::ChartView* view : window->findChildren<chart::ChartView*>())
            if (&view->Chart() == &chart)
                return window;
    }
    return nullptr;
}

// The caption of the series at index in the tree.
QString SeriesCaption(const chart::TChartSeries& series, int index)
{
    if (series.Name().isEmpty())
        return QStringLiteral("Series") + QString::number(index + 1);
    return series.Title().isEmpty() ? series.Name() : series.Title();
}

}  // namespace

TfrmUrediGraf::TfrmUrediGraf(chart::TChart& chart) : QDialog(nullptr), chart_(chart)
{
    setObjectName(QStringLiteral("frmUrediGraf"));
    setWindowTitle(QStringLiteral("Editing Graph"));
    // System menu only: no minimise or maximise button; the window resizes.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    gui::UseWindowFont(this);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Close1 = MainMenu1->addAction(QStringLiteral("Close"));
    Close1->setObjectName(QStringLiteral("Close1"));
    connect(Close1, &QAction::triggered, this, gui::Guarded([this] { Close1Click(); }));

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(kDividerWidth);
    Splitter1->setChildrenCollapsible(false);
    CreateTree();
    pageArea_ = new charteditor::PageArea(Splitter1);
    pageArea_->setObjectName(QStringLiteral("PageArea"));
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({kTreeWidth, kClientWidth - kTreeWidth - kDividerWidth});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(Splitter1);

    CreateHeader();
    CreateContainers();
    CreateChartPageTable();

    resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
    move(0, 0);
    frmUrediGraf = this;
}

TfrmUrediGraf::~TfrmUrediGraf()
{
    if (frmUrediGraf == this)
        frmUrediGraf = nullptr;
}

void TfrmUrediGraf::CreateTree()
{
    TreeView1 = new QTreeWidget(Splitter1);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    TreeView1->setIconSize(QSize(16, 16));
    TreeView1->setUniformRowHeights(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Shrinking the window narrows the pages, never the tree, whose deepest
    // captions need its whole width.
    TreeView1->setMinimumWidth(kTreeWidth);
    // The selection stays visible while the tree lacks the focus.
    QPalette palette = TreeView1->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    TreeView1->setPalette(palette);
    for (const Node& node : FixedNodes())
        TreeView1->addTopLevelItem(MakeNode(node));

    // Every press on the tree goes to the node under the mouse, or to none on
    // empty space: the tree's own press signal misses presses on the
    // expand/collapse arrows.
    TreeView1->viewport()->installEventFilter(this);
}

bool TfrmUrediGraf::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TreeView1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        QTreeWidgetItem* node = TreeView1->itemAt(at);
        if (node != nullptr)
            TreeView1->setCurrentItem(node);
        gui::RunGuarded([this, node] { TreeView1MouseDown(node); });
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmUrediGraf::keyPressEvent(QKeyEvent* event)
{
    // Only "Close" and the close box close the editor: Escape, which a plain
    // dialog takes for a rejection, does nothing here.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmUrediGraf::CreateHeader()
{
    Image1 = new QLabel(pageArea_);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(168 - 159 + kPageLeft, 8, 21, 21);
    Image1->setAlignment(Qt::AlignCenter);
    oznSeriesName = new QLabel(pageArea_);
    oznSeriesName->setObjectName(QStringLiteral("oznSeriesName"));
    oznSeriesName->move(195 - 159 + kPageLeft, 8);
    oznSeriesName->setMinimumHeight(21);
    oznSeriesName->hide();
}

void TfrmUrediGraf::CreateContainers()
{
    auto seriesBox = [this](const char* name, const char* title) {
        auto* box = new QGroupBox(QString::fromLatin1(title), pageArea_);
        box->setObjectName(QString::fromLatin1(name));
        PaintWhite(box);
        pageArea_->Anchor(box, QMargins(kPageLeft, kSeriesPageTop, kPageRight, kPageBottom));
        return box;
    };
    auto pageControl = [this](const char* name) {
        auto* tabs = new QTabWidget(pageArea_);
        tabs->setObjectName(QString::fromLatin1(name));
        pageArea_->Anchor(tabs, QMargins(kPageLeft, 0, kPageRight, kPageBottom));
        return tabs;
    };
    auto plainBox = [this](const char* name) {
        auto* box = new QGroupBox(pageArea_);
        box->setObjectName(QString::fromLatin1(name));
        PaintWhite(box);
        pageArea_->Anchor(box, QMargins(kPageLeft, 0, kPageRight, kPageBottom));
        return box;
    };
    LineSerGroupBox = seriesBox("LineSerGroupBox", "Line Series");
    PointSerGroupBox = seriesBox("PointSerGroupBox", "Point Series");
    BarSerGroupBox = seriesBox("BarSerGroupBox", "Bar Series");
    BubbleSerGroupBox = seriesBox("BubbleSerGroupBox", "Bubble Series");
    ArrowSerGroupBox = seriesBox("ArrowSerGroupBox", "Arrow Series");
    PageControlGeneral = pageControl("PageControlGeneral");
    PageControlAxis = pageControl("PageControlAxis");
    PageControlTitles = pageControl("PageControlTitles");
    PageControlLegend = pageControl("PageControlLegend");
    PageControlPanel = pageControl("PageControlPanel");
    PageControl3D = plainBox("PageControl3D");
    PageControlExport = plainBox("PageControlExport");
    PageControlPrint = plainBox("PageControlPrint");
    for (QWidget* page : PageContainers())
        page->hide();

    const gui::KeyPressHandler keys = [this](QObject* sender, QChar& key) { txtKeyPress(sender, key); };
    seriesPages_ = std::make_unique<charteditor::SeriesPages>(
        chart_,
        charteditor::SeriesContainers{LineSerGroupBox, PointSerGroupBox, BarSerGroupBox, BubbleSerGroupBox,
                                      ArrowSerGroupBox},
        keys);
    generalPage_ = std::make_unique<charteditor::GeneralPage>(PageControlGeneral, chart_, keys);
    axisPage_ = std::make_unique<charteditor::AxisPage>(PageControlAxis, chart_, keys);
    titlesPage_ = std::make_unique<charteditor::TitlesPage>(PageControlTitles, chart_, keys);
    legendPage_ = std::make_unique<charteditor::LegendPage>(PageControlLegend, chart_, keys);
    panelPage_ = std::make_unique<charteditor::PanelPage>(PageControlPanel, chart_, keys);
    page3D_ = std::make_unique<charteditor::View3DPage>(PageControl3D, chart_);
    exportPage_ = std::make_unique<charteditor::ExportPage>(PageControlExport, chart_, keys);
    CreatePrintPage(keys);
}

void TfrmUrediGraf::CreatePrintPage(const gui::KeyPressHandler& keys)
{
    PrintLayoutSetup setup;
    setup.setupCaption = QStringLiteral("Setup...");
    setup.printCaption = QStringLiteral("Print");
    setup.keys = keys;
    // The page's preview follows the orientation, "Proportional" and the
    // printer list only once the page has been loaded.
    setup.refreshAllowed = [] { return EditorState().PageLoaded[PageId::Print]; };
    setup.refreshOnPrinterSelect = true;
    printPage_ = std::make_unique<PrintLayout>(EditorState().PrintDrag, std::move(setup));
    printPage_->Chart = &chart_;
    printPage_->CreatePrintControls(PageControlPrint);
}

void TfrmUrediGraf::CreateChartPageTable()
{
    // Each chart page's loader comes with the page itself.
    chartPages_ = {
        {"General", PageControlGeneral, [this] { LoadGeneralPage(); }, PageId::General},
        {"Left Axis", PageControlAxis, [this] { LoadAxisPage(chart_.LeftAxis); }, PageId::LeftAxis},
        {"Right Axis", PageControlAxis, [this] { LoadAxisPage(chart_.RightAxis); }, PageId::RightAxis},
        {"Top Axis", PageControlAxis, [this] { LoadAxisPage(chart_.TopAxis); }, PageId::TopAxis},
        {"Bottom Axis", PageControlAxis, [this] { LoadAxisPage(chart_.BottomAxis); }, PageId::BottomAxis},
        {"Title", PageControlTitles, [this] { LoadTitlePage(chart_.Title); }, PageId::Title},
        {"SubTitle", PageControlTitles, [this] { LoadTitlePage(chart_.SubTitle); }, PageId::SubTitle},
        {"SubFoot", PageControlTitles, [this] { LoadTitlePage(chart_.SubFoot); }, PageId::SubFoot},
        {"Footer", PageControlTitles, [this] { LoadTitlePage(chart_.Foot); }, PageId::Footer},
        {"Legend", PageControlLegend, [this] { LoadLegendPage(); }, PageId::Legend},
        {"Panel", PageControlPanel, [this] { LoadPanelPage(); }, PageId::Panel},
        {"3D", PageControl3D, [this] { Load3DPage(); }, PageId::View3D},
        {"Export", PageControlExport, [this] { LoadExportPage(); }, PageId::Export},
        {"Print", PageControlPrint, [this] { LoadPrintPage(); }, PageId::Print},
    };
}

std::vector<QWidget*> TfrmUrediGraf::PageContainers() const
{
    return {LineSerGroupBox,   PointSerGroupBox,  BarSerGroupBox,    BubbleSerGroupBox, ArrowSerGroupBox,
            PageControlGeneral, PageControlAxis,   PageControlTitles, PageControlLegend, PageControlPanel,
            PageControl3D,      PageControlExport, PageControlPrint};
}

QTreeWidgetItem* TfrmUrediGraf::SeriesNode() const { return TreeView1->topLevelItem(0); }

bool TfrmUrediGraf::event(QEvent* event)
{
    // A message box or a system dialog (colour, save, print) closing over the
    // editor only hands it back: activating then would choose "as Bitmap"
    // again under a save that is still on its way. The value prompts of the
    // axis pages are windows of the program, and taking the focus back from
    // them activates the editor again.
    if (activation_.IsNewActivation(*event))
        gui::RunGuarded([this] { FormActivate(); });
    return QDialog::event(event);
}

void TfrmUrediGraf::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (std::exchange(shown_, true))
        return;
    // Changes apply to the chart at once: keep it in sight where the screen
    // has room beside it.
    if (const QWidget* graph = WindowShowing(chart_))
        gui::PlaceBeside(this, graph);
    gui::RunGuarded([this] { FormShow(); });
}

void TfrmUrediGraf::FormShow() { charteditor::FillOptionLists(this, gui::ScreenFonts()); }

void TfrmUrediGraf::FormActivate()
{
    UpdateSeriesNodes();
    EditorState().SavedLegendSymbolPen = &chart_.Legend.Symbol.Pen;
    exportPage_->Activate();
    // No drag of the print page survives a reactivation.
    EditorState().PrintDrag.ClearDrag();
    TreeView1->expandAll();
}

// Keeps one node per series, in series order: activation runs again each
// time the window takes the focus back, and the nodes it added before stay
// (with the selection on them).
void TfrmUrediGraf::UpdateSeriesNodes()
{
    QTreeWidgetItem* parent = SeriesNode();
    const int count = chart_.SeriesCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* node = parent->child(i);
        if (node == nullptr) {
            node = new QTreeWidgetItem;
            node->setIcon(0, NoPicture());
            parent->addChild(node);
        }
        node->setText(0, SeriesCaption(*chart_.Series(i), i));
    }
    while (parent->childCount() > count)
        delete parent->takeChild(count);
}

void TfrmUrediGraf::TreeView1MouseDown(QTreeWidgetItem* node)
{
    for (QWidget* page : PageContainers())
        page->hide();
    const bool isSeriesNode = node != nullptr && node->parent() != nullptr && node->parent()->text(0) == "Series";
    oznSeriesName->setVisible(isSeriesNode);
    Image1->setVisible(isSeriesNode);
    if (isSeriesNode) {
        EditorState().SelectedSeriesIndex = node->parent()->indexOfChild(node);
        LoadSeriesPages();
    }
    EditorState().PageLoaded.ClearChartPages();
    if (node == nullptr)
        return;
    for (const ChartPage& page : chartPages_) {
        if (node->text(0) != page.caption)
            continue;
        page.container->show();
        if (page.load)
            page.load();
        EditorState().PageLoaded.Set(page.flag);
    }
}

void TfrmUrediGraf::LoadSeriesPages()
{
    const int index = EditorState().SelectedSeriesIndex;
    if (index < 0 || index >= chart_.SeriesCount())
        return;
    chart::TChartSeries& series = *chart_.Series(index);
    oznSeriesName->setText(charteditor::SeriesHeaderText(series));
    oznSeriesName->adjustSize();
    Image1->setPixmap(charteditor::SeriesImage(charteditor::SeriesIconIndex(series)));
    seriesPages_->Fill(series);
}

void TfrmUrediGraf::LoadGeneralPage() { generalPage_->LoadGeneralPage(); }

void TfrmUrediGraf::LoadAxisPage(chart::TChartAxis& axis) { axisPage_->LoadAxisPage(axis); }

void TfrmUrediGraf::LoadTitlePage(chart::TChartTitle& block) { titlesPage_->LoadTitlePage(block); }

void TfrmUrediGraf::LoadLegendPage() { legendPage_->LoadLegendPage(); }

void TfrmUrediGraf::LoadPanelPage() { panelPage_->LoadPanelPage(); }

void TfrmUrediGraf::Load3DPage() { page3D_->Load3DPage(); }

void TfrmUrediGraf::LoadExportPage() { exportPage_->LoadExportPage(); }

void TfrmUrediGraf::LoadPrintPage() { printPage_->LoadPrintPage(); }

void TfrmUrediGraf::Close1Click() { close(); }

void TfrmUrediGraf::txtKeyPress(QObject* sender, QChar& key) { gui::NumericKeyPress(sender, key); }

std::unique_ptr<QDialog> CreateUrediGraf(chart::TChart& chart)
{
    return std::make_unique<TfrmUrediGraf>(chart);
}
