#pragma once
#include <QDialog>

class TfrmRandPartik : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRandPartik(QWidget* parent = nullptr);
};

// The window created at start-up; lives for the whole run.
extern TfrmRandPartik* frmRandPartik;
