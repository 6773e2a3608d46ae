/*
 * Builds and runs the dialog that draws random non-spherical particles. After the user picks a
 * distribution, a grid of limit and Weibull shape edits appears for the long and short axes, and
 * for the intermediate axis when the shape class has one. The shape class comes from the main
 * window on each use, and the fluid and particle properties once per show. OK checks the count and
 * memory, then GenerateParticles reads and checks the limits into Axes_ and appends grain lines,
 * under a progress box, to the particle list headed by the shape class's column names. The menu
 * saves the list, graphs one column's frequency or opens the distribution's formula.
 */
#include "populations/TfrmRandNonSferPartik.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include "populations/ParticleList.h"
#include <QPushButton>

#include "gui/CentreOnScreen.h"
#include "gui/Dialogs.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"
#include "gui/UpDown.h"
#include "physics/CheckedMath.h"
#include "populationlines/ColumnNames.h"
#include "populations/FillHeaderSections.h"
#include "populations/FrequencyOfColumn.h"
#include "populationlines/GrainLimits.h"
#include "populationlines/GrainReynolds.h"
#include "populations/ListDocument.h"
#include "populations/ListMemory.h"
#include "populations/RunProgressBox.h"
#include "populations/HeaderControl.h"
#include "populations/MainWindowLink.h"
#include "populations/MemoLines.h"
#include "gui/ModalRunner.h"
#include "populationlines/PopulationMessages.h"
#include "populations/PopulationWidgets.h"
#include "populations/SavePopulation.h"
#include "populations/ShowDistributionFormula.h"
#include "populations/TfrmVarList.h"
#include "runtime/NumberText.h"
#include "runtime/Random.h"

TfrmRandNonSferPartik* frmRandNonSferPartik = nullptr;

