// The settling-velocity calculator: command line, start-up and the message loop.
#include <QApplication>
#include <cstdio>

#include "calculator/Artwork.h"
#include "calculator/CommandLine.h"
#include "calculator/ProgramInfo.h"
#include "calculator/StartUp.h"
#include "calculator/TfrmBrzTon.h"

namespace {

QStringList RawArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int Report(const calculator::CommandLineOutcome& outcome)
{
    std::fputs(outcome.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.errorOutput.toLocal8Bit().constData(), stderr);
    return outcome.exitCode;
}

}  // namespace

int main(int argc, char** argv)
{
    // Read before Qt starts, so that --help, --version and a wrong option
    // are answered without a display.
    const auto outcome = calculator::ReadCommandLine(RawArguments(argc, argv));
    if (outcome.finish)
        return Report(outcome);

    QApplication app(argc, argv);

    app.setDesktopFileName(QString::fromLatin1(calculator::kApplicationId));
    app.setWindowIcon(calculator::ProgramIcon());
    calculator::PrepareRuntime();
    calculator::StartUpWindows windows;
    frmBrzTon->show();
    return app.exec();
}
