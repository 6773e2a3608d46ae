#pragma once
// Runs a program with its standard input, output and error on pipes, under
// a wall-time limit, and reads what it writes as it comes: the output up to
// a limit, the error output as a tail of bounded size. However much or fast
// the program writes, this holds no more than those limits and returns by
// the time limit.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace picture {

struct ChildRun {
    enum class End { Exited, Crashed, FailedToStart, TimedOut, TooMuchOutput };
    End end = End::FailedToStart;
    int exitCode = 0;
    QByteArray output;
    QByteArray errorTail;   // the last bytes of the error output
    bool errorCut = false;  // the error output was longer than its tail
};

struct ChildLimits {
    int timeoutMs;
    qint64 maxOutput;
    qint64 errorTail;
};

// Runs program (a path, not searched for) with args and the environment
// ("NAME=value" entries), writing input to its standard input. The program
// runs in a process group of its own, which is killed at a limit.
ChildRun RunChild(const QString& program, const QStringList& args, const QStringList& environment,
                  const QByteArray& input, const ChildLimits& limits);

}  // namespace picture
