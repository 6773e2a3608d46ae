// The settling-velocity calculator: start-up and the message loop.
#include <QApplication>

#include "calculator/Artwork.h"
#include "calculator/StartUp.h"
#include "calculator/TfrmBrzTon.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setWindowIcon(calculator::ProgramIcon());
    calculator::PrepareRuntime();
    calculator::StartUpWindows windows;
    frmBrzTon->show();
    return app.exec();
}