namespace {

using populations::DistributionKind;


// Grid geometry inside gbDistPar: three columns of edit and up-down, three rows.
const int kColumnX[3] = {86, 152, 218};
// Row 0 holds the minima, row 1 the maxima (or mean or scale), and row 2 the Weibull shapes; the
// columns are the long, short and intermediate axis.
const int kRowY[3] = {36, 62, 88};
const int kEditWidth = 46;

// Only an empty text or exactly "0" counts as missing; texts such as "0.0" or " 0" pass here.
bool Missing(const QLineEdit* edit)
{
    return edit->text().isEmpty() || edit->text() == "0";
}

// An edit's millimetres as centimetres.
long double Centimetres(const QLineEdit* edit)
{
    // Millimetres to centimetres: "25" gives 2.5.
    return rt::StrToFloat(edit->text().toStdString()) / 10;
}

// Shows a check's message; true when there is one.
bool Refused(const std::optional<std::string>& message)
{
    // An empty optional means the check passed, so nothing is shown and false comes back.
    if (message)
        gui::dialogs().Error(QString::fromStdString(*message));
    return message.has_value();
}

long double ReadReal(const QLineEdit* edit)
{
    return rt::StrToFloat(edit->text().toStdString());
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

QLineEdit* MakeGridEdit(QWidget* parent, const char* name, int column, int row)
{
    // Starts at "0", which Missing treats as no value until the user or an up-down writes one;
    // column 1, row 2 lands at x 152, y 88.
    auto* edit = new QLineEdit("0", parent);
    edit->setObjectName(name);
    edit->setGeometry(kColumnX[column], kRowY[row], kEditWidth, 21);
    return edit;
}

gui::UpDown* MakeUpDown(QWidget* parent, const char* name, QLineEdit* edit, int max)
{
    auto* upDown = new gui::UpDown(parent);
    upDown->setObjectName(name);
    // Positions run from 0 to max in steps of 1, and the click handlers scale them: 1000 gives at
    // most 10 for diameters, and 100 gives at most 10 for shapes.
    upDown->SetMin(0);
    upDown->SetMax(max);
    upDown->SetIncrement(1);
    upDown->SetAssociate(edit);
    // The up-down writes its position into the edit; the edits start at "0".
    upDown->SetPosition(0);
    return upDown;
}

}  // namespace

TfrmRandNonSferPartik::TfrmRandNonSferPartik(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmRandNonSferPartik");
    setWindowTitle("Random non-spherical particles");
    QWidget* client = populations::MakeWindowClient(this, {781, 352});
    BuildControls(client);
    BuildMenu();
    populations::PlaceMenuAndClient(this, MainMenu1, client);
    // This comes last because it connects signals of every control and menu action built above;
    // run any earlier, it would reach unset pointers.
    BindHandlers();
}

void TfrmRandNonSferPartik::BuildControls(QWidget* client)
{
    using namespace populations;
    GroupBox1 = MakeGroupBox(client, "GroupBox1", "Select diameters distribution:", {8, 4, 285, 104}, false);
    SelectDistribution = MakeDistributionList(GroupBox1, {"Uniform", "Normal", "Log normal", "Exponential", "Weibull"},
                                              {10, 18, 265, 80});

    gbDistPar = MakeGroupBox(client, "gbDistPar", "Distribution parameters", {8, 112, 285, 146}, false);
    BuildGrid();
    // Hidden until the user picks a distribution, when IzborRazdiobe shows it with the rows that
    // distribution needs.
    gbDistPar->hide();

    txtPartCount = MakeCountEdit(client, "txtPartCount", {104, 266, 80, 21}, false);

    BitBtn1 = MakeButton(client, "BitBtn1", "&Close", {8, 318, 75, 25});
    btnRepeat = MakeButton(client, "btnRepeat", "&Repeat", {112, 318, 75, 25});
    btnRepeat->hide();
    btnOK = MakeButton(client, "btnOK", "&OK", {216, 318, 75, 25});

    GroupBox3 = MakeGroupBox(client, "GroupBox3", "Random particles:", {301, 4, 472, 344}, false);
    HeaderControl1 = new HeaderControl(GroupBox3);
    HeaderControl1->setObjectName("HeaderControl1");
    Memo1 = MakeParticleMemo(GroupBox3);
    PlaceListInGroupBox(GroupBox3, HeaderControl1, Memo1);
}

void TfrmRandNonSferPartik::BuildGrid()
{
    oznDLong = MakeLabel(gbDistPar, "oznDLong", "DLong", {kColumnX[0], 18, 60, 16});
    oznDShort = MakeLabel(gbDistPar, "oznDShort", "DShort", {kColumnX[1], 18, 60, 16});
    oznDInter = MakeLabel(gbDistPar, "oznDInter", "DInter", {kColumnX[2], 18, 60, 16});
    // Row captions sit 3 pixels below their edits' top so they line up with the text;
    // IzborRazdiobe writes their words.
    oznPar1 = MakeLabel(gbDistPar, "oznPar1", "", {8, kRowY[0] + 3, 76, 16});
    oznPar2 = MakeLabel(gbDistPar, "oznPar2", "", {8, kRowY[1] + 3, 76, 16});
    oznPar3 = MakeLabel(gbDistPar, "oznPar3", "", {8, kRowY[2] + 3, 76, 16});

    txtDLongMin = MakeGridEdit(gbDistPar, "txtDLongMin", 0, 0);
    txtDShortMin = MakeGridEdit(gbDistPar, "txtDShortMin", 1, 0);
    txtDInterMin = MakeGridEdit(gbDistPar, "txtDInterMin", 2, 0);
    txtDLongMax = MakeGridEdit(gbDistPar, "txtDLongMax", 0, 1);
    txtDShortMax = MakeGridEdit(gbDistPar, "txtDShortMax", 1, 1);
    txtDInterMax = MakeGridEdit(gbDistPar, "txtDInterMax", 2, 1);
    txtDLongShape = MakeGridEdit(gbDistPar, "txtDLongShape", 0, 2);
    txtDShortShape = MakeGridEdit(gbDistPar, "txtDShortShape", 1, 2);
    txtDInterShape = MakeGridEdit(gbDistPar, "txtDInterShape", 2, 2);

    UpDown1 = MakeUpDown(gbDistPar, "UpDown1", txtDLongMin, 1000);
    UpDown1->SetWrap(true);
    UpDown2 = MakeUpDown(gbDistPar, "UpDown2", txtDLongMax, 1000);
    UpDown3 = MakeUpDown(gbDistPar, "UpDown3", txtDShortMin, 1000);
    UpDown4 = MakeUpDown(gbDistPar, "UpDown4", txtDShortMax, 1000);
    UpDown5 = MakeUpDown(gbDistPar, "UpDown5", txtDInterMin, 1000);
    UpDown6 = MakeUpDown(gbDistPar, "UpDown6", txtDInterMax, 1000);
    UpDown7 = MakeUpDown(gbDistPar, "UpDown7", txtDLongShape, 100);
    UpDown8 = MakeUpDown(gbDistPar, "UpDown8", txtDShortShape, 100);
    UpDown9 = MakeUpDown(gbDistPar, "UpDown9", txtDInterShape, 100);

    // Shows the Reynolds number at the three minimum diameters; MinDiametersChange keeps it
    // current.
    oznRe = MakeLabel(gbDistPar, "oznRe", "", {8, 120, 270, 16});
    QFont bold = oznRe->font();
    bold.setBold(true);
    oznRe->setFont(bold);
    oznRe->setStyleSheet("color: #800000;");
}

void TfrmRandNonSferPartik::BuildMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    Save1 = MainMenu1->addAction("Save...");
    Save1->setObjectName("Save1");
    QMenu* graph = MainMenu1->addMenu("Graph...");
    graph->setObjectName("Graph1");
    Frequency1 = graph->addAction("Frequency");
    Frequency1->setObjectName("Frequency1");
    Distribution1 = MainMenu1->addAction("Distribution");
    Distribution1->setObjectName("Distribution1");
}

