#include "populations/TfrmVarList.h"

TfrmVarList* frmVarList = nullptr;

TfrmVarList::TfrmVarList(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmVarList");
    setWindowTitle("");
    resize(209, 220);
}
