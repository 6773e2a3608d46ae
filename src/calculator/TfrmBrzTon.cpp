// The main window: its controls, their places and the binding of the
// handlers. The handlers live in TfrmBrzTonSpheres.cpp and
// TfrmBrzTonShapes.cpp.
#include "calculator/TfrmBrzTon.h"

#include <memory>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

#include "calculator/Artwork.h"
#include "calculator/ControlStyle.h"
#include "calculator/FocusEnter.h"
#include "calculator/ShapeClasses.h"
#include "calculator/ShapeListBox.h"
#include "calculator/TfrmAbout.h"
#include "calculator/TfrmAboutCalc.h"
#include "gui/HandlerGuard.h"
#include "gui/KeyPress.h"
#include "gui/LabeledEdit.h"
#include "gui/ListClick.h"
#include "gui/NumericKeyPress.h"
#include "gui/WindowFont.h"

// Set by the start-up code, which creates this window before the population windows that take it
// as parent.
TfrmBrzTon* frmBrzTon = nullptr;

namespace {

using calculator::SetBoldColour;

// Fixed size of the white client area in pixels; every control below sits at absolute coordinates
// within it, so moving or resizing one means checking its neighbours by hand.
const QSize kClientSize(715, 449);

// Sets the object name and hands the same pointer back, so a control is created, named and stored
// in one expression; the names let the tests and other windows find controls by objectName.
template <typename T>
T* Named(T* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A labelled edit with its caption to the left; bounds are the edit's.
gui::LabeledEdit* NewEdit(QWidget* parent, const char* name, const QString& caption, const QString& text,
                          const QRect& bounds)
{
    // The edit gets its caption and label position before its bounds and text; no change handler
    // exists yet, so the initial text triggers nothing.
    auto* edit = Named(new gui::LabeledEdit(parent), name);
    edit->EditLabel()->SetCaption(caption);
    edit->SetLabelPosition(gui::LabelPosition::Left);
    edit->setGeometry(bounds);
    edit->setText(text);
    return edit;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, const QRect& bounds)
{
    auto* label = Named(new QLabel(caption, parent), name);
    label->setGeometry(bounds);
    return label;
}

QLabel* NewResult(QWidget* parent, const char* name, const QRect& bounds)
{
    // Result labels start empty and are filled by the handlers; only the colour sets them apart
    // from a plain label.
    QLabel* label = NewLabel(parent, name, QString(), bounds);
    SetBoldColour(label, calculator::kResultColour);
    return label;
}

QLabel* NewUnit(QWidget* parent, const char* name, const QString& caption, const QRect& bounds)
{
    QLabel* label = NewLabel(parent, name, caption, bounds);
    SetBoldColour(label, calculator::kUnitColour);
    return label;
}

QGroupBox* NewGroup(QWidget* parent, const char* name, const QString& caption, const QRect& bounds)
{
    auto* group = Named(new QGroupBox(caption, parent), name);
    group->setGeometry(bounds);
    return group;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, const QRect& bounds)
{
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setGeometry(bounds);
    return button;
}

// Axis sliders: positions 1 to 100, no tick marks.
QSlider* NewTrackBar(QWidget* parent, const char* name, const QRect& bounds)
{
    // Position 1 is the start; the axis field shows the position squared in thousandths of a
    // millimetre, so the range covers 0.001 to 10 mm.
    auto* trackBar = Named(new QSlider(Qt::Horizontal, parent), name);
    trackBar->setRange(1, 100);
    trackBar->setValue(1);
    trackBar->setTickPosition(QSlider::NoTicks);
    trackBar->setGeometry(bounds);
    return trackBar;
}

}  // namespace

TfrmBrzTon::TfrmBrzTon(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmBrzTon"));
    setWindowTitle(QStringLiteral("Settling velocity of particles in the water and the seawater"));
    // With CustomizeWindowHint only the listed buttons appear, so this fixed-size window has no
    // maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(calculator::ProgramIcon());
    gui::UseWindowFont(this);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientSize);
    // Copies the client's palette and sets its window colour to white; setAutoFillBackground makes
    // the widget actually paint that colour.
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    // Each Create call stores its controls in fields that FormCreate and BindHandlers use, so all
    // of them must run before those two.
    CreateMenu();
    CreateFluidGroup(client);
    CreateSphereGroup(client);
    CreateShapeGroup(client);
    CreateBottomLine(client);
    // The client area keeps its size; the window is as large as client and menu.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Initial screen position of the window's top-left corner.
    move(411, 231);

