/*
 * Reads the main window's density and viscosity texts and its shape list's current row each time
 * it is called; nothing is kept between calls.
 */
#include "populations/MainWindowLink.h"

#include <QLabel>
#include <QListWidget>

#include "calculator/TfrmBrzTon.h"
#include "gui/LabeledEdit.h"

namespace populations {

ParticleProperties PropertiesFromMainWindow()
{
    return PropertiesFromTexts(frmBrzTon->txtPartikDens->text().toStdString(), frmBrzTon->oznDens->text().toStdString(),
                               frmBrzTon->oznVisk->text().toStdString());
}

int ShapeClassFromMainWindow()
{
    return frmBrzTon->PartikShapeList->currentRow();
}

}  // namespace populations
