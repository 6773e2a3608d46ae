/*
 * Builds the graph window in code: a chart view above a fixed-height status bar, and a pop-up menu
 * whose actions call the Click handlers through gui::Guarded. The constructor creates the
 * controls, the menu and the chart settings before FormCreate makes the overlay; the destructor
 * detaches the chart's draw callbacks before it frees the overlay. At each drawing the chart calls
 * Chart1BeforeDrawSeries and Chart1AfterDraw, which touch the overlay only while it exists and its
 * Draw flag is on. Mouse moves write the values under the pointer into the first status panel.
 * Print and Edit open windows on the live chart through replaceable factories.
 */
#include "graph/TfrmGrafEn.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QVBoxLayout>

#include "chart/ChartView.h"
#include "chart/metafile/ChartPictures.h"
#include "graph/DrawCanvas.h"
#include "graph/EqualScale.h"
#include "graph/GraphMenuIcons.h"
#include "graph/TfrmPrintGraf.h"
#include "gui/Dialogs.h"
#include "gui/HandlerGuard.h"
#include "gui/ModalRunner.h"
#include "charteditor/PictureFileDialog.h"
#include "charteditor/TfrmUrediGraf.h"
#include "gui/WindowFont.h"

TfrmGrafEn* frmGrafEn = nullptr;

TfrmGrafEn::ChartWindowFactory& TfrmGrafEn::PrintWindowFactory()
{
    // A function-local static is built on the first call, and the returned reference lets callers
    // replace the factory before a menu entry uses it.
    static ChartWindowFactory factory = CreatePrintGraf;
    return factory;
}

TfrmGrafEn::ChartWindowFactory& TfrmGrafEn::EditWindowFactory()
{
    static ChartWindowFactory factory = CreateUrediGraf;
    return factory;
}

namespace {

// setFixedHeight below gives the bar this height, and JednakaMjeraOsiClick adds that height back
// when it computes the client size.
constexpr int kStatusBarHeight = 19;
constexpr int kPanelWidth = 200;

graph::AxisSpan SpanOf(const chart::TChartAxis& axis)
{
    return graph::AxisSpan{axis.Minimum(), axis.Maximum(), axis.IStartPos, axis.IEndPos, axis.IAxisSize};
}

// Draws the chart for a picture, keeping the layout of the screen drawing.
metafile::ChartDrawer DrawerOf(chart::TChart& chart)
{
    // The lambda captures the chart by reference, so the drawer is valid only while the chart
    // exists.
    return [&chart](QPainter& painter, const QRect& rect) { chart.DrawKeepingLayout(painter, rect); };
}

}  // namespace

