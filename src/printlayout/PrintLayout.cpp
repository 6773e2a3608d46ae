/*
 * Builds the print-layout controls inside a page group box and keeps the margin fields, the margin
 * rectangle and the preview page in step. In one direction the margin fields (percent) go through
 * MarginsToPreviewRect into state_.PreviewRect, and from there to PlaceMarginLines and
 * DrawPreview. In the other, mouse drags move the edges of that rectangle, and WriteMarginsFrom
 * turns them back into field text. The referenced TPrintGrafState holds the rectangle and the drag
 * flags between mouse events. CreatePrintControls must run first, and Chart must be set before
 * LoadPrintPage, the Proportional click or the print commands, since they dereference it.
 */
#include "printlayout/PrintLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>

#include "chart/Chart.h"
#include "chart/metafile/ChartPrinting.h"
#include "printlayout/PrintGrafImage.h"
#include "gui/Dialogs.h"
#include "gui/HandlerGuard.h"
#include "gui/KeyPress.h"
#include "gui/NumericKeyPress.h"
#include "gui/UpDown.h"
#include "runtime/NumberText.h"

namespace {

// The error PrinterInstalled shows when no printer name is available, before either print command
// goes on.
constexpr const char* kNoPrinterText = "No printer is installed.";

// A pointer "hits" a line less than 2 pixels away from it.
bool Hits(int pointer, int line) { return std::abs(pointer - line) < 2; }

// Every margin read goes through here, so the fields' text, not the up-down positions, is what the
// preview and the printout use.
int ReadInt(const QLineEdit* field) { return rt::StrToInt(field->text().toStdString()); }

QString IntText(int value) { return QString::number(value); }

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& title, const QRect& geometry)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Enter in a field or in the printer list must not print.
    button->setAutoDefault(false);
    return button;
}

// The up-down is named after its field, so "PrinterMarginTop" gives "PrinterMarginTopUpDown",
// matching the member it is stored in. Its arrows step by 1 between 0 and 100; the new up-down is
// handed back through upDown.
QLineEdit* MakeMarginField(QWidget* parent, const char* name, const QPoint& at, gui::UpDown** upDown)
{
    auto* field = new QLineEdit(QStringLiteral("0"), parent);
    field->setObjectName(name);
    field->setGeometry(QRect(at, QSize(34, 21)));
    *upDown = new gui::UpDown(parent);
    (*upDown)->setObjectName(QString(name) + "UpDown");
    (*upDown)->SetMin(0);
    (*upDown)->SetMax(100);
    (*upDown)->SetIncrement(1);
    (*upDown)->SetAssociate(field);
    return field;
}

// A one-pixel margin line over the preview; the mouse goes through it to
// the image below, so a press right on the line grabs it.
QFrame* MakeMarginLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    // Without automatic background filling, the black Window colour of the palette would never be
    // painted and the frame would stay invisible.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::black);
    line->setPalette(palette);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

void PaintBackground(QWidget* widget, const QColor& color)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}

// The draw callback captures the chart by reference, so a request must not be kept beyond the
// chart's life. The margins go in as left, top, right, bottom, as QMargins stores them.
metafile::PrintRequest PrintRequestOf(chart::TChart& chart)
{
    metafile::PrintRequest request;
    request.draw = [&chart](QPainter& painter, const QRect& rect) { chart.PrintPartialCanvas(painter, rect); };
    request.chartSize = QSize(chart.Width, chart.Height);
    const QMargins m = chart.PrintMargins();
    request.PrintMargins = metafile::PrintMarginsOf(m.left(), m.top(), m.right(), m.bottom());
    request.PrintProportional = chart.PrintProportional();
    return request;
}

// A preview edge on the paper, in its pixels. Edges far off the page stay
// far off, with room for their differences within an int.
int PaperEdge(int previewEdge, double scale)
{
    // 2^28 keeps the difference of two clamped edges, at most 2^29, well inside an int. Example:
    // previewEdge 10 at scale 20.5 gives round(205.0) = 205.
    constexpr double kFarOff = 1 << 28;
    return static_cast<int>(std::clamp(std::round(previewEdge * scale), -kFarOff, kFarOff));
}

}  // namespace