    // Start values first, connections last: the start texts and the first list row are set while
    // no handler is connected.
    FormCreate();
    BindHandlers();
}

void TfrmBrzTon::CreateMenu()
{
    // One menu with two entries; BindHandlers connects their triggered signals to the information
    // windows.
    About1 = menuBar()->addMenu(QStringLiteral("About..."));
    About1->setObjectName(QStringLiteral("About1"));
    Version1 = About1->addAction(QStringLiteral("Version"));
    Version1->setObjectName(QStringLiteral("Version1"));
    Calculation1 = About1->addAction(QStringLiteral("Calculation"));
    Calculation1->setObjectName(QStringLiteral("Calculation1"));
}

void TfrmBrzTon::CreateFluidGroup(QWidget* client)
{
    // Temperature starts at 20 °C and salinity at 0 g/kg; the two result labels to their right
    // show density and viscosity.
    GroupBox1 = NewGroup(client, "GroupBox1", QStringLiteral("Fluid conditions"), QRect(8, 6, 345, 84));
    txtTemp = NewEdit(GroupBox1, "txtTemp", QString::fromUtf8("Temperature (°C):"), QStringLiteral("20"),
                      QRect(108, 22, 57, 21));
    txtSal = NewEdit(GroupBox1, "txtSal", QStringLiteral("Salinity (g/kg):"), QStringLiteral("0"),
                     QRect(108, 52, 57, 21));
    Label1 = NewLabel(GroupBox1, "Label1", QStringLiteral("Density (kg/m3):"), QRect(178, 25, 100, 16));
    oznDens = NewResult(GroupBox1, "oznDens", QRect(278, 25, 64, 16));
    Label2 = NewLabel(GroupBox1, "Label2", QStringLiteral("Viscosity (kg/m/s):"), QRect(178, 55, 100, 16));
    oznVisk = NewResult(GroupBox1, "oznVisk", QRect(278, 55, 64, 16));

    // Particle density sits outside the group box, directly on the client area, with a default of
    // 2500 kg/m3.
    txtPartikDens = NewEdit(client, "txtPartikDens", QStringLiteral("Particle density (kg/m3):"),
                            QStringLiteral("2500"), QRect(150, 98, 64, 21));
}

void TfrmBrzTon::CreateSphereGroup(QWidget* client)
{
    GroupBox2 = NewGroup(client, "GroupBox2", QStringLiteral("Spherical particles"), QRect(8, 130, 345, 272));
    // The fall diameter and velocity edits start empty; the handlers in TfrmBrzTonSpheres.cpp
    // compute each from the other.
    txtFallDiameter = NewEdit(GroupBox2, "txtFallDiameter", QStringLiteral("Grain fall diameter:"), QString(),
                              QRect(130, 26, 100, 21));
    Label3 = NewUnit(GroupBox2, "Label3", QStringLiteral("mm"), QRect(236, 29, 60, 16));
    txtVelocity = NewEdit(GroupBox2, "txtVelocity", QStringLiteral("Settling velocity:"), QString(),
                          QRect(130, 56, 100, 21));
    Label4 = NewUnit(GroupBox2, "Label4", QStringLiteral("m/s"), QRect(236, 59, 60, 16));
    txtSieveDiameter = NewEdit(GroupBox2, "txtSieveDiameter", QStringLiteral("Grain sieve diameter:"),
                               QString(), QRect(130, 86, 100, 21));
    // The sieve diameter is output only: read-only and coloured as a read-only field.
    txtSieveDiameter->setReadOnly(true);
    calculator::SetFieldColour(txtSieveDiameter, calculator::kReadOnlyFieldColour);
    oznUnitSieveDiam = NewUnit(GroupBox2, "oznUnitSieveDiam", QStringLiteral("mm"), QRect(236, 89, 80, 16));
    cbPhi = Named(new QCheckBox(QStringLiteral("Particle diameter as Phi value"), GroupBox2), "cbPhi");
    cbPhi->setGeometry(130, 114, 200, 18);

    oznPartikVol = NewResult(GroupBox2, "oznPartikVol", QRect(14, 150, 320, 16));
    oznPartikMas = NewResult(GroupBox2, "oznPartikMas", QRect(14, 174, 320, 16));
    btnRandPartik = NewButton(GroupBox2, "btnRandPartik", QStringLiteral("Random particles"),
                              QRect(14, 232, 120, 27));
}