TfrmGrafEn::TfrmGrafEn(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGrafEn"));
    setWindowTitle(QStringLiteral("Graph"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    gui::UseWindowFont(this);
    CreateControls();
    CreatePopupMenu();
    SetUpChart();
    resize(442, 350);
    move(306, 159);
    // FormCreate runs after SetUpChart has attached the draw callbacks; those callbacks test
    // DrawCanvas for null, so a drawing before this point draws no overlay.
    FormCreate();
}

TfrmGrafEn::~TfrmGrafEn()
{
    // Clears the chart's callbacks before it frees DrawCanvas, so no drawing during the rest of
    // the teardown calls back into this window.
    FormDestroy();
}

chart::TChart& TfrmGrafEn::Chart()
{
    return Chart1->Chart();
}

void TfrmGrafEn::CreateControls()
{
    Chart1 = new chart::ChartView(this);
    Chart1->setObjectName(QStringLiteral("Chart1"));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(kStatusBarHeight);
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel0 = new QLabel(StatusBar1);
    StatusPanel0->setObjectName(QStringLiteral("StatusBar1Panel0"));
    StatusPanel1 = new QLabel(QStringLiteral("For dialog click right mouse button..."), StatusBar1);
    StatusPanel1->setObjectName(QStringLiteral("StatusBar1Panel1"));
    for (QLabel* panel : {StatusPanel0, StatusPanel1}) {
        panel->setFixedWidth(kPanelWidth);
        StatusBar1->addWidget(panel);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Chart1, 1);
    layout->addWidget(StatusBar1);

    connect(Chart1, &chart::ChartView::MouseMoved, this,
            [this](const QPoint& pos) { gui::RunGuarded([this, pos] { Chart1MouseMove(pos); }); });
    // The chart view reports widget-local positions, so they are mapped to screen coordinates for
    // the menu.
    connect(Chart1, &chart::ChartView::ContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(Chart1->mapToGlobal(pos)); });
}

void TfrmGrafEn::CreatePopupMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // A pop-up is a window of its own and takes no font from its owner.
    gui::UseWindowFont(PopupMenu1);
    // Each entry gets its object name and a triggered connection whose handler runs inside
    // gui::Guarded.
    const auto item = [this](const char* name, const QString& text, void (TfrmGrafEn::*handler)()) {
        QAction* action = PopupMenu1->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, gui::Guarded([this, handler] { (this->*handler)(); }));
        return action;
    };
    JednakaMjeraOsi = item("JednakaMjeraOsi", QStringLiteral("Equal scale axes "), &TfrmGrafEn::JednakaMjeraOsiClick);
    PopupMenu1->addSeparator();
    Uredi1 = item("Uredi1", QStringLiteral("Edit graph"), &TfrmGrafEn::Uredi1Click);
    PopupMenu1->addSeparator();
    CopyGraph1 = item("CopyGraph1", QStringLiteral("Copy"), &TfrmGrafEn::CopyGraph1Click);
    SaveGraph1 = item("SaveGraph1", QStringLiteral("Save"), &TfrmGrafEn::SaveGraph1Click);
    PrintGraph1 = item("PrintGraph1", QStringLiteral("Print"), &TfrmGrafEn::PrintGraph1Click);
    CloseGraph1 = item("CloseGraph1", QStringLiteral("Close"), &TfrmGrafEn::CloseGraph1Click);
    CopyGraph1->setIcon(graph::CopyIcon());
    SaveGraph1->setIcon(graph::SaveIcon());
    PrintGraph1->setIcon(graph::PrintIcon());
}

void TfrmGrafEn::SetUpChart()
{
    chart::TChart& c = Chart();
    c.Color = QColor(Qt::white);
    c.BevelInner = chart::bvNone;
    c.BevelOuter = chart::bvNone;
    c.View3D = false;
    c.Legend.Visible = false;
    c.Title.Visible = false;
    c.Title.Text = QStringList{QStringLiteral("TChart")};
    c.MarginUnits = chart::muPercent;
    c.MarginTop = 10;
    c.MarginRight = 15;
    c.MarginBottom = 3;
    c.BackWall.Color = QColor(Qt::white);
    c.BackWall.Brush.Style = chart::bsClear;
    for (chart::TChartAxis* axis : {&c.BottomAxis, &c.LeftAxis}) {
        axis->AxisValuesFormat = QStringLiteral("###0.###");
        axis->Grid.Visible = false;
    }
    c.Zoom.Pen.Color = QColor(Qt::black);
    // Both lambdas capture this; FormDestroy clears them before the window goes away.
    c.OnBeforeDrawSeries = [this](QPainter& canvas) { Chart1BeforeDrawSeries(canvas); };
    c.OnAfterDraw = [this](QPainter& canvas) { Chart1AfterDraw(canvas); };
}

void TfrmGrafEn::FormCreate()
{
    DrawCanvas = std::make_unique<TDrawCanvas>();
    DrawCanvas->LegendVisible = true;
}

void TfrmGrafEn::FormDestroy()
{
    Chart().OnBeforeDrawSeries = nullptr;
    Chart().OnAfterDraw = nullptr;
    DrawCanvas.reset();
}

void TfrmGrafEn::FormActivate()
{
    // Runs on every activation, but only when animation is on and a procedure is set; both start
    // off, and nothing in this file sets them.
    if (ShowAnimation && VanjskaGrafProcedura)
        VanjskaGrafProcedura();
}