// Only keeps the state reference and the setup; no widget exists until CreatePrintControls. The
// state must outlive this object.
PrintLayout::PrintLayout(TPrintGrafState& state, PrintLayoutSetup setup)
    : state_(state), setup_(std::move(setup))
{
}

PrintLayout::~PrintLayout() = default;

// Every place is in fixed pixels of page. BindHandlers runs last because it connects widgets that
// the calls before it create. No orientation is checked yet; LoadPrintPage checks Landscape.
void PrintLayout::CreatePrintControls(QGroupBox* page)
{
    PageControlPrint = page;

    Label60 = new QLabel("Printer:", PageControlPrint);
    Label60->setObjectName("Label60");
    Label60->setGeometry(12, 16, 44, 13);
    PrinterName = new QComboBox(PageControlPrint);
    PrinterName->setObjectName("PrinterName");
    PrinterName->setEditable(true);
    PrinterName->setInsertPolicy(QComboBox::NoInsert);
    PrinterName->setGeometry(60, 12, 255, 21);
    PrinterName->setEditText("PrinterName");
    PrinterSetup = MakeButton(PageControlPrint, "PrinterSetup", setup_.setupCaption, {324, 10, 75, 25});
    PrinterPrint = MakeButton(PageControlPrint, "PrinterPrint", setup_.printCaption, {406, 10, 75, 25});

    PrinterOrientation = MakeGroupBox(PageControlPrint, "PrinterOrientation", "Orientation", {12, 50, 150, 64});
    PrinterOrientationItems = new QButtonGroup(PageControlPrint);
    const char* const items[] = {"Portrait", "Landscape"};
    // The button ids 0 and 1 equal kPortrait and kLandscape, so checkedId gives the orientation
    // index directly.
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(items[i], PrinterOrientation);
        button->setObjectName(QString("PrinterOrientation%1").arg(i));
        button->setGeometry(10, 18 + 20 * i, 130, 18);
        PrinterOrientationItems->addButton(button, i);
    }

    CreateMarginFields();
    PrintProportional = new QCheckBox("Proportional", PageControlPrint);
    PrintProportional->setObjectName("PrintProportional");
    PrintProportional->setGeometry(16, 250, 130, 17);
    CreatePreview();
    BindHandlers();
}

void PrintLayout::CreateMarginFields()
{
    PrinterMargins = MakeGroupBox(PageControlPrint, "PrinterMargins", "Margins (%)", {12, 122, 150, 118});
    // A cross: top above, left and right side by side, bottom below.
    PrinterMarginTop = MakeMarginField(PrinterMargins, "PrinterMarginTop", {50, 22}, &PrinterMarginTopUpDown);
    PrinterMarginLeft = MakeMarginField(PrinterMargins, "PrinterMarginLeft", {10, 54}, &PrinterMarginLeftUpDown);
    PrinterMarginRight = MakeMarginField(PrinterMargins, "PrinterMarginRight", {88, 54}, &PrinterMarginRightUpDown);
    PrinterMarginBottom =
        MakeMarginField(PrinterMargins, "PrinterMarginBottom", {50, 86}, &PrinterMarginBottomUpDown);
}

void PrintLayout::CreatePreview()
{
    Panel2 = new QFrame(PageControlPrint);
    Panel2->setObjectName("Panel2");
    // 306 x 306 is the panel size in which PreviewPagePlacement centres the page.
    Panel2->setGeometry(171, 50, 306, 306);
    PaintBackground(Panel2, QColor(227, 227, 227));  // the light 3D face
    PrintImage = new PrintGrafImage(Panel2);
    PrintImage->setObjectName("PrintImage");
    // An orientation always has a placement, so dereferencing the optional for kLandscape is
    // sound.
    PrintImage->setGeometry(*PreviewPagePlacement(kLandscape));
    LeftLine = MakeMarginLine(Panel2, "LeftLine");
    RightLine = MakeMarginLine(Panel2, "RightLine");
    TopLine = MakeMarginLine(Panel2, "TopLine");
    BottomLine = MakeMarginLine(Panel2, "BottomLine");
    // An all-zero rectangle stacks all four lines on the page's top-left edges until the first
    // refresh reads the fields.
    PlaceMarginLines(TPreviewRect{});
}