void TfrmBrzTon::CreateShapeGroup(QWidget* client)
{
    GroupBox3 = NewGroup(client, "GroupBox3", QStringLiteral("Non-spherical particles"), QRect(362, 6, 345, 435));
    GroupBox4 = NewGroup(GroupBox3, "GroupBox4", QStringLiteral("Particles shape list:"), QRect(10, 18, 325, 154));
    // A ShapeListBox, so once FormCreate selects row 0 some class stays selected; the rows come
    // from ShapeClassItems, and a row's index is the class number the grain functions receive.
    PartikShapeList = Named(new calculator::ShapeListBox(GroupBox4), "PartikShapeList");
    PartikShapeList->setGeometry(8, 18, 309, 128);
    PartikShapeList->addItems(calculator::ShapeClassItems());
    SetBoldColour(PartikShapeList, calculator::kResultColour);

    Label5 = NewLabel(GroupBox3, "Label5", QStringLiteral("Re = Reynolds number"), QRect(18, 180, 130, 16));
    calculator::SetTextColour(Label5, calculator::kReynoldsColour);
    // The Reynolds number shares the caption's colour; ShapePartikMasVol writes its text with a
    // leading " = ".
    oznReyNumb = NewLabel(GroupBox3, "oznReyNumb", QString(), QRect(150, 180, 180, 16));
    calculator::SetTextColour(oznReyNumb, calculator::kReynoldsColour);

    GroupBox5 = NewGroup(GroupBox3, "GroupBox5", QStringLiteral("Diameter of three orthogonal axes"),
                         QRect(10, 200, 325, 108));
    // The three axis edits and sliders sit inside GroupBox5; PartikShapeListClick hides or shows
    // them for the selected class.
    CreateShapeAxes(GroupBox5);

    oznShapeVol = NewResult(GroupBox3, "oznShapeVol", QRect(18, 314, 310, 16));
    oznShapeMas = NewResult(GroupBox3, "oznShapeMas", QRect(18, 334, 310, 16));

    // The box's caption is bold in the unit colour at 10 points; the label inside receives the
    // velocity in m/s.
    GroupBox6 = NewGroup(GroupBox3, "GroupBox6", QStringLiteral("Settling velocity:"), QRect(10, 360, 200, 56));
    SetBoldColour(GroupBox6, calculator::kUnitColour);
    calculator::SetPointSize(GroupBox6, 10);
    oznSetVel = NewLabel(GroupBox6, "oznSetVel", QString(), QRect(10, 26, 184, 20));

    btnRandNonSferPart = NewButton(GroupBox3, "btnRandNonSferPart", QStringLiteral("Random particles"),
                                   QRect(218, 389, 117, 27));
}

void TfrmBrzTon::CreateShapeAxes(QGroupBox* group)
{
    // Axes start at 0 mm; the sliders beside them write these fields rather than holding values of
    // their own.
    txtLongDiam = NewEdit(group, "txtLongDiam", QStringLiteral("Long (mm):"), QStringLiteral("0"),
                          QRect(110, 22, 70, 21));
    txtInterDiam = NewEdit(group, "txtInterDiam", QStringLiteral("Intermediate (mm):"), QStringLiteral("0"),
                           QRect(110, 50, 70, 21));
    txtShortDiam = NewEdit(group, "txtShortDiam", QStringLiteral("Short (mm)"), QStringLiteral("0"),
                           QRect(110, 78, 70, 21));
    TrackBar1 = NewTrackBar(group, "TrackBar1", QRect(188, 20, 128, 25));
    TrackBar2 = NewTrackBar(group, "TrackBar2", QRect(188, 48, 128, 25));
    TrackBar3 = NewTrackBar(group, "TrackBar3", QRect(188, 76, 128, 25));
}

void TfrmBrzTon::CreateBottomLine(QWidget* client)
{
    BitBtn1 = NewButton(client, "BitBtn1", QStringLiteral("&Close"), QRect(8, 413, 84, 27));
    // The close button takes the platform style's standard close icon.
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    Label6 = NewLabel(client, "Label6", QStringLiteral("Settling Velocity project, 2026"), QRect(102, 420, 250, 16));
    QFont italic = Label6->font();
    italic.setItalic(true);
    italic.setPointSize(7);
    Label6->setFont(italic);
}

