#include "picture/ReaderProcess.h"

#include "picture/ChildProcess.h"
#include "picture/PictureError.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace picture {

namespace {

[[noreturn]] void Fail(const QString& reason)
{
    throw PictureError(reason.toStdString());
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

QString ReaderProgramFor(const QString& executable, const QString& buildTree, const QString& builtReader)
{
    const QString program = QFileInfo(executable).canonicalFilePath();
    const QString folder = QFileInfo(program).path();
    const QString beside = QDir::cleanPath(QDir(folder).filePath(QStringLiteral("../libexec/settling-velocity/picture-reader")));
    if (QFileInfo(beside).isExecutable())
        return beside;
    // A program run from its own build tree takes the reader built with it;
    // an installed one never looks there: that folder may since be anyone's.
    const QString tree = QFileInfo(buildTree).canonicalFilePath();
    const QString reader = QFileInfo(builtReader).canonicalFilePath();
    const auto inTree = [&tree](const QString& path) {
        return !tree.isEmpty() && !path.isEmpty() && path.startsWith(tree + QLatin1Char('/'));
    };
    if (inTree(program) && inTree(reader) && QFileInfo(reader).isExecutable())
        return reader;
    return beside;
}

QString ReaderProgram()
{
    return ReaderProgramFor(QStringLiteral("/proc/self/exe"), QStringLiteral(SV_BUILD_TREE),
                            QStringLiteral(SV_PICTURE_READER_BUILT));
}

QByteArray RunReader(const QString& program, const QStringList& args, const QByteArray& input, int timeoutMs,
                     qint64 maxOutput)
{
    // The error output is kept only as far as a reason can be read from it.
    constexpr qint64 kErrorTail = 4096;
    const ChildRun run =
        RunChild(program, args, ReaderEnvironment().toStringList(), input, ChildLimits{timeoutMs, maxOutput, kErrorTail});
    switch (run.end) {
    case ChildRun::End::FailedToStart: Fail(QStringLiteral("the picture reader could not start"));
    case ChildRun::End::TimedOut: Fail(QStringLiteral("reading it takes too long"));
    case ChildRun::End::TooMuchOutput: Fail(QStringLiteral("it needs too much memory"));
    case ChildRun::End::Crashed: Fail(QStringLiteral("it is damaged (its reader stopped)"));
    case ChildRun::End::Exited: break;
    }
    if (run.exitCode != 0) {
        // The reader's own reason is one short line; anything else is a runtime's report.
        const QString reason = QString::fromUtf8(run.errorTail).trimmed();
        const bool own = run.exitCode == 1 && !run.errorCut && !reason.isEmpty() && reason.size() < 200 &&
                         !reason.contains('\n');
        Fail(own ? reason : QStringLiteral("it is damaged (its reader failed)"));
    }
    return run.output;
}

}  // namespace picture
