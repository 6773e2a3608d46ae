#pragma once
#include <QDialog>

class TfrmDistribution : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDistribution(QWidget* parent = nullptr);
};

// The window created at start-up; lives for the whole run.
extern TfrmDistribution* frmDistribution;
