/*
 * Builds a dialog that generates a list of spherical particles. It draws diameters or settling
 * velocities from a parametric distribution, or from an empirical cumulative table that the user
 * types into the list itself. The constructor builds the controls and the menu, places them, binds
 * the handlers and then sets the start state. IzborRazdiobe reacts to each change of distribution
 * or mode: it relabels the parameters, clears the list and sets the column names. OK checks the
 * inputs and hands off to GenerateParametric or GenerateEmpirical. After an empirical run, the
 * table is kept in EmpiricalTable_ so that Repeat can put it back in the list.
 */
#include "populations/TfrmRandPartik.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include "populations/ParticleList.h"
#include <QPushButton>
#include <QRadioButton>

#include "gui/CentreOnScreen.h"
#include "gui/Dialogs.h"
#include "gui/HandlerGuard.h"
#include "gui/KeyPress.h"
#include "gui/LabeledEdit.h"
#include "gui/NumericKeyPress.h"
#include "physics/CheckedMath.h"
#include "physics/RandomVariates.h"
#include "populationlines/ColumnNames.h"
#include "populationlines/Draws.h"
#include "populations/FillHeaderSections.h"
#include "populations/FrequencyOfColumn.h"
#include "populations/HeaderControl.h"
#include "populationlines/ListLines.h"
#include "populations/ListDocument.h"
#include "populations/ListMemory.h"
#include "populations/MainWindowLink.h"
#include "populations/MemoLines.h"
#include "populations/MemoToTable.h"
#include "populationlines/PopulationMessages.h"
#include "populations/PopulationWidgets.h"
#include "populations/RunProgressBox.h"
#include "populations/SavePopulation.h"
#include "populationlines/SphereParameters.h"
#include "populations/ShowDistributionFormula.h"
#include "populationlines/SpherePopulation.h"
#include "runtime/NumberText.h"

TfrmRandPartik* frmRandPartik = nullptr;

namespace {

using populations::DistributionKind;

// The row of "Empirical" in the distribution list: Uniform is row 0 and Empirical is row 5.
const int kEmpirical = 5;
// "Save..." writes a names line of three columns in every mode.
const int kSavedColumns = 3;
// A line of the list: three columns and its line break.
const int kLineBytes = 12 + 19 + 19 + 1;

// True for an empty parameter text or exactly "0": the generator then does nothing.
bool Unset(const QLineEdit* edit)
{
    // Only the exact text "0" counts as unset, so "0.0" or " 0" pass here and go on to the
    // parameter check.
    return edit->text().isEmpty() || edit->text() == "0";
}

long double ReadReal(const QLineEdit* edit)
{
    return rt::StrToFloat(edit->text().toStdString());
}

}  // namespace

// The order matters: PlaceMenuAndClient needs both the controls and the menu, the handlers need
// every widget to exist, and FormCreate hides widgets that building has just made.
TfrmRandPartik::TfrmRandPartik(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmRandPartik");
    setWindowTitle("Random sphere particles");
    QWidget* client = populations::MakeWindowClient(this, {602, 394});
    BuildControls(client);
    BuildMenu();
    populations::PlaceMenuAndClient(this, MainMenu1, client);
    BindHandlers();
    FormCreate();
}

