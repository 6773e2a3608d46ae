/*
 * Declares the non-spherical population dialog. All its widgets are public pointers, so other code
 * can reach them by name. The private handlers cover the choice of distribution, the up-down
 * clicks on the axis fields, the limit and Reynolds checks before generation, repeating, saving
 * and the two graphs. The column names and the header width stay private to the window, and other
 * code only reads them through the two accessors.
 */
#pragma once
// The non-spherical population window: draws the axes of grains of the
// main window's shape class, checks the limits against the class's
// Reynolds range and lists one grain per line.
#include <QDialog>

#include "physics/MyTypes.h"
#include "populationlines/NonSphericalPopulation.h"
#include "populationlines/ParticleProperties.h"
#include "populations/SaveMemoToDat.h"

// The header only holds pointers to these widgets, so forward declarations are enough and the Qt
// headers are left to the source file.
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace gui {
class LabeledEdit;
class UpDown;
}
namespace populations {
class HeaderControl;
class ParticleList;
}

class TfrmRandNonSferPartik : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRandNonSferPartik(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QListWidget* SelectDistribution;
    QGroupBox* gbDistPar;
    QLabel* oznDLong;
    QLabel* oznDShort;
    QLabel* oznDInter;
    QLabel* oznPar1;
    QLabel* oznPar2;
    QLabel* oznPar3;
    QLineEdit* txtDLongMin;
    QLineEdit* txtDShortMin;
    QLineEdit* txtDInterMin;
    QLineEdit* txtDLongMax;
    QLineEdit* txtDShortMax;
    QLineEdit* txtDInterMax;
    QLineEdit* txtDLongShape;
    QLineEdit* txtDShortShape;
    QLineEdit* txtDInterShape;
    gui::UpDown* UpDown1;
    gui::UpDown* UpDown2;
    gui::UpDown* UpDown3;
    gui::UpDown* UpDown4;
    gui::UpDown* UpDown5;
    gui::UpDown* UpDown6;
    gui::UpDown* UpDown7;
    gui::UpDown* UpDown8;
    gui::UpDown* UpDown9;
    QLabel* oznRe;
    gui::LabeledEdit* txtPartCount;
    QGroupBox* GroupBox3;
    populations::HeaderControl* HeaderControl1;
    populations::ParticleList* Memo1;
    QPushButton* btnOK;
    QPushButton* BitBtn1;
    QPushButton* btnRepeat;
    QMenuBar* MainMenu1;
    QAction* Save1;
    QAction* Frequency1;
    QAction* Distribution1;

    // The reference points into this window, so it is valid only while the window lives and until
    // the names are next replaced.
    const TStringDynArray& VarNames() const { return VarNames_; }
    int HeaderWidth() const { return HeaderWidth_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls(QWidget* client);
    void BuildGrid();
    void BuildMenu();
    void BindHandlers();

    void FormShow();
    void IzborRazdiobe();
    // Both click handlers take the up-down that was pressed, so one method can serve several
    // controls.
    void DiametersClick(gui::UpDown* upDown);
    void ShapeClick(gui::UpDown* upDown);
    void MinDiametersChange(QLineEdit* changed);
    bool ParamsMissing();
    bool ReadLimits();
    // The three axis lengths come in the order short, long, intermediate, which is not the order
    // of the edit fields above. The label names the case in any message.
    bool CheckReynolds(const char* label, long double shortAxis, long double longAxis, long double interAxis);
    void btnOKClick();
    void GenerateParticles();
    void btnRepeatClick();
    void Save1Click();
    void Frequency1Click();
    void FrequencyOfColumn(int column);
    void Distribution1Click();

    int ShapeClass() const;
    bool Weibull() const;
    QList<QWidget*> GridControls() const;

    populations::ParticleProperties Properties_;
    populations::AxesParameters Axes_;
    TStringDynArray VarNames_;
    // Zero until the header sections are first filled.
    int HeaderWidth_ = 0;
    int ParticleCount_ = 0;
    // Kept as a member, so the save dialog's state carries over from one save to the next while
    // the window lives.
    MyDraw::SaveDialogState SaveDialog1_;
};

// The window created at start-up; lives for the whole run.
extern TfrmRandNonSferPartik* frmRandNonSferPartik;
