#pragma once
// The main window: the single-grain calculator. Fluid conditions give the
// water's density and viscosity; the spherical group converts a grain's fall
// diameter and settling velocity into each other; the non-spherical group
// computes a grain of one of nine shape classes; two buttons open the
// population windows. Every result is recomputed while the user types.
//
// The controls are public and carry their names as objectName: the
// population windows read txtPartikDens, oznDens, oznVisk and
// PartikShapeList, and the tests drive the window through them.
#include <QMainWindow>

#include <optional>
#include <string>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSlider;

namespace gui {
class LabeledEdit;
}

class TfrmBrzTon : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmBrzTon(QWidget* parent = nullptr);

    // Fluid conditions
    QGroupBox* GroupBox1;
    gui::LabeledEdit* txtTemp;
    gui::LabeledEdit* txtSal;
    QLabel* Label1;  // "Density (kg/m3):"
    QLabel* oznDens;
    QLabel* Label2;  // "Viscosity (kg/m/s):"
    QLabel* oznVisk;
    gui::LabeledEdit* txtPartikDens;

    // Spherical particles
    QGroupBox* GroupBox2;
    gui::LabeledEdit* txtFallDiameter;
    QLabel* Label3;  // "mm"
    gui::LabeledEdit* txtVelocity;
    QLabel* Label4;  // "m/s"
    gui::LabeledEdit* txtSieveDiameter;
    QLabel* oznUnitSieveDiam;
    QCheckBox* cbPhi;
    QLabel* oznPartikVol;
    QLabel* oznPartikMas;
    QPushButton* btnRandPartik;

    // Non-spherical particles
    QGroupBox* GroupBox3;
    QGroupBox* GroupBox4;  // "Particles shape list:"
    QListWidget* PartikShapeList;
    QLabel* Label5;  // "Re = Reynolds number"
    QLabel* oznReyNumb;
    QGroupBox* GroupBox5;  // "Diameter of three orthogonal axes"
    gui::LabeledEdit* txtLongDiam;
    gui::LabeledEdit* txtInterDiam;
    gui::LabeledEdit* txtShortDiam;
    QSlider* TrackBar1;
    QSlider* TrackBar2;
    QSlider* TrackBar3;
    QLabel* oznShapeVol;
    QLabel* oznShapeMas;
    QGroupBox* GroupBox6;  // "Settling velocity:"
    QLabel* oznSetVel;
    QPushButton* btnRandNonSferPart;

    // Bottom line and menu
    QPushButton* BitBtn1;  // "&Close"
    QLabel* Label6;        // the author line
    QMenu* About1;
    QAction* Version1;
    QAction* Calculation1;

    // The sphere fields write each other until a written text is unchanged;
    // the exchange never nests deeper than this many handlers.
    static constexpr int MaxExchangeDepth = 16;

private:
    // Building the window (TfrmBrzTon.cpp)
    void CreateFluidGroup(QWidget* client);
    void CreateSphereGroup(QWidget* client);
    void CreateShapeGroup(QWidget* client);
    void CreateShapeAxes(QGroupBox* group);
    void CreateBottomLine(QWidget* client);
    void CreateMenu();
    void BindHandlers();
    void FormCreate();

    // Fluid conditions and spherical grains (TfrmBrzTonSpheres.cpp)
    void FluidProperties();
    void TempSalChange(QLineEdit* sender);
    void SphereFieldChange(QLineEdit* field);
    void VelocityClick();
    void FallDiameterClick();
    void txtFallDiameterEnter();
    void txtVelocityEnter();
    void cbPhiClick();
    void txtKeyPress(QObject* sender, QChar& key);
    void ReadWorkingValues();
    void ClearSphereFields();
    // Clears the sphere fields and shows the refusal, when there is one.
    bool RefusedSphere(const std::optional<std::string>& refusal);
    void WriteSieveField(long double DsCm);

    // Non-spherical grains and the population buttons (TfrmBrzTonShapes.cpp)
    void PartikShapeListClick();
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void TrackBarChange(QSlider* trackBar, QLineEdit* axis);
    void ShapePartikMasVol();
    void btnRandPartikClick();
    void btnRandNonSferPartClick();

    // Information windows (TfrmBrzTon.cpp)
    void Version1Click();
    void Calculation1Click();

    int exchangeDepth_ = 0;
    // The sphere field whose change started the running exchange; the
    // exchange leaves its text as the user typed it.
    QLineEdit* editedField_ = nullptr;
};

// The main window, created first at start-up.
extern TfrmBrzTon* frmBrzTon;