void TfrmRandPartik::BuildControls(QWidget* client)
{
    using namespace populations;
    // Neither radio button starts checked, so checkedId() returns -1 until the user picks a mode,
    // and btnOKClick refuses that case. The ids 0 and 1 are the two SphereMode values that
    // IzborRazdiobe and GenerateParametric map them to.
    rgIzbor = MakeGroupBox(client, "rgIzbor", "", {8, 4, 289, 58}, false);
    rgIzborButtons = new QButtonGroup(this);
    const char* const modes[] = {"Random settling velocities from diameters", "Random diameters from settling velocities"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(modes[i], rgIzbor);
        button->setObjectName(QString("rgIzbor%1").arg(i));
        button->setGeometry(10, 14 + 20 * i, 270, 18);
        rgIzborButtons->addButton(button, i);
    }

    GroupBox1 = MakeGroupBox(client, "GroupBox1", "Select distribution:", {8, 66, 289, 112}, true);
    SelectDistribution = MakeDistributionList(GroupBox1, {"Uniform", "Normal", "Log normal", "Exponential",
                                                          "Weibull", "Empirical"},
                                              {10, 18, 269, 86});

    GroupBox2 = MakeGroupBox(client, "GroupBox2", "Distribution parameters", {8, 182, 289, 96}, true);
    txtPar1 = MakeLabeledEdit(GroupBox2, "txtPar1", {226, 18, 56, 21}, "");
    txtPar2 = MakeLabeledEdit(GroupBox2, "txtPar2", {226, 44, 56, 21}, "");
    txtPar3 = MakeLabeledEdit(GroupBox2, "txtPar3", {226, 70, 56, 21}, "");

    oznEmpirikText = new QLabel(client);
    oznEmpirikText->setObjectName("oznEmpirikText");
    // The two zero-width spaces print nothing but give word wrap a place to break.
    oznEmpirikText->setText(QString("In fild of Random particles enter the value of the empirical probability "
                                    "F(0<P<=1) and interval values ") +
                            QChar(0x200B) + QChar(0x200B) + "for particles diameter");
    oznEmpirikText->setWordWrap(true);
    oznEmpirikText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    oznEmpirikText->setStyleSheet("color: #800000;");
    // The label sits over the area of GroupBox2. SetParameterLabels shows one and hides the other,
    // so only one is ever visible.
    oznEmpirikText->setGeometry(16, 190, 273, 80);

    txtPartCount = MakeCountEdit(client, "txtPartCount", {112, 290, 80, 21}, true);

    BitBtn1 = MakeButton(client, "BitBtn1", "&Close", {8, 358, 75, 25});
    btnRepeat = MakeButton(client, "btnRepeat", "&Repeat", {114, 358, 75, 25});
    btnOK = MakeButton(client, "btnOK", "&OK", {220, 358, 75, 25});

    // The width set here is later replaced by HeaderWidth_ + 40 whenever the column names change.
    GroupBox3 = MakeGroupBox(client, "GroupBox3", "Random particles:", {305, 4, 288, 386}, true);
    HeaderControl1 = new HeaderControl(GroupBox3);
    HeaderControl1->setObjectName("HeaderControl1");
    Memo1 = MakeParticleMemo(GroupBox3);
    PlaceListInGroupBox(GroupBox3, HeaderControl1, Memo1);
}

void TfrmRandPartik::BuildMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    Save1 = MainMenu1->addAction("Save...");
    Save1->setObjectName("Save1");
    Graph1 = MainMenu1->addMenu("Graph...");
    Graph1->setObjectName("Graph1");
    // The three items start blank, and Frequency1Click fills in their captions each time the
    // submenu opens.
    Frequency1 = Graph1->addMenu("Frequency");
    Frequency1->setObjectName("Frequency1");
    FreqSub1 = Frequency1->addAction("");
    FreqSub2 = Frequency1->addAction("");
    FreqSub3 = Frequency1->addAction("");
    FreqSub1->setObjectName("FreqSub1");
    FreqSub2->setObjectName("FreqSub2");
    FreqSub3->setObjectName("FreqSub3");
    Distribution1 = MainMenu1->addAction("Distribution");
    Distribution1->setObjectName("Distribution1");
}

void TfrmRandPartik::BindHandlers()
{
    populations::OnDistributionChoice(SelectDistribution, [this] { IzborRazdiobe(); });
    // A click on the mode already chosen changes nothing and runs nothing.
    connect(rgIzborButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            gui::RunGuarded([this] { IzborRazdiobe(); });
    });
    // The casts give the initializer list a single element type, QLineEdit*.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(txtPar1), static_cast<QLineEdit*>(txtPar2),
                            static_cast<QLineEdit*>(txtPar3)})
        gui::OnKeyPress(edit, [this](QObject* sender, QChar& key) { txtKeyPress(sender, key); });
    gui::OnClick(btnOK, [this] { btnOKClick(); });
    gui::OnClick(btnRepeat, [this] { btnRepeatClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Save1, &QAction::triggered, this, gui::Guarded([this] { Save1Click(); }));
    // Filling the captions on aboutToShow keeps them in step with the current VarNames_ at the
    // moment the submenu opens.
    connect(Frequency1, &QMenu::aboutToShow, this, gui::Guarded([this] { Frequency1Click(); }));
    connect(FreqSub1, &QAction::triggered, this, gui::Guarded([this] { FrequencyOfColumn(0); }));
    connect(FreqSub2, &QAction::triggered, this, gui::Guarded([this] { FrequencyOfColumn(1); }));
    connect(FreqSub3, &QAction::triggered, this, gui::Guarded([this] { FrequencyOfColumn(2); }));
    connect(Distribution1, &QAction::triggered, this, gui::Guarded([this] { Distribution1Click(); }));
}

