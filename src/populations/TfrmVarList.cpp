/*
 * Builds the variable picker with a fixed size and no maximize button. Its list fills the group
 * box, and OK is the default button. OK and Cancel close the window as accept and reject, and the
 * window is centred on each showing.
 */
#include "populations/TfrmVarList.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/CentreOnScreen.h"
#include "gui/WindowFont.h"

TfrmVarList* frmVarList = nullptr;

TfrmVarList::TfrmVarList(QWidget* parent) : QDialog(parent)
{
    gui::UseWindowFont(this);
    setObjectName("frmVarList");
    setWindowTitle("");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(209, 220);

    GroupBox1 = new QGroupBox("Variables list", this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(8, 4, 193, 177);
    lbVarList = new QListWidget(GroupBox1);
    lbVarList->setObjectName("lbVarList");
    // The layout makes the list fill the group box inside margins of 6 pixels.
    auto* layout = new QVBoxLayout(GroupBox1);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(lbVarList);

    Button1 = new QPushButton("&OK", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(24, 188, 75, 25);
    // As the default button, OK answers Enter, so Enter accepts the current row.
    Button1->setDefault(true);
    Button2 = new QPushButton("&Cancel", this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(110, 188, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmVarList::showEvent(QShowEvent* event)
{
    // Centring comes after the base class has shown the window.
    QDialog::showEvent(event);
    gui::CentreOnScreen(this);
}
