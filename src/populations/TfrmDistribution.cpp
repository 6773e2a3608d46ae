#include "populations/TfrmDistribution.h"

TfrmDistribution* frmDistribution = nullptr;

TfrmDistribution::TfrmDistribution(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmDistribution");
    setWindowTitle("Distribution");
    resize(635, 300);
}
