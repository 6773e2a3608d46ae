#pragma once
// The program's command line: --help and --version answer and end the
// program before any window exists; anything else the program does not know
// ends it with a message and exit status 2. Qt's own options (-style,
// -platform ...) pass to the application object.
#include <QString>
#include <QStringList>

namespace calculator {

struct CommandLineOutcome {
    bool finish = false;  // end the program now, with exitCode
    int exitCode = 0;
    QString standardOutput;
    QString errorOutput;
};

// Reads the arguments (the program's path first). Needs no application object,
// so --help and --version work without a display.
CommandLineOutcome ReadCommandLine(const QStringList& arguments);

}  // namespace calculator
