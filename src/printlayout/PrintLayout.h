#pragma once
// The print layout of a chart: a small page preview with the chart drawn
// inside the printing margins, four margin fields in percent of the page,
// the page orientation, a "Proportional" switch, the list of installed
// printers and the two print commands. The margins are set by typing, by
// the fields' arrows, by dragging a margin line or the whole margin
// rectangle in the preview. They reach the chart only when it is printed;
// "Proportional" changes the chart at once.
//
// The print-layout window and the chart editor's print page both show it,
// each with its own controls and its own drag state. The controls are
// public and carry their names as objectName, so tests drive them.
#include <functional>

#include <QString>

#include "printlayout/PrintGrafLayout.h"
#include "gui/KeyPress.h"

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

// The preview's drag state. Loading sets PreviewRect afresh.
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

    // Ends any drag: no margin line and no rectangle is being dragged.
    void ClearDrag() { GrabLeft = GrabRight = GrabTop = GrabBottom = MovingRect = false; }
};

// What differs between the places that show the print layout.
struct PrintLayoutSetup {
    QString setupCaption;  // the print-dialog command
    QString printCaption;  // the print command
    // The margin fields' key presses (the numeric key filter).
    gui::KeyPressHandler keys;
    // The preview refresh of an orientation click, of "Proportional" and of
    // a printer's selection runs only while this allows it; empty: always.
    std::function<bool()> refreshAllowed;
    // Whether choosing a printer in the list refreshes the preview.
    bool refreshOnPrinterSelect = false;
};

class PrintLayout {
public:
    PrintLayout(TPrintGrafState& state, PrintLayoutSetup setup);
    virtual ~PrintLayout();
    PrintLayout(const PrintLayout&) = delete;
    PrintLayout& operator=(const PrintLayout&) = delete;

    // Builds the controls inside page, at their places in it, and binds them.
    void CreatePrintControls(QGroupBox* page);

    // The chart to preview and print; not owned.
    chart::TChart* Chart = nullptr;

    QGroupBox* PageControlPrint = nullptr;
    QLabel* Label60 = nullptr;  // "Printer:"
    QComboBox* PrinterName = nullptr;
    QPushButton* PrinterSetup = nullptr;
    QPushButton* PrinterPrint = nullptr;
    QGroupBox* PrinterOrientation = nullptr;
    QButtonGroup* PrinterOrientationItems = nullptr;  // 0 "Portrait", 1 "Landscape"
    QGroupBox* PrinterMargins = nullptr;
    QLineEdit* PrinterMarginTop = nullptr;
    QLineEdit* PrinterMarginLeft = nullptr;
    QLineEdit* PrinterMarginRight = nullptr;
    QLineEdit* PrinterMarginBottom = nullptr;
    gui::UpDown* PrinterMarginTopUpDown = nullptr;
    gui::UpDown* PrinterMarginLeftUpDown = nullptr;
    gui::UpDown* PrinterMarginRightUpDown = nullptr;
    gui::UpDown* PrinterMarginBottomUpDown = nullptr;
    QFrame* Panel2 = nullptr;
    PrintGrafImage* PrintImage = nullptr;
    QFrame* LeftLine = nullptr;
    QFrame* RightLine = nullptr;
    QFrame* TopLine = nullptr;
    QFrame* BottomLine = nullptr;
    QCheckBox* PrintProportional = nullptr;

    // Handlers.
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

private:
    void CreateMarginFields();
    void CreatePreview();
    void BindHandlers();
    void RefreshPreview();
    void DrawPreview();
    void EmptyAndDrawPreview();
    void WriteMarginsFrom(const TPreviewRect& R, bool left, bool right, bool top, bool bottom);
    bool PrinterInstalled();
    void UseChosenPrinter();

    TPrintGrafState& state_;
    PrintLayoutSetup setup_;
};