void TfrmBrzTon::FormCreate()
{
    // Runs FluidProperties for the default temperature and salinity before any handler is bound,
    // then empties the result labels of both groups.
    FluidProperties();
    oznPartikVol->clear();
    oznPartikMas->clear();
    // Selecting by code runs no handler: the handlers are bound afterwards.
    PartikShapeList->setCurrentRow(0);
    oznShapeVol->clear();
    oznShapeMas->clear();
    oznReyNumb->clear();
    oznSetVel->clear();
}

// Wires every control to its handler; called once, from the constructor, after FormCreate.
void TfrmBrzTon::BindHandlers()
{
    // Both fluid fields share TempSalChange and pass themselves, so the handler knows which field
    // changed.
    gui::OnChange(txtTemp, [this] { TempSalChange(txtTemp); });
    gui::OnChange(txtSal, [this] { TempSalChange(txtSal); });
    // The two sphere fields share SphereFieldChange, each passing itself as the field that started
    // the change.
    gui::OnChange(txtFallDiameter, [this] { SphereFieldChange(txtFallDiameter); });
    gui::OnChange(txtVelocity, [this] { SphereFieldChange(txtVelocity); });
    calculator::OnEnter(txtFallDiameter, [this] { txtFallDiameterEnter(); });
    calculator::OnEnter(txtVelocity, [this] { txtVelocityEnter(); });
    gui::OnClick(cbPhi, [this] { cbPhiClick(); });
    // Every number field but the particle density takes only what a number needs.
    for (gui::LabeledEdit* field : {txtTemp, txtSal, txtFallDiameter, txtVelocity, txtSieveDiameter, txtLongDiam,
                                    txtInterDiam, txtShortDiam})
        gui::OnKeyPress(field, [this](QObject* sender, QChar& key) { txtKeyPress(sender, key); });

    gui::OnListClick(PartikShapeList, [this] { PartikShapeListClick(); });
    // The sliders only write the axis fields; the grain is recomputed by the axis fields' change
    // handlers bound just below, not by the sliders.
    connect(TrackBar1, &QSlider::valueChanged, this, gui::Guarded([this] { TrackBar1Change(); }));
    connect(TrackBar2, &QSlider::valueChanged, this, gui::Guarded([this] { TrackBar2Change(); }));
    connect(TrackBar3, &QSlider::valueChanged, this, gui::Guarded([this] { TrackBar3Change(); }));
    for (gui::LabeledEdit* axis : {txtLongDiam, txtInterDiam, txtShortDiam})
        gui::OnChange(axis, [this] { ShapePartikMasVol(); });
    gui::OnClick(btnRandPartik, [this] { btnRandPartikClick(); });
    gui::OnClick(btnRandNonSferPart, [this] { btnRandNonSferPartClick(); });

    gui::OnClick(BitBtn1, [this] { close(); });
    connect(Version1, &QAction::triggered, this, gui::Guarded([this] { Version1Click(); }));
    connect(Calculation1, &QAction::triggered, this, gui::Guarded([this] { Calculation1Click(); }));
}

namespace {

// Shows a window created for this one display and frees it afterwards,
// also when the display ends through an error.
template <typename Window>
void ShowInformation(Window*& global)
{
    // The dialog is owned by the unique_ptr and has no parent, so only this function deletes it.
    std::unique_ptr<Window> window(new Window(nullptr));
    global = window.get();
    // Declared after the unique_ptr, Release is destroyed first: the global is cleared before the
    // dialog is deleted, so it never points at a freed dialog, even when exec ends by exception.
    struct Release {
        Window*& global;
        ~Release() { global = nullptr; }
    } release{global};
    // exec blocks until the dialog closes; while it runs, the global points at the open window.
    window->exec();
}

}  // namespace

void TfrmBrzTon::txtKeyPress(QObject* sender, QChar& key) { gui::NumericKeyPress(sender, key); }

// Each menu entry builds a fresh information dialog for a single showing.
void TfrmBrzTon::Version1Click() { ShowInformation(frmAbout); }

void TfrmBrzTon::Calculation1Click() { ShowInformation(frmAboutCalc); }
