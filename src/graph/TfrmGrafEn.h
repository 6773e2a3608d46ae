#pragma once
// The graph window: one chart, a status bar that reads out the values under
// the mouse pointer, and a pop-up menu to scale the axes equally, edit,
// copy, save, print and close the chart. The histogram procedure
// (ShowHistogram.h) creates it, fills the chart and shows it modally.
#include <functional>
#include <memory>

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QPoint;
class QPainter;
class QStatusBar;
class TDrawCanvas;

namespace chart {
class ChartView;
class TChart;
}  // namespace chart

class TfrmGrafEn : public QDialog {
    Q_OBJECT

public:
    // An outside procedure run when the window is activated.
    using TVanjskaGrafProcedura = std::function<void()>;
    // Creates a window that works on the live chart (print layout, chart
    // editor); the graph window shows it modally and frees it.
    using ChartWindowFactory = std::function<std::unique_ptr<QDialog>(chart::TChart& chart)>;

    // "Print" opens the print-layout window, "Edit graph" the chart editor.
    // Tests replace them; while a factory is unset its entry does nothing.
    static ChartWindowFactory& PrintWindowFactory();
    static ChartWindowFactory& EditWindowFactory();

    explicit TfrmGrafEn(QWidget* parent = nullptr);
    ~TfrmGrafEn() override;

    chart::ChartView* Chart1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel0 = nullptr;  // cursor read-out
    QLabel* StatusPanel1 = nullptr;  // hint
    QMenu* PopupMenu1 = nullptr;
    QAction* JednakaMjeraOsi = nullptr;
    QAction* Uredi1 = nullptr;
    QAction* CopyGraph1 = nullptr;
    QAction* SaveGraph1 = nullptr;
    QAction* PrintGraph1 = nullptr;
    QAction* CloseGraph1 = nullptr;

    // The chart model shown.
    chart::TChart& Chart();

    // Handlers; the menu and the chart call them inside the handler guard.
    void JednakaMjeraOsiClick();
    void Uredi1Click();
    void CopyGraph1Click();
    void SaveGraph1Click();
    void PrintGraph1Click();
    void CloseGraph1Click();
    void Chart1MouseMove(const QPoint& pos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void CreatePopupMenu();
    void SetUpChart();
    void FormCreate();
    void FormDestroy();
    void FormActivate();
    void Chart1BeforeDrawSeries(QPainter& canvas);
    void Chart1AfterDraw(QPainter& canvas);
    void ShowChartWindow(const ChartWindowFactory& factory);

    // The colour-scale overlay; nothing switches its drawing on here.
    std::unique_ptr<TDrawCanvas> DrawCanvas;
    TVanjskaGrafProcedura VanjskaGrafProcedura;
    bool ShowAnimation = false;
};

// The graph window while the histogram procedure shows it, else null.
extern TfrmGrafEn* frmGrafEn;