void TfrmRandNonSferPartik::BindHandlers()
{
    // Runs only on a user's pick, so FormShow clearing the choice does not rebuild the grid.
    populations::OnDistributionChoice(SelectDistribution, [this] { IzborRazdiobe(); });
    for (gui::UpDown* upDown : {UpDown1, UpDown2, UpDown3, UpDown4, UpDown5, UpDown6})
        upDown->OnClick([this, upDown](gui::UpDownButton) { DiametersClick(upDown); });
    for (gui::UpDown* upDown : {UpDown7, UpDown8, UpDown9})
        upDown->OnClick([this, upDown](gui::UpDownButton) { ShapeClick(upDown); });
    // All six limit edits, maxima too, recompute the Reynolds label, which reads only the three
    // minima.
    for (QLineEdit* edit : {txtDLongMin, txtDShortMin, txtDInterMin, txtDLongMax, txtDShortMax, txtDInterMax})
        gui::OnChange(edit, [this, edit] { MinDiametersChange(edit); });
    gui::OnClick(btnOK, [this] { btnOKClick(); });
    gui::OnClick(btnRepeat, [this] { btnRepeatClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Save1, &QAction::triggered, this, gui::Guarded([this] { Save1Click(); }));
    connect(Frequency1, &QAction::triggered, this, gui::Guarded([this] { Frequency1Click(); }));
    connect(Distribution1, &QAction::triggered, this, gui::Guarded([this] { Distribution1Click(); }));
}

int TfrmRandNonSferPartik::ShapeClass() const
{
    // Read from the main window on every call, so each check uses the shape class current at that
    // moment.
    return populations::ShapeClassFromMainWindow();
}

bool TfrmRandNonSferPartik::Weibull() const
{
    // List rows are cast straight to DistributionKind here and in the switches, so the list's
    // order Uniform, Normal, Log normal, Exponential, Weibull must match the enum.
    return SelectDistribution->currentRow() == static_cast<int>(DistributionKind::Weibull);
}

QList<QWidget*> TfrmRandNonSferPartik::GridControls() const
{
    // These are all 24 grid pieces: six captions, nine edits and nine up-downs; gbDistPar and the
    // Reynolds label are not among them.
    return {oznPar1,        oznPar2,      oznPar3,      oznDLong,     oznDShort,     oznDInter,
            txtDLongMin,    txtDShortMin, txtDInterMin, txtDLongMax,  txtDShortMax,  txtDInterMax,
            txtDLongShape,  txtDShortShape, txtDInterShape, UpDown1,  UpDown2,       UpDown3,
            UpDown4,        UpDown5,      UpDown6,      UpDown7,      UpDown8,       UpDown9};
}

void TfrmRandNonSferPartik::showEvent(QShowEvent* event)
{
    // FormShow runs before the base show, so the grid is hidden and the properties read before the
    // window appears and is centred.
    gui::RunGuarded([this] { FormShow(); });
    QDialog::showEvent(event);
    gui::CentreOnScreen(this);
}

void TfrmRandNonSferPartik::FormShow()
{
    // Clearing runs no handler, so the grid stays hidden until the user picks again.
    populations::ClearDistributionChoice(SelectDistribution);
    // Properties are read once per show; later changes in the main window reach the Reynolds label
    // and checks only on the next show.
    Properties_ = populations::PropertiesFromMainWindow();
    for (QWidget* control : GridControls())
        control->hide();
}

void TfrmRandNonSferPartik::IzborRazdiobe()
{
    // Everything is hidden first; then the long and short minimum and maximum rows, which every
    // distribution needs, are shown.
    for (QWidget* control : GridControls())
        control->hide();
    for (QWidget* control : std::initializer_list<QWidget*>{oznPar1, oznPar2, oznDLong, oznDShort, txtDLongMin,
                                                          txtDLongMax, txtDShortMin, txtDShortMax, UpDown1, UpDown2,
                                                          UpDown3, UpDown4})
        control->show();
    // The intermediate column appears only for shape classes with that axis, and its shape edit
    // only when Weibull is chosen as well.
    const bool threeAxes = populations::HasInterAxis(ShapeClass());
    if (threeAxes) {
        for (QWidget* control : std::initializer_list<QWidget*>{oznDInter, txtDInterMin, txtDInterMax, UpDown5, UpDown6})
            control->show();
        if (Weibull()) {
            txtDInterShape->show();
            UpDown9->show();
        }
    }
    gbDistPar->show();
    // A new choice starts over: Repeat hidden, OK enabled and the old list cleared.
    btnRepeat->hide();
    btnOK->setEnabled(true);
    Memo1->clear();

    oznPar1->setText("Min (mm):");
    // Row 1 reads Mean for Exponential, Scale for Weibull and Max for Uniform, Normal and Log
    // normal; only Weibull shows row 2.
    switch (static_cast<DistributionKind>(SelectDistribution->currentRow())) {
    case DistributionKind::Exponential:
        oznPar2->setText("Mean (mm):");
        break;
    case DistributionKind::Weibull:
        oznPar2->setText("Scale (mm):");
        oznPar3->setText("Shape:");
        for (QWidget* control : std::initializer_list<QWidget*>{oznPar3, txtDLongShape, txtDShortShape, UpDown7, UpDown8})
            control->show();
        break;
    default:
        oznPar2->setText("Max (mm):");
        break;
    }

    VarNames_ = populations::GrainColumnNames(ShapeClass());
    // Reset to 0 before FillHeaderSections, which takes it by reference; the group box is then
    // made 40 pixels wider than that width.
    HeaderWidth_ = 0;
    MyDraw::FillHeaderSections(VarNames_, HeaderControl1, HeaderWidth_);
    GroupBox3->setFixedWidth(HeaderWidth_ + 40);
}

void TfrmRandNonSferPartik::DiametersClick(gui::UpDown* upDown)
{
    // The position is scaled by 0.01, so position 250 gives 2.5, written into the linked edit.
    gui::SetText(upDown->Associate(), QString::fromStdString(rt::FormatFixed(upDown->Position() * 0.01L, 7, 2)));
}

void TfrmRandNonSferPartik::ShapeClick(gui::UpDown* upDown)
{
    // The position is scaled by 0.1, so position 15 gives 1.5.
    gui::SetText(upDown->Associate(), QString::fromStdString(rt::FormatFixed(upDown->Position() * 0.1L, 7, 1)));
}

void TfrmRandNonSferPartik::MinDiametersChange(QLineEdit* changed)
{
    // An emptied edit leaves the last number shown.
    if (changed->text().isEmpty())
        return;
    const long double longAxis = Centimetres(txtDLongMin);
    const long double shortAxis = Centimetres(txtDShortMin);
    const long double interAxis = Centimetres(txtDInterMin);
    // Passed as long, inter, short; CheckGrainReynolds below takes short, long, inter, so keep
    // each call's own order.
    const long double Re = populations::GrainReynolds(ShapeClass(), longAxis, interAxis, shortAxis, Properties_);
    oznRe->setText("Min Reynolds number = " + QString::fromStdString(rt::FormatGeneral(Re, 5, 2)));
}

bool TfrmRandNonSferPartik::ParamsMissing()
{
    // Checks only the edits IzborRazdiobe shows for this distribution and shape class, and shows
    // one message for any gap.
    bool missing = Missing(txtDLongMin) || Missing(txtDLongMax) || Missing(txtDShortMin) || Missing(txtDShortMax);
    if (Weibull())
        missing = missing || Missing(txtDLongShape) || Missing(txtDShortShape);
    if (populations::HasInterAxis(ShapeClass())) {
        missing = missing || Missing(txtDInterMin) || Missing(txtDInterMax);
        if (Weibull())
            missing = missing || Missing(txtDInterShape);
    }
    if (missing)
        gui::dialogs().Error(populations::kWrongParameters);
    return missing;
}

bool TfrmRandNonSferPartik::ReadLimits()
{
    // The checks work on the limits as read; the draws take them as 8-byte
    // reals, and a limit beyond their range is an overflow.
    const long double longMin = Centimetres(txtDLongMin);
    const long double longMax = Centimetres(txtDLongMax);
    const long double shortMin = Centimetres(txtDShortMin);
    const long double shortMax = Centimetres(txtDShortMax);
    // Axes_ is written before the checks; a refusal returns false, and GenerateParticles then
    // clears the list instead of drawing.
    Axes_.Long.Min = physics::ToDouble(longMin);
    Axes_.Long.Second = physics::ToDouble(longMax);
    Axes_.Short.Min = physics::ToDouble(shortMin);
    Axes_.Short.Second = physics::ToDouble(shortMax);
    if (Refused(populations::CheckAxisLimits("long", longMin, longMax)) ||
        Refused(populations::CheckAxisLimits("short", shortMin, shortMax)))
        return false;
    const bool threeAxes = populations::HasInterAxis(ShapeClass());
    // For two-axis shapes the intermediate limits stay 0 in the Reynolds checks.
    long double interMin = 0;
    long double interMax = 0;
    if (threeAxes) {
        interMin = Centimetres(txtDInterMin);
        interMax = Centimetres(txtDInterMax);
        Axes_.Inter.Min = physics::ToDouble(interMin);
        Axes_.Inter.Second = physics::ToDouble(interMax);
        if (Refused(populations::CheckAxisLimits("inter", interMin, interMax)))
            return false;
    }
    // Checked at both corners: all the minima together, then all the maxima together.
    if (!CheckReynolds("Minimum", shortMin, longMin, interMin) ||
        !CheckReynolds("Maximum", shortMax, longMax, interMax))
        return false;
    if (Weibull()) {
        // Shapes are plain numbers, so they are read without the millimetre conversion.
        Axes_.Long.Shape = physics::ToDouble(ReadReal(txtDLongShape));
        Axes_.Short.Shape = physics::ToDouble(ReadReal(txtDShortShape));
        if (threeAxes)
            Axes_.Inter.Shape = physics::ToDouble(ReadReal(txtDInterShape));
    }
    return true;
}

bool TfrmRandNonSferPartik::CheckReynolds(const char* label, long double shortAxis, long double longAxis,
                                          long double interAxis)
{
    return !Refused(
        populations::CheckGrainReynolds(label, ShapeClass(), shortAxis, longAxis, interAxis, Properties_));
}

void TfrmRandNonSferPartik::btnOKClick()
{
    // Row -1 means nothing is chosen, as after every show.
    if (SelectDistribution->currentRow() < 0) {
        gui::dialogs().Error("No selection distribution!");
        return;
    }
    if (txtPartCount->text().isEmpty() || txtPartCount->text() == "0") {
        gui::dialogs().Error(populations::kNoCountText);
        return;
    }
    // The test above catches only the text "0"; a count that parses to zero or below is stopped
    // here.
    ParticleCount_ = rt::StrToInt(txtPartCount->text().toStdString());
    if (ParticleCount_ < 1) {
        gui::dialogs().Error(populations::kNoCountText);
        return;
    }
    // A line: the first column, one blank and 18 characters per further column, the line break.
    const int lineBytes = 12 + 19 * (populations::ColumnCount(ShapeClass()) - 1) + 1;
    // Four columns, for example, make 12 + 19 * 3 + 1 = 70 bytes per line; when the list would not
    // fit, nothing is drawn.
    if (!populations::ListFitsInMemory(ParticleCount_, lineBytes))
        return;
    GenerateParticles();
}

void TfrmRandNonSferPartik::GenerateParticles()
{
    rt::Randomize();
    // ParamsMissing goes first so ReadLimits never parses an empty edit; either failure clears the
    // list.
    if (ParamsMissing() || !ReadLimits()) {
        Memo1->clear();
        return;
    }
    const auto kind = static_cast<DistributionKind>(SelectDistribution->currentRow());
    populations::ListDocument lines;
    const auto show = [&] { lines.ShowIn(*Memo1); };
    // The box is sized to ParticleCount_ and stays until this function returns.
    populations::RunProgressBox progress(populations::kRunProgressText, ParticleCount_);
    try {
        populations::AppendGrainLines(lines.Sink(), ParticleCount_, ShapeClass(), kind, Axes_, Properties_,
                                      progress.Callback());
    } catch (const populations::RunCancelled&) {
        // The list stays as it was before OK.
        return;
    } catch (...) {
        // Any other failure still shows the lines drawn so far before the exception goes on.
        show();
        throw;
    }
    show();
}

void TfrmRandNonSferPartik::btnRepeatClick()
{
    // Puts the dialog back to its state right after a distribution choice, without rebuilding the
    // grid.
    btnOK->setEnabled(true);
    Memo1->clear();
    btnRepeat->hide();
}

void TfrmRandNonSferPartik::Save1Click()
{
    // The names line may be inserted at the top of the list before the save, and it stays there.
    populations::SavePopulation(Memo1, VarNames_, populations::ColumnCount(ShapeClass()), SaveDialog1_);
}

void TfrmRandNonSferPartik::Frequency1Click()
{
    // frmVarList is shared, so its list is refilled with this shape class's names and left
    // unselected before each run.
    QListWidget* list = frmVarList->lbVarList;
    list->clear();
    for (const std::string& name : VarNames_)
        list->addItem(QString::fromStdString(name));
    list->clearSelection();
    if (gui::RunModal(*frmVarList) != QDialog::Accepted)
        return;
    // Cancel or no selection does nothing; with several rows selected, the first in the returned
    // list is used.
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    FrequencyOfColumn(selected.front().row());
}

void TfrmRandNonSferPartik::FrequencyOfColumn(int column)
{
    // The column count comes from the current shape class, the names from the last distribution
    // choice.
    populations::FrequencyOfColumn(Memo1, VarNames_, populations::ColumnCount(ShapeClass()), column);
}

void TfrmRandNonSferPartik::Distribution1Click()
{
    // Rows 0, 1, 3 and 4 get a picture; Log normal (2) and no choice (-1) open nothing.
    populations::ShowDistributionFormula(SelectDistribution->currentRow());
}
