#pragma once
// The chart editor: a modal window that changes the graph window's chart in
// place. A tree on the left lists the chart's elements (its series, the
// general settings, four axes, four titles, legend, panel, 3D view) and two
// tasks (export, print); a press on a node shows the element's page and
// loads it from the chart. Every control then writes its value into the
// live chart at once: there is no OK, no Cancel and no undo.
//
// What the pages share for the whole run (the selected series, one loaded
// flag per page) is in EditorState.h. The controls are public and carry
// their names as objectName, so tests drive the window through them.
#include <functional>
#include <memory>
#include <vector>

#include <QDialog>

#include "charteditor/EditorState.h"
#include "gui/ActivationTracker.h"
#include "gui/KeyPress.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenuBar;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class PrintLayout;

namespace chart {
class TChart;
class TChartAxis;
class TChartTitle;
}  // namespace chart

namespace charteditor {
class AxisPage;
class ExportPage;
class GeneralPage;
class LegendPage;
class PageArea;
class PanelPage;
class SeriesPages;
class TitlesPage;
class View3DPage;
}  // namespace charteditor

class TfrmUrediGraf : public QDialog {
    Q_OBJECT

public:
    explicit TfrmUrediGraf(chart::TChart& chart);
    ~TfrmUrediGraf() override;

    // The chart being edited; the editor never owns or copies it.
    chart::TChart& Chart() { return chart_; }

    QMenuBar* MainMenu1 = nullptr;
    QAction* Close1 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* oznSeriesName = nullptr;

    // The thirteen page containers, in their order of creation.
    QGroupBox* LineSerGroupBox = nullptr;
    QGroupBox* PointSerGroupBox = nullptr;
    QGroupBox* BarSerGroupBox = nullptr;
    QGroupBox* BubbleSerGroupBox = nullptr;
    QGroupBox* ArrowSerGroupBox = nullptr;
    QTabWidget* PageControlGeneral = nullptr;
    QTabWidget* PageControlAxis = nullptr;
    QTabWidget* PageControlTitles = nullptr;
    QTabWidget* PageControlLegend = nullptr;
    QTabWidget* PageControlPanel = nullptr;
    QGroupBox* PageControl3D = nullptr;
    QGroupBox* PageControlExport = nullptr;
    QGroupBox* PageControlPrint = nullptr;
    std::vector<QWidget*> PageContainers() const;

    // The series pages with their controls.
    charteditor::SeriesPages& Series() { return *seriesPages_; }
    // The General, Axis and Titles pages with their controls and handlers.
    charteditor::GeneralPage& General() { return *generalPage_; }
    charteditor::AxisPage& Axis() { return *axisPage_; }
    charteditor::TitlesPage& Titles() { return *titlesPage_; }
    // The Legend, Panel and 3D pages with their controls and appliers.
    charteditor::LegendPage& Legend() { return *legendPage_; }
    charteditor::PanelPage& Panel() { return *panelPage_; }
    charteditor::View3DPage& Page3D() { return *page3D_; }
    // The Export page with its controls.
    charteditor::ExportPage& Export() { return *exportPage_; }
    // The Print page: the print layout inside PageControlPrint.
    PrintLayout& Print() { return *printPage_; }

    // Handlers.
    // Fills the option lists; runs when the window is first shown.
    void FormShow();
    // Runs whenever the window becomes the program's active window.
    void FormActivate();
    // A mouse press on the tree; node is the node under the mouse or null.
    void TreeView1MouseDown(QTreeWidgetItem* node);
    void Close1Click();
    void txtKeyPress(QObject* sender, QChar& key);

    // Loaders.
    void LoadSeriesPages();
    void LoadGeneralPage();
    void LoadAxisPage(chart::TChartAxis& axis);
    void LoadTitlePage(chart::TChartTitle& block);
    void LoadLegendPage();
    void LoadPanelPage();
    void Load3DPage();
    void LoadExportPage();
    void LoadPrintPage();

    // The "Series" node, parent of one node per series.
    QTreeWidgetItem* SeriesNode() const;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A node caption that shows a chart page.
    struct ChartPage {
        QString caption;
        QWidget* container;
        std::function<void()> load;  // none yet for pages still to be built
        charteditor::PageId flag;
    };

    void CreateTree();
    void CreateContainers();
    void CreateHeader();
    void CreateChartPageTable();
    void CreatePrintPage(const gui::KeyPressHandler& keys);
    void UpdateSeriesNodes();

    chart::TChart& chart_;
    charteditor::PageArea* pageArea_ = nullptr;
    std::unique_ptr<charteditor::SeriesPages> seriesPages_;
    std::unique_ptr<charteditor::GeneralPage> generalPage_;
    std::unique_ptr<charteditor::AxisPage> axisPage_;
    std::unique_ptr<charteditor::TitlesPage> titlesPage_;
    std::unique_ptr<charteditor::LegendPage> legendPage_;
    std::unique_ptr<charteditor::PanelPage> panelPage_;
    std::unique_ptr<charteditor::View3DPage> page3D_;
    std::unique_ptr<charteditor::ExportPage> exportPage_;
    std::unique_ptr<PrintLayout> printPage_;
    std::vector<ChartPage> chartPages_;
    bool shown_ = false;
    // Taking the focus back from a value prompt is a new activation; closing
    // a message box or a system dialog (save, colour, print) is not.
    gui::ActivationTracker activation_{gui::ActivationTracker::ValuePrompts::AreProgramWindows};
};

// The editor while it is open.
extern TfrmUrediGraf* frmUrediGraf;

// The graph window's "Edit graph": an editor on the live chart.
std::unique_ptr<QDialog> CreateUrediGraf(chart::TChart& chart);
