#include "populations/TfrmRandNonSferPartik.h"

TfrmRandNonSferPartik* frmRandNonSferPartik = nullptr;

TfrmRandNonSferPartik::TfrmRandNonSferPartik(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmRandNonSferPartik");
    setWindowTitle("Random non-spherical particles");
    resize(781, 352);
}
