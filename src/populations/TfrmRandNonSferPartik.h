#pragma once
#include <QDialog>

class TfrmRandNonSferPartik : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRandNonSferPartik(QWidget* parent = nullptr);
};

// The window created at start-up; lives for the whole run.
extern TfrmRandNonSferPartik* frmRandNonSferPartik;