void PrintLayout::BindHandlers()
{
    QObject* context = PageControlPrint;
    for (QLineEdit* field : {PrinterMarginTop, PrinterMarginLeft, PrinterMarginRight, PrinterMarginBottom})
        gui::OnKeyPress(field, setup_.keys ? setup_.keys : gui::KeyPressHandler(gui::NumericKeyPress));
    QObject::connect(PrinterOrientationItems, &QButtonGroup::idClicked, context,
                     gui::Guarded([this] { ChartPrintValueChange(); }));
    if (setup_.refreshOnPrinterSelect)
        QObject::connect(PrinterName, &QComboBox::activated, context,
                         gui::Guarded([this] { ChartPrintValueChange(); }));
    gui::OnClick(PrintProportional, [this] { PrintProportionalClick(); });
    gui::OnClick(PrinterPrint, [this] { PrinterPrintClick(); });
    gui::OnClick(PrinterSetup, [this] { PrinterSetupClick(); });
    // The mouse handlers are not gated by refreshAllowed: drags always move lines and rewrite the
    // fields.
    QObject::connect(PrintImage, &PrintGrafImage::MouseDown, context, [this](Qt::MouseButton button, int x, int y) {
        gui::RunGuarded([=] { PrintImageMouseDown(button, x, y); });
    });
    QObject::connect(PrintImage, &PrintGrafImage::MouseMove, context,
                     [this](int x, int y) { gui::RunGuarded([=] { PrintImageMouseMove(x, y); }); });
    QObject::connect(PrintImage, &PrintGrafImage::MouseUp, context, [this](Qt::MouseButton button, int x, int y) {
        gui::RunGuarded([=] { PrintImageMouseUp(button, x, y); });
    });
}

// QButtonGroup gives -1 while no button is checked, which callers treat as "no orientation".
int PrintLayout::OrientationIndex() const { return PrinterOrientationItems->checkedId(); }

void PrintLayout::LoadPrintPage()
{
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    PrinterName->clear();
    PrinterName->addItems(printers);
    // QStringList::value gives an empty string when no printer is installed, so the list then
    // shows nothing.
    PrinterName->setEditText(printers.value(0));

    gui::SetChecked(PrintProportional, Chart->PrintProportional());

    const QMargins margins = Chart->PrintMargins();
    const std::pair<gui::UpDown*, int> sides[] = {{PrinterMarginTopUpDown, margins.top()},
                                                  {PrinterMarginBottomUpDown, margins.bottom()},
                                                  {PrinterMarginLeftUpDown, margins.left()},
                                                  {PrinterMarginRightUpDown, margins.right()}};
    // Both the position and the field text are set, because the preview and the printout read the
    // text.
    for (const auto& [upDown, margin] : sides) {
        upDown->SetPosition(margin);
        gui::SetText(upDown->Associate(), IntText(margin));
    }

    // A programmatic setChecked emits no click, so the preview is refreshed explicitly on the next
    // line.
    PrinterOrientationItems->button(kLandscape)->setChecked(true);
    RefreshPreview();
}

void PrintLayout::SizePrintImage()
{
    // With no orientation checked, the image keeps its current geometry.
    if (const std::optional<QRect> place = PreviewPagePlacement(OrientationIndex()))
        PrintImage->setGeometry(*place);
}

TPreviewRect PrintLayout::MarginsToPreviewRect()
{
    const int top = ReadInt(PrinterMarginTop);
    const int bottom = ReadInt(PrinterMarginBottom);
    const int left = ReadInt(PrinterMarginLeft);
    const int right = ReadInt(PrinterMarginRight);
    // The image must already be sized for the orientation, since the percentages are taken of its
    // current width and height.
    return MarginsToRect(top, bottom, left, right, PrintImage->width(), PrintImage->height());
}

