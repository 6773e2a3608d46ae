/*
 * Builds the print-layout dialog for a chart. The constructor joins the shared PrintGrafState with
 * a setup whose key handler sends edit key presses to txtKeyPress. It lays a white group box over
 * the whole fixed-size window for the print controls and adds Close. CreatePrintGraf sets the
 * chart and records the window in frmPrintGraf, which the destructor clears. Each activation the
 * tracker counts as new loads the print page inside the handler guard.
 */
#include "graph/TfrmPrintGraf.h"

#include <utility>

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>

#include "gui/HandlerGuard.h"
#include "gui/NumericKeyPress.h"
#include "gui/WindowFont.h"

TPrintGrafState PrintGrafState;
TfrmPrintGraf* frmPrintGraf = nullptr;

namespace {

PrintLayoutSetup WindowSetup(TfrmPrintGraf* window)
{
    PrintLayoutSetup setup;
    setup.setupCaption = QStringLiteral("&Setup...");
    setup.printCaption = QStringLiteral("&Print");
    // Key presses in the layout's edits pass through the numeric key filter.
    setup.keys = [window](QObject* sender, QChar& key) { window->txtKeyPress(sender, key); };
    return setup;
}

}  // namespace

TfrmPrintGraf::TfrmPrintGraf(QWidget* parent) : QDialog(parent), PrintLayout(PrintGrafState, WindowSetup(this))
{
    setObjectName("frmPrintGraf");
    setWindowTitle("Print Graph");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(495, 408);
    gui::UseWindowFont(this);

    auto* page = new QGroupBox(this);
    page->setObjectName("PageControlPrint");
    // rect() already has the fixed 495x408 size set above, so the box covers the whole client
    // area.
    page->setGeometry(rect());
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    CreatePrintControls(page);

    Button1 = new QPushButton("&Close", page);
    Button1->setObjectName("Button1");
    Button1->setGeometry(12, 331, 75, 25);
    // The button does not become the default when focused, so Enter in an edit does not reject the
    // dialog through it.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmPrintGraf::~TfrmPrintGraf()
{
    // The pointer is cleared only when it still names this window, not a later one.
    if (frmPrintGraf == this)
        frmPrintGraf = nullptr;
}

std::unique_ptr<QDialog> CreatePrintGraf(chart::TChart& chart)
{
    auto window = std::make_unique<TfrmPrintGraf>();
    window->Chart = &chart;
    // The global is a plain pointer; the returned unique_ptr owns the window.
    frmPrintGraf = window.get();
    return window;
}

bool TfrmPrintGraf::event(QEvent* event)
{
    // A message box or the print dialog closing over the window only hands
    // it back: loading then would throw away the orientation and the margins
    // the user has chosen.
    if (activation_.IsNewActivation(*event))
        gui::RunGuarded([this] { FormActivate(); });
    return QDialog::event(event);
}

void TfrmPrintGraf::FormActivate()
{
    // A window made without CreatePrintGraf has no chart and loads nothing.
    if (Chart != nullptr)
        LoadPrintPage();
}

void TfrmPrintGraf::txtKeyPress(QObject* sender, QChar& key) { gui::NumericKeyPress(sender, key); }
