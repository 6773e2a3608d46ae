#pragma once
// The print-layout window: prints the graph window's chart. A small page
// preview shows the chart inside the printing margins; the margins are set
// in percent of the page by typing, by the fields' arrows, by dragging a
// margin line or the whole margin rectangle in the preview. "&Print" prints
// in the orientation chosen, "&Setup..." through the print dialog, both on
// the printer chosen in the list. The margins reach the chart only when it
// is printed; "Proportional" changes the chart at once.
//
// The controls are public and carry their names as objectName, so the tests
// drive the window through them.
#include <memory>

#include <QDialog>

#include "graph/PrintGrafLayout.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class PrintGrafImage;

namespace chart {
class TChart;
}
namespace gui {
class UpDown;
}

// The preview's drag state: one set for every window of this kind, kept from
// one window to the next. Loading sets PreviewRect afresh.
struct TPrintGrafState {
    TPreviewRect PreviewRect;  // the margin rectangle, in image pixels
    bool GrabLeft = false;     // set while that margin line is dragged
    bool GrabRight = false;
    bool GrabTop = false;
    bool GrabBottom = false;
    bool MovingRect = false;   // set while the whole rectangle is dragged
    int DragStartX = 0;        // where the rectangle drag began
    int DragStartY = 0;
    TPreviewRect Saved;        // PreviewRect when the rectangle drag began
};
extern TPrintGrafState PrintGrafState;

class TfrmPrintGraf : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPrintGraf(QWidget* parent = nullptr);
    ~TfrmPrintGraf() override;

    // The chart to preview and print; set before the window is shown; not owned.
    chart::TChart* Chart = nullptr;

    QGroupBox* PageControlPrint;
    QLabel* Label60;  // "Printer:"
    QComboBox* PrinterName;
    QPushButton* PrinterSetup;  // "&Setup..."
    QPushButton* PrinterPrint;  // "&Print"
    QGroupBox* PrinterOrientation;
    QButtonGroup* PrinterOrientationItems;  // 0 "Portrait", 1 "Landscape"
    QGroupBox* PrinterMargins;
    QLineEdit* PrinterMarginTop;
    QLineEdit* PrinterMarginLeft;
    QLineEdit* PrinterMarginRight;
    QLineEdit* PrinterMarginBottom;
    gui::UpDown* PrinterMarginTopUpDown;
    gui::UpDown* PrinterMarginLeftUpDown;
    gui::UpDown* PrinterMarginRightUpDown;
    gui::UpDown* PrinterMarginBottomUpDown;
    QFrame* Panel2;
    PrintGrafImage* PrintImage;
    QFrame* LeftLine;
    QFrame* RightLine;
    QFrame* TopLine;
    QFrame* BottomLine;
    QCheckBox* PrintProportional;
    QPushButton* Button1;  // "&Close"

    // Handlers.
    void FormActivate();
    void txtKeyPress(QObject* sender, QChar& key);
    void ChartPrintValueChange();
    void PrintProportionalClick();
    void PrinterPrintClick();
    void PrinterSetupClick();
    void PrintImageMouseDown(Qt::MouseButton button, int X, int Y);
    void PrintImageMouseMove(int X, int Y);
    void PrintImageMouseUp(Qt::MouseButton button, int X, int Y);

    // Internal operations.
    void LoadPrintPage();
    void SizePrintImage();
    TPreviewRect MarginsToPreviewRect();
    void PlaceMarginLines(const TPreviewRect& R);
    void ApplyPrintMargins();

    // The selected orientation: 0 portrait, 1 landscape, -1 none.
    int OrientationIndex() const;

protected:
    bool event(QEvent* event) override;

private:
    void CreateControls();
    void CreateMarginFields();
    void CreatePreview();
    void BindHandlers();
    void DrawPreview();
    void EmptyAndDrawPreview();
    void WriteMarginsFrom(const TPreviewRect& R, bool left, bool right, bool top, bool bottom);
    bool PrinterInstalled();
    void UseChosenPrinter();

    // Set while a modal box or dialog is open over this window.
    bool blockedByBox_ = false;
    // Set when a box opened over this window, until the window is next
    // activated: that activation only hands the window back.
    bool returningFromBox_ = false;
};

// The print-layout window while the graph window shows it, else null.
extern TfrmPrintGraf* frmPrintGraf;

// Creates the window on a chart, as the graph window's "Print" does.
std::unique_ptr<QDialog> CreatePrintGraf(chart::TChart& chart);