void TfrmGrafEn::changeEvent(QEvent* event)
{
    // ActivationChange also arrives when the window loses focus, so only gaining activation calls
    // FormActivate.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        gui::RunGuarded([this] { FormActivate(); });
    QDialog::changeEvent(event);
}

void TfrmGrafEn::contextMenuEvent(QContextMenuEvent* event)
{
    PopupMenu1->popup(event->globalPos());
}

void TfrmGrafEn::Chart1MouseMove(const QPoint& pos)
{
    const chart::TChart& c = Chart();
    // A turned 3D view reads the front plane under the mouse; seen edge-on
    // it has no value there to give.
    QPointF flat;
    if (!c.FrontPlanePoint(QPointF(pos), &flat)) {
        StatusPanel0->setText(QStringLiteral(" X: -   Y: -"));
        return;
    }
    // The front-plane point is turned into axis values, and each value is written in its axis'
    // label format.
    StatusPanel0->setText(QStringLiteral(" X: ") + c.BottomAxis.LabelValue(c.BottomAxis.CalcPosPointF(flat.x()))
                          + QStringLiteral("   Y: ") + c.LeftAxis.LabelValue(c.LeftAxis.CalcPosPointF(flat.y())));
}

void TfrmGrafEn::JednakaMjeraOsiClick()
{
    const chart::TChart& c = Chart();
    // Uses the axis positions from the last drawing and the chart's current size; the status bar's
    // height is passed in because the client area holds it below the chart.
    const QSize client = graph::EqualScaleClientSize(SpanOf(c.BottomAxis), SpanOf(c.LeftAxis),
                                                     QSize(c.Width, c.Height), StatusBar1->height());
    // A division error or an overlong length raises inside EqualScaleClientSize, before anything
    // is resized.
    resize(client);
    // The chart fills the new client area and is laid out at its next drawing.
}

void TfrmGrafEn::Uredi1Click()
{
    ShowChartWindow(EditWindowFactory());
}

void TfrmGrafEn::PrintGraph1Click()
{
    ShowChartWindow(PrintWindowFactory());
}

void TfrmGrafEn::ShowChartWindow(const ChartWindowFactory& factory)
{
    if (!factory)
        return;
    // The created window is freed when this method returns, after its modal run; a factory that
    // returns null shows nothing.
    const std::unique_ptr<QDialog> window = factory(Chart());
    if (window)
        gui::RunModal(*window);
}

void TfrmGrafEn::CopyGraph1Click()
{
    chart::TChart& c = Chart();
    // The picture has the chart's current size and is drawn with the screen layout.
    metafile::CopyToClipboardMetafile(DrawerOf(c), QSize(c.Width, c.Height), true);
}

void TfrmGrafEn::SaveGraph1Click()
{
    // Enhanced metafiles unless the name asks for another kind.
    const std::optional<metafile::PictureFile> file = charteditor::AskPictureFile(metafile::PictureKind::EnhancedMetafile);
    // Cancelling the file dialog saves nothing.
    if (!file)
        return;
    chart::TChart& c = Chart();
    metafile::SaveChartPicture(DrawerOf(c), QSize(c.Width, c.Height), *file);
}

void TfrmGrafEn::CloseGraph1Click()
{
    close();
}

void TfrmGrafEn::Chart1BeforeDrawSeries(QPainter& canvas)
{
    // The hook and the margin step run before the series are drawn, and the legend in
    // Chart1AfterDraw runs after the whole chart; all of them need DrawCanvas to exist and Draw to
    // be on.
    if (!DrawCanvas || !DrawCanvas->Draw)
        return;
    if (DrawCanvas->BeforeDrawSeries)
        DrawCanvas->BeforeDrawSeries();
    if (DrawCanvas->LegendVisible)
        DrawCanvas->ChartMargineRight(Chart(), canvas);
}

void TfrmGrafEn::Chart1AfterDraw(QPainter& canvas)
{
    if (DrawCanvas && DrawCanvas->Draw && DrawCanvas->LegendVisible)
        DrawCanvas->DrawColorLegend(Chart(), canvas);
}
