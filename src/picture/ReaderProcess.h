#pragma once
// Runs the picture reader program (src/picturereader) on a metafile's bytes:
// the foreign parsers run there, under a time and memory limit, so a file
// that crashes, freezes or exhausts them only ends that process.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace picture {

// How long a reader may take before it is stopped.
constexpr int kReaderTimeoutMs = 5000;

// The reader program for the running program: the one installed beside it
// (../libexec/settling-velocity/picture-reader); for a program run from its
// build tree, failing that, the one built with it.
QString ReaderProgram();
// The same for the program at executable, built in buildTree with the
// reader builtReader. Without a reader to take, the path beside it.
QString ReaderProgramFor(const QString& executable, const QString& buildTree, const QString& builtReader);

// The program's standard output after it ran on input with args. Throws
// PictureError with the reason when it fails (its own reason), crashes, runs
// past the time limit or writes more than maxOutput bytes. Its error output
// is read as it comes and only its tail kept, so neither the time limit nor
// the memory depend on how much it writes there.
QByteArray RunReader(const QString& program, const QStringList& args, const QByteArray& input,
                     int timeoutMs = kReaderTimeoutMs, qint64 maxOutput = qint64(256) << 20);

}  // namespace picture
