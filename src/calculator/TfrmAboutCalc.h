#pragma once
// The information window "Method of calculation": the published works the
// calculation rests on, and links to two of them. Created on demand, shown
// modally, freed on close.
#include <QDialog>

class QPlainTextEdit;

namespace calculator {
class LinkLabel;
}

class TfrmAboutCalc : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAboutCalc(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    calculator::LinkLabel* Label1;  // "See 2"
    calculator::LinkLabel* Label2;  // "See 3"

private:
    void Label1Click();
    void Label2Click();
    // The hand shows while the pointer is over either link; the cursor is
    // the window's, the labels have none of their own.
    void LabelMouseEnter();
    void LabelMouseLeave();
};

// The window while it is shown; null otherwise.
extern TfrmAboutCalc* frmAboutCalc;
