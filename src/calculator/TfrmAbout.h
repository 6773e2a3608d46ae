#pragma once
// The information window "Program": the program's pictures, its version and
// the terms of use. Created on demand, shown modally, freed on close.
#include <QDialog>

class QLabel;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    QLabel* Image1;     // logo
    QLabel* Image2;     // banner
    QLabel* lblVersion;
    QLabel* lblMaker;
    QLabel* lblUse;
};

// The window while it is shown; null otherwise.
extern TfrmAbout* frmAbout;
