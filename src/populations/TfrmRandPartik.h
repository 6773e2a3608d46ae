#pragma once
// The spherical-population window: draws diameters (or settling velocities)
// from a distribution, computes the other values by the settling law of
// spheres and lists one particle per line.
#include <QDialog>

#include "physics/MyTypes.h"
#include "populationlines/ParticleProperties.h"
#include "populations/SaveMemoToDat.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace gui {
class LabeledEdit;
}
namespace populations {
class HeaderControl;
class ParticleList;
}

class TfrmRandPartik : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRandPartik(QWidget* parent = nullptr);

    QGroupBox* rgIzbor;
    QButtonGroup* rgIzborButtons;
    QGroupBox* GroupBox1;
    QListWidget* SelectDistribution;
    QGroupBox* GroupBox2;
    gui::LabeledEdit* txtPar1;
    gui::LabeledEdit* txtPar2;
    gui::LabeledEdit* txtPar3;
    QLabel* oznEmpirikText;
    gui::LabeledEdit* txtPartCount;
    QGroupBox* GroupBox3;
    populations::HeaderControl* HeaderControl1;
    populations::ParticleList* Memo1;
    QPushButton* btnOK;
    QPushButton* btnRepeat;
    QPushButton* BitBtn1;
    QMenuBar* MainMenu1;
    QAction* Save1;
    QMenu* Graph1;
    QMenu* Frequency1;
    QAction* FreqSub1;
    QAction* FreqSub2;
    QAction* FreqSub3;
    QAction* Distribution1;

    // Column names of the list, or of the empirical table.
    const TStringDynArray& VarNames() const { return VarNames_; }
    int HeaderWidth() const { return HeaderWidth_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls(QWidget* client);
    void BuildMenu();
    void BindHandlers();

    void FormCreate();
    void FormShow();
    void IzborRazdiobe();
    void SetParameterLabels(int distribution, int mode);
    void SetVarNames(const TStringDynArray& names);
    void btnOKClick();
    void btnRepeatClick();
    void txtKeyPress(QObject* sender, QChar& key);
    void Save1Click();
    void Frequency1Click();
    void FrequencyOfColumn(int column);
    void Distribution1Click();

    void GenerateParametric(int distribution);
    void GenerateEmpirical();
    void ShowLines(const std::string& text);

    populations::ParticleProperties Properties_;
    QString Par1Label_, Par2Label_, Par3Label_;
    TStringDynArray VarNames_;
    int HeaderWidth_ = 0;
    int ParticleCount_ = 0;
    TNizNiz EmpiricalTable_;
    MyDraw::SaveDialogState SaveDialog1_;
};

// The window created at start-up; lives for the whole run.
extern TfrmRandPartik* frmRandPartik;