void PrintLayout::PlaceMarginLines(const TPreviewRect& R)
{
    // The lines span the whole page, not just the rectangle.
    const QRect page = PrintImage->geometry();
    // R is relative to the image, so each line is offset by the image's place in Panel2. Example:
    // a landscape page of 226 x 160 centred in 306 sits at (40, 73), so R.Top 16 puts TopLine at y
    // 89.
    TopLine->setGeometry(page.left(), page.top() + R.Top, page.width(), 1);
    BottomLine->setGeometry(page.left(), page.top() + R.Bottom, page.width(), 1);
    LeftLine->setGeometry(page.left() + R.Left, page.top(), 1, page.height());
    RightLine->setGeometry(page.left() + R.Right, page.top(), 1, page.height());
    // Keeps the lines stacked above the image in the panel.
    for (QFrame* line : {TopLine, BottomLine, LeftLine, RightLine})
        line->raise();
}

void PrintLayout::DrawPreview()
{
    QImage& canvas = PrintImage->Canvas();
    if (Chart != nullptr) {
        // The page in small: the chart is placed on the paper as it prints,
        // in the margin rectangle and with "Proportional" at its own
        // proportions, and the whole page is reduced to the preview's size.
        // A rectangle turned inside out by a drag past its opposite line has
        // no room for the chart.
        const QSize paper = metafile::PaperPixels(
            metafile::CurrentPrinter(),
            canvas.width() > canvas.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
        // The preview's shape picks the paper orientation, and these factors map preview pixels to
        // paper pixels. Example: canvas 226 wide on paper 4520 wide gives sx = 20, so Left 23
        // becomes 460 and Right 203 becomes 4060, less 1 because QRect(QPoint, QPoint) includes
        // its bottom-right corner.
        const double sx = static_cast<double>(paper.width()) / canvas.width();
        const double sy = static_cast<double>(paper.height()) / canvas.height();
        const TPreviewRect& r = state_.PreviewRect;
        const QRect margins(QPoint(PaperEdge(r.Left, sx), PaperEdge(r.Top, sy)),
                            QPoint(PaperEdge(r.Right, sx) - 1, PaperEdge(r.Bottom, sy) - 1));
        const metafile::PrintRequest request = PrintRequestOf(*Chart);
        const QRect onPaper = metafile::FitChartInto(margins, request.PrintProportional, request.chartSize);
        QPainter painter(&canvas);
        // Scaling by the inverse factors lets the chart draw in paper pixels while landing on the
        // small canvas.
        painter.scale(1 / sx, 1 / sy);
        metafile::DrawChartInto(painter, onPaper, request.draw);
    }
    // The update runs even without a chart, so a cleared canvas is shown.
    PrintImage->update();
}

// Unlike RefreshPreview, it does not re-read the fields, so a rectangle being dragged keeps the
// place state_ gives it.
void PrintLayout::EmptyAndDrawPreview()
{
    PrintImage->ClearPicture();
    SizePrintImage();
    DrawPreview();
}

void PrintLayout::ChartPrintValueChange()
{
    // An empty refreshAllowed always refreshes.
    if (!setup_.refreshAllowed || setup_.refreshAllowed())
        RefreshPreview();
}

void PrintLayout::RefreshPreview()
{
    // Each drawing starts from a blank page; when a margin cannot be read
    // the page stays blank and the rectangle keeps its place.
    PrintImage->ClearPicture();
    // The image is sized before the fields are read, because MarginsToRect scales by its width and
    // height.
    SizePrintImage();
    state_.PreviewRect = MarginsToPreviewRect();
    PlaceMarginLines(state_.PreviewRect);
    DrawPreview();
}

void PrintLayout::PrintProportionalClick()
{
    if (PrintProportional->isChecked()) {
        // The preset applies only when the box becomes checked and an orientation is selected. It
        // only sets the field text; the preview picks it up through the refresh below.
        if (const std::optional<TMarginPreset> preset = ProportionalPreset(OrientationIndex())) {
            gui::SetText(PrinterMarginTop, preset->top);
            gui::SetText(PrinterMarginBottom, preset->bottom);
            gui::SetText(PrinterMarginLeft, preset->left);
            gui::SetText(PrinterMarginRight, preset->right);
        }
    }
    // Unlike the margins, Proportional goes to the chart at once, whether or not the refresh below
    // is allowed.
    Chart->PrintProportional = PrintProportional->isChecked();
    ChartPrintValueChange();
}

void PrintLayout::PrintImageMouseDown(Qt::MouseButton button, int X, int Y)
{
    if (button != Qt::LeftButton)
        return;
    TPrintGrafState& s = state_;
    // Each side is tested on its own, so a press near a corner grabs two lines and drags that
    // corner.
    s.GrabLeft = Hits(X, s.PreviewRect.Left);
    s.GrabRight = Hits(X, s.PreviewRect.Right);
    s.GrabTop = Hits(Y, s.PreviewRect.Top);
    s.GrabBottom = Hits(Y, s.PreviewRect.Bottom);
    // crDrag is the cursor PrintImageMouseMove sets only strictly inside the rectangle and more
    // than one pixel from every line, so a whole-rectangle move never starts on a line.
    if (PrintImage->Cursor() == PrintGrafImage::crDrag) {
        s.MovingRect = true;
        s.DragStartX = X;
        s.DragStartY = Y;
        // The start point and the rectangle are kept, so each move is offset from them rather than
        // accumulated.
        s.Saved = s.PreviewRect;
    }
}

void PrintLayout::WriteMarginsFrom(const TPreviewRect& R, bool left, bool right, bool top, bool bottom)
{
    // Only the flagged sides are written. Left and top are measured from the near edge, right and
    // bottom from the far edge of the image.
    const int w = PrintImage->width();
    const int h = PrintImage->height();
    if (left)
        gui::SetText(PrinterMarginLeft, IntText(MarginFromNearSide(R.Left, w)));
    if (right)
        gui::SetText(PrinterMarginRight, IntText(MarginFromFarSide(R.Right, w)));
    if (top)
        gui::SetText(PrinterMarginTop, IntText(MarginFromNearSide(R.Top, h)));
    if (bottom)
        gui::SetText(PrinterMarginBottom, IntText(MarginFromFarSide(R.Bottom, h)));
}

void PrintLayout::PrintImageMouseMove(int X, int Y)
{
    TPrintGrafState& s = state_;
    TPreviewRect& r = s.PreviewRect;

    // The checks run in order and later ones override earlier ones: inside gives crDrag, outside
    // gives crDefault, and being within a pixel of a line gives a split cursor. A point exactly on
    // an edge keeps the previous cursor until the hit checks set one.
    if (r.Left < X && X < r.Right && r.Top < Y && Y < r.Bottom)
        PrintImage->SetCursor(PrintGrafImage::crDrag);
    else if (X < r.Left || X > r.Right || Y < r.Top || Y > r.Bottom)
        PrintImage->SetCursor(PrintGrafImage::crDefault);
    if (Hits(X, r.Left) || Hits(X, r.Right))
        PrintImage->SetCursor(PrintGrafImage::crHSplit);
    if (Hits(Y, r.Top) || Hits(Y, r.Bottom))
        PrintImage->SetCursor(PrintGrafImage::crVSplit);

    if (s.GrabLeft)
        r.Left = X;
    if (s.GrabRight)
        r.Right = X;
    if (s.GrabTop)
        r.Top = Y;
    if (s.GrabBottom)
        r.Bottom = Y;
    WriteMarginsFrom(r, s.GrabLeft, s.GrabRight, s.GrabTop, s.GrabBottom);
    // Line drags redraw the chart at every move; a whole-rectangle move only places the lines here
    // and redraws on release.
    if (s.GrabLeft || s.GrabRight || s.GrabTop || s.GrabBottom) {
        // The chart follows the line while it is dragged.
        PlaceMarginLines(r);
        EmptyAndDrawPreview();
    }

    if (s.MovingRect) {
        const int d = X - s.DragStartX;
        const int e = Y - s.DragStartY;
        // Built from Saved plus the total pointer offset; e.g. a start at (50, 40) and a pointer
        // at (55, 38) shift every edge by 5 and -2.
        r = TPreviewRect{s.Saved.Left + d, s.Saved.Top + e, s.Saved.Right + d, s.Saved.Bottom + e};
        PlaceMarginLines(r);
        WriteMarginsFrom(r, true, true, true, true);
    }

    // Every move, with or without a pressed button, clears the Proportional box.
    gui::SetChecked(PrintProportional, false);
}

void PrintLayout::PrintImageMouseUp(Qt::MouseButton button, int X, int Y)
{
    if (button != Qt::LeftButton)
        return;
    TPrintGrafState& s = state_;
    if (s.GrabLeft)
        s.PreviewRect.Left = X;
    if (s.GrabRight)
        s.PreviewRect.Right = X;
    if (s.GrabTop)
        s.PreviewRect.Top = Y;
    if (s.GrabBottom)
        s.PreviewRect.Bottom = Y;
    // The grab flags are cleared only after the final edges are set, so the release point counts
    // as the last drag position.
    PlaceMarginLines(s.PreviewRect);
    s.GrabLeft = s.GrabRight = s.GrabTop = s.GrabBottom = false;
    // Line drags were already redrawn during their moves, so only a rectangle move redraws here.
    if (s.MovingRect)
        EmptyAndDrawPreview();
    s.MovingRect = false;
}

void PrintLayout::ApplyPrintMargins()
{
    const int left = ReadInt(PrinterMarginLeft);
    const int top = ReadInt(PrinterMarginTop);
    const int right = ReadInt(PrinterMarginRight);
    const int bottom = ReadInt(PrinterMarginBottom);
    // QMargins takes left, top, right, bottom in that order. This is the only place the typed or
    // dragged margins reach the chart.
    Chart->PrintMargins = QMargins(left, top, right, bottom);
}

bool PrintLayout::PrinterInstalled()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        return true;
    gui::dialogs().Error(kNoPrinterText);
    return false;
}

