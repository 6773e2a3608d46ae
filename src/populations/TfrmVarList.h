#pragma once
#include <QDialog>

class TfrmVarList : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVarList(QWidget* parent = nullptr);
};

// The window created at start-up; lives for the whole run.
extern TfrmVarList* frmVarList;