void TfrmRandPartik::FormCreate()
{
    txtPar1->EditLabel()->SetCaption("");
    txtPar2->EditLabel()->SetCaption("");
    txtPar3->EditLabel()->SetCaption("");
    // Three empty names, so the Frequency submenu has three entries, all blank, before any choice
    // is made.
    VarNames_.assign(3, std::string());
    oznEmpirikText->hide();
    // Repeat appears only after an empirical run has listed particles.
    btnRepeat->hide();
}

void TfrmRandPartik::showEvent(QShowEvent* event)
{
    // The main window's properties are read before the base class shows the window. Centring comes
    // after, once the window has its shown geometry.
    gui::RunGuarded([this] { FormShow(); });
    QDialog::showEvent(event);
    gui::CentreOnScreen(this);
}

// The main window's particle density and water may have changed since the
// last showing, so every showing reads them afresh.
void TfrmRandPartik::FormShow()
{
    Properties_ = populations::PropertiesFromMainWindow();
}

void TfrmRandPartik::IzborRazdiobe()
{
    oznEmpirikText->hide();
    GroupBox2->show();
    btnRepeat->hide();
    btnOK->setEnabled(true);
    // Any change of distribution or mode throws away the list, whether it holds generated
    // particles or a typed empirical table.
    Memo1->clear();

    const int distribution = SelectDistribution->currentRow();
    const int mode = rgIzborButtons->checkedId();
    // The empirical case always draws diameters and computes velocities, so the mode choice is
    // disabled for it.
    rgIzbor->setEnabled(distribution != kEmpirical);
    // currentRow() is -1 when no row is selected. The labels then keep their last text.
    if (distribution >= 0)
        SetParameterLabels(distribution, mode);
    txtPar1->EditLabel()->SetCaption(Par1Label_);
    txtPar2->EditLabel()->SetCaption(Par2Label_);
    txtPar3->EditLabel()->SetCaption(Par3Label_);

    // SetParameterLabels has just shown the note if the empirical row is chosen, so the note's
    // visibility tells the two cases apart. With no mode chosen, a parametric distribution leaves
    // VarNames_ unchanged.
    if (oznEmpirikText->isHidden()) {
        if (mode == 0)
            VarNames_ = populations::SphereColumnNames(populations::SphereMode::VelocitiesFromDiameters);
        else if (mode == 1)
            VarNames_ = populations::SphereColumnNames(populations::SphereMode::DiametersFromVelocities);
    } else {
        VarNames_ = populations::EmpiricalColumnNames();
    }
    SetVarNames(VarNames_);
    GroupBox3->setFixedWidth(HeaderWidth_ + 40);
}

void TfrmRandPartik::SetParameterLabels(int distribution, int mode)
{
    // The parameter labels are left untouched here, because GroupBox2 is hidden and nobody sees
    // them.
    if (distribution == kEmpirical) {
        GroupBox2->hide();
        oznEmpirikText->show();
        return;
    }
    const bool diameters = mode == 0;
    // With no mode chosen, Par1 and Par2 keep their previous captions. Only the Weibull row has a
    // third parameter.
    if (mode >= 0) {
        Par1Label_ = diameters ? "Lower limit particles diameter (mm)" : "Lower limit settling velocity (m/s)";
        switch (static_cast<DistributionKind>(distribution)) {
        case DistributionKind::Exponential:
            Par2Label_ = diameters ? "Mean particles diameter (mm)" : "Mean settling velocity (m/s)";
            break;
        case DistributionKind::Weibull:
            Par2Label_ = diameters ? "Scale parameter of diameter (mm)" : "Scale parameter of velocity (m/s)";
            break;
        default:
            Par2Label_ = diameters ? "Upper limit particles diameter (mm)" : "Upper limit settling velocity (m/s)";
            break;
        }
    }
    const bool weibull = static_cast<DistributionKind>(distribution) == DistributionKind::Weibull;
    if (weibull)
        Par3Label_ = "Shape parameter";
    txtPar3->setVisible(weibull);
}

