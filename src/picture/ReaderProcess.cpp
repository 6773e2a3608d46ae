#include "picture/ReaderProcess.h"

#include "picture/PictureError.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>

namespace picture {

namespace {

QString ProgramFolder()
{
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

[[noreturn]] void Fail(const QString& reason)
{
    throw PictureError(reason.toStdString());
}

void Stop(QProcess& process)
{
    process.kill();
    process.waitForFinished(-1);
}

QProcessEnvironment ReaderEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
#ifdef SV_SANITIZED
    // The sanitized reader has no address-space limit (see its main); its
    // runtime stops it at this resident size instead.
    QString options = env.value(QStringLiteral("ASAN_OPTIONS"));
    options += QStringLiteral(":hard_rss_limit_mb=1024:allocator_may_return_null=1");
    env.insert(QStringLiteral("ASAN_OPTIONS"), options);
#endif
    return env;
}

}  // namespace

QString ReaderProgram()
{
    const QString installed =
        QDir(ProgramFolder()).filePath(QStringLiteral("../libexec/settling-velocity/picture-reader"));
    if (QFileInfo(installed).isExecutable())
        return QDir::cleanPath(installed);
    return QStringLiteral(SV_PICTURE_READER_BUILT);
}

QByteArray RunReader(const QString& program, const QStringList& args, const QByteArray& input, int timeoutMs,
                     qint64 maxOutput)
{
    QProcess process;
    process.setProcessEnvironment(ReaderEnvironment());
    process.start(program, args);
    if (!process.waitForStarted(timeoutMs))
        Fail(QStringLiteral("the picture reader could not start"));
    process.write(input);
    process.closeWriteChannel();

    const QDeadlineTimer deadline(timeoutMs);
    QByteArray output;
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) {
            Stop(process);
            Fail(QStringLiteral("reading it takes too long"));
        }
        process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        output += process.readAllStandardOutput();
        if (output.size() > maxOutput) {
            Stop(process);
            Fail(QStringLiteral("it needs too much memory"));
        }
    }
    output += process.readAllStandardOutput();
    if (process.exitStatus() == QProcess::CrashExit)
        Fail(QStringLiteral("it is damaged (its reader stopped)"));
    if (process.exitCode() != 0) {
        // The reader's own reason is one short line; anything else is a runtime's report.
        const QString reason = QString::fromUtf8(process.readAllStandardError()).trimmed();
        const bool own = process.exitCode() == 1 && !reason.isEmpty() && reason.size() < 200 && !reason.contains('\n');
        Fail(own ? reason : QStringLiteral("it is damaged (its reader failed)"));
    }
    return output;
}

}  // namespace picture
