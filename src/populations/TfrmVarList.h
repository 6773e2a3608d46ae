#pragma once
// The variable picker: a list of column names, OK and Cancel. The caller
// fills lbVarList, shows the window modally and reads the selected row.
#include <QDialog>

class QGroupBox;
class QListWidget;
class QPushButton;

class TfrmVarList : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVarList(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QListWidget* lbVarList;
    QPushButton* Button1;  // "&OK"
    QPushButton* Button2;  // "&Cancel"

protected:
    void showEvent(QShowEvent* event) override;
};

// The one picker, created at start-up and reused for every pick.
extern TfrmVarList* frmVarList;