void TfrmRandPartik::SetVarNames(const TStringDynArray& names)
{
    VarNames_ = names;
    // The width is zeroed before FillHeaderSections fills it. GroupBox3 is then sized from the
    // result.
    HeaderWidth_ = 0;
    MyDraw::FillHeaderSections(VarNames_, HeaderControl1, HeaderWidth_);
}

void TfrmRandPartik::btnOKClick()
{
    const int distribution = SelectDistribution->currentRow();
    if (distribution < 0) {
        gui::dialogs().Error("No selection distribution!");
        return;
    }
    // The empirical case needs no mode, because it always draws diameters.
    if (distribution != kEmpirical && rgIzborButtons->checkedId() < 0) {
        gui::dialogs().Error("No selection diameter or settling velocitiy!");
        return;
    }
    // The text check catches an empty field and exactly "0". Text such as "00" or "-5" gets
    // through here and is stopped by the check below.
    if (txtPartCount->text().isEmpty() || txtPartCount->text() == "0") {
        gui::dialogs().Error(populations::kNoCountText);
        return;
    }
    // In the empirical case the table must already be typed into the list. An empty first line
    // means there is no data.
    if (distribution == kEmpirical && populations::MemoLine(Memo1, 0).isEmpty()) {
        gui::dialogs().Error(populations::kNoDataText);
        return;
    }
    ParticleCount_ = rt::StrToInt(txtPartCount->text().toStdString());
    if (ParticleCount_ < 1) {
        gui::dialogs().Error(populations::kNoCountText);
        return;
    }
    // When the list would not fit, the click ends here with no message of its own.
    if (!populations::ListFitsInMemory(ParticleCount_, kLineBytes))
        return;
    if (distribution == kEmpirical)
        GenerateEmpirical();
    else
        GenerateParametric(distribution);
}

void TfrmRandPartik::GenerateParametric(int distribution)
{
    const auto kind = static_cast<DistributionKind>(distribution);
    const bool weibull = kind == DistributionKind::Weibull;
    // An unset parameter ends the run silently, with no message and the list unchanged. Weibull
    // also needs the shape parameter in txtPar3.
    if (Unset(txtPar1) || Unset(txtPar2) || (weibull && Unset(txtPar3)))
        return;
    const long double A = ReadReal(txtPar1);
    const long double B = ReadReal(txtPar2);
    const long double C = weibull ? ReadReal(txtPar3) : 0;
    // The draws take 8-byte reals: a value beyond their range is an overflow,
    // not an infinite parameter.
    const populations::DrawParameters parameters{physics::ToDouble(A), physics::ToDouble(B), physics::ToDouble(C)};
    // The check runs on the extended-precision values. A refusal carries a flag that picks a
    // warning box or an error box.
    if (const auto refusal = populations::CheckSphereParameters(kind, A, B, C)) {
        const QString message = QString::fromStdString(refusal->message);
        if (refusal->warning)
            gui::dialogs().Warning(message);
        else
            gui::dialogs().Error(message);
        return;
    }
    // btnOKClick has already refused a missing mode for parametric distributions, so the id here
    // is 0 or 1.
    const auto mode = static_cast<populations::SphereMode>(rgIzborButtons->checkedId());
    populations::ListDocument lines;
    populations::RunProgressBox progress(populations::kRunProgressText, ParticleCount_);
    try {
        // Lines are collected in a document and shown only at the end, so the list changes only
        // when the run finishes or fails.
        populations::AppendSphereLines(lines.Sink(), ParticleCount_, mode, Properties_,
                                       populations::SphereDrawOf(kind, parameters),
                                       progress.Callback());
    } catch (const populations::RunCancelled&) {
        // The list stays as it was before OK.
        return;
    } catch (...) {
        // On any other failure, the lines drawn so far are shown before the exception goes on to
        // the caller.
        lines.ShowIn(*Memo1);
        throw;
    }
    lines.ShowIn(*Memo1);
}

