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
    // --help and --version answer before Qt starts, so they work without a
    // display. Other options may be Qt's own (-style, -platform ...): the
    // application object takes those out before the second reading.
    const auto early = calculator::ReadCommandLine(RawArguments(argc, argv));
    if (early.finish && early.exitCode == 0)
        return Report(early);

    QApplication app(argc, argv);
    const auto outcome = calculator::ReadCommandLine(app.arguments());
    if (outcome.finish)
        return Report(outcome);

    app.setDesktopFileName(QString::fromLatin1(calculator::kApplicationId));
    app.setWindowIcon(calculator::ProgramIcon());
    calculator::PrepareRuntime();
    calculator::StartUpWindows windows;
    frmBrzTon->show();
    return app.exec();
}
