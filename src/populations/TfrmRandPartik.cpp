#include "populations/TfrmRandPartik.h"

TfrmRandPartik* frmRandPartik = nullptr;

TfrmRandPartik::TfrmRandPartik(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmRandPartik");
    setWindowTitle("Random sphere particles");
    resize(602, 394);
}