void TfrmRandPartik::GenerateEmpirical()
{
    btnRepeat->hide();
    TNizNiz table;
    // The table is read from the first particle line after the three-column names line. Column 0
    // is the cumulative probability and column 1 the value. A row with one entry adds a
    // probability but no value.
    MyDraw::MemoToTable(Memo1, MyDraw::FirstParticleLine(Memo1, populations::NamesLine(VarNames_, kSavedColumns)),
                        table);
    TDoubleDynArray cumulative;
    TDoubleDynArray values;
    for (const auto& row : table) {
        if (!row.empty())
            cumulative.push_back(static_cast<double>(row[0]));
        if (row.size() > 1)
            values.push_back(static_cast<double>(row[1]));
    }
    // The table is stored before the run so that Repeat can restore it even after the list has
    // been replaced.
    EmpiricalTable_ = table;
    populations::ListDocument lines;
    // After particles are listed, the columns become the sphere names for velocities from
    // diameters. OK is disabled so that the particle list is not read again as a table, and Repeat
    // is offered.
    const auto showParticles = [&] {
        lines.ShowIn(*Memo1);
        SetVarNames(populations::SphereColumnNames(populations::SphereMode::VelocitiesFromDiameters));
        GroupBox3->setFixedWidth(HeaderWidth_ + 40);
        btnOK->setEnabled(false);
        btnRepeat->show();
    };
    populations::RunProgressBox progress(populations::kRunProgressText, ParticleCount_);
    try {
        // The table is built inside the try, so a table that is refused at construction is handled
        // by the catch clauses below.
        const CumulativeTable empirical(std::move(cumulative), std::move(values));
        populations::AppendSphereLines(lines.Sink(), ParticleCount_, populations::SphereMode::VelocitiesFromDiameters,
                                       Properties_, populations::SphereDrawOf(empirical),
                                       progress.Callback());
    } catch (const populations::RunCancelled&) {
        // The table stays in the list, ready for another OK.
        return;
    } catch (...) {
        // A table that gives no particle stays in the list for the user to mend.
        if (!lines.Empty())
            showParticles();
        throw;
    }
    showParticles();
}

// SetBytes replaces the whole content of the list.
void TfrmRandPartik::ShowLines(const std::string& text)
{
    Memo1->SetBytes(text);
}

// Rebuilds the typed table from EmpiricalTable_, two values a row. A missing entry becomes 0. The
// list then returns to the state before OK, with the empirical names and OK enabled.
void TfrmRandPartik::btnRepeatClick()
{
    btnOK->setEnabled(true);
    SetVarNames(populations::EmpiricalColumnNames());
    std::string text;
    for (const auto& row : EmpiricalTable_) {
        text += populations::ValuesLine({row.size() > 0 ? row[0] : 0.0L, row.size() > 1 ? row[1] : 0.0L});
        text += '\n';
    }
    ShowLines(text);
    btnRepeat->hide();
}

void TfrmRandPartik::txtKeyPress(QObject* sender, QChar& key)
{
    gui::NumericKeyPress(sender, key);
}

void TfrmRandPartik::Save1Click()
{
    // The saved file always uses three columns, whatever the mode.
    populations::SavePopulation(Memo1, VarNames_, kSavedColumns, SaveDialog1_);
}

void TfrmRandPartik::Frequency1Click()
{
    QAction* const items[] = {FreqSub1, FreqSub2, FreqSub3};
    // Captions beyond the end of VarNames_ are left blank.
    for (int i = 0; i < 3; ++i)
        items[i]->setText(i < static_cast<int>(VarNames_.size()) ? QString::fromStdString(VarNames_[i]) : "");
}

void TfrmRandPartik::FrequencyOfColumn(int column)
{
    // column is 0, 1 or 2, one for each item of the Frequency submenu.
    populations::FrequencyOfColumn(Memo1, VarNames_, kSavedColumns, column);
}

void TfrmRandPartik::Distribution1Click()
{
    // The selected row index is passed as it stands.
    populations::ShowDistributionFormula(SelectDistribution->currentRow());
}