void PrintLayout::UseChosenPrinter()
{
    // The printer shown in the list is the one the print commands start from.
    const QString name = PrinterName->currentText();
    // A name typed into the editable list that matches no installed printer leaves the current
    // printer as it is.
    if (!QPrinterInfo::availablePrinterNames().contains(name))
        return;
    QPrinter& printer = metafile::CurrentPrinter();
    // An empty output file name makes the QPrinter print to the printer device rather than to a
    // file.
    printer.setOutputFileName(QString());
    printer.setPrinterName(name);
}

void PrintLayout::PrinterPrintClick()
{
    if (!PrinterInstalled())
        return;
    // The margins go to the chart first, because PrintRequestOf reads them from it. With no
    // orientation selected, nothing prints.
    ApplyPrintMargins();
    UseChosenPrinter();
    if (OrientationIndex() == kPortrait)
        metafile::PrintPortrait(metafile::CurrentPrinter(), PrintRequestOf(*Chart));
    else if (OrientationIndex() == kLandscape)
        metafile::PrintLandscape(metafile::CurrentPrinter(), PrintRequestOf(*Chart));
}

void PrintLayout::PrinterSetupClick()
{
    if (!PrinterInstalled())
        return;
    UseChosenPrinter();
    // The dialog opens on the orientation the preview shows; what the user
    // changes there is what prints.
    QPrinter& printer = metafile::CurrentPrinter();
    if (OrientationIndex() == kPortrait)
        printer.setPageOrientation(QPageLayout::Portrait);
    else if (OrientationIndex() == kLandscape)
        printer.setPageOrientation(QPageLayout::Landscape);
    // Cancelling the dialog leaves the chart's margins untouched and prints nothing.
    if (!gui::dialogs().Print(printer))
        return;
    ApplyPrintMargins();
    // The orientation-neutral print uses the page setup the dialog left on the printer.
    metafile::Print(metafile::CurrentPrinter(), PrintRequestOf(*Chart));
}
