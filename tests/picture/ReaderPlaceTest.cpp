// Where the program looks for its picture reader: an installed program only
// beside itself, a program run from its build tree also at the reader built
// with it, and nothing else ever at the build tree's path.
#include "picture/ReaderProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const char* const kBeside = "libexec/settling-velocity/picture-reader";

// Makes an executable file (and its folders) at root/path.
QString MakeProgram(const QTemporaryDir& root, const QString& path)
{
    const QString full = root.filePath(path);
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return QFileInfo(full).canonicalFilePath();
}

TEST(ReaderPlace, OnlyAProgramInItsBuildTreeTakesTheReaderBuiltThere)
{
    QTemporaryDir root;
    const QString tree = root.filePath("build");
    const QString built = MakeProgram(root, "build/src/picturereader/picture-reader");
    struct Case {
        const char* name;
        const char* program;
        const char* installedReader;  // made beside the program, or none
        const char* expected;         // under root
    };
    const Case cases[] = {
        {"in the build tree", "build/src/calculator/prog", nullptr, "build/src/picturereader/picture-reader"},
        {"installed", "usr/bin/prog", "usr/libexec/settling-velocity/picture-reader",
         "usr/libexec/settling-velocity/picture-reader"},
        {"installed, its reader missing", "opt/bin/prog", nullptr, "opt/libexec/settling-velocity/picture-reader"},
        {"in a folder beside the tree with a longer name", "build-deb/bin/prog", nullptr,
         "build-deb/libexec/settling-velocity/picture-reader"},
        {"installed inside the build tree", "build/stage/usr/bin/prog", "build/stage/usr/libexec/settling-velocity/picture-reader",
         "build/stage/usr/libexec/settling-velocity/picture-reader"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString program = MakeProgram(root, c.program);
        if (c.installedReader != nullptr)
            MakeProgram(root, c.installedReader);
        EXPECT_EQ(picture::ReaderProgramFor(program, tree, built), QFileInfo(root.filePath(c.expected)).absoluteFilePath());
    }
}

QString ProbeSays(const QString& probe)
{
    QProcess p;
    p.start(probe, {});
    EXPECT_TRUE(p.waitForFinished(10000));
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// The probe program as built, then copied out of the build tree as an
// installation puts it: the copy never names the build tree's reader.
TEST(ReaderPlace, AProgramOutsideItsBuildTreeLooksOnlyBesideItself)
{
    const QString built = QFileInfo(QStringLiteral(SV_BUILT_READER)).canonicalFilePath();
    ASSERT_TRUE(QFileInfo(built).isExecutable());
    EXPECT_EQ(ProbeSays(QStringLiteral(SV_READER_PROBE)), built);

    QTemporaryDir prefix;
    QDir().mkpath(prefix.filePath("bin"));
    const QString copy = prefix.filePath("bin/probe");
    ASSERT_TRUE(QFile::copy(QStringLiteral(SV_READER_PROBE), copy));
    const QString beside = QFileInfo(prefix.filePath(kBeside)).absoluteFilePath();
    EXPECT_EQ(ProbeSays(copy), QFileInfo(prefix.path()).canonicalFilePath() + "/" + kBeside);

    MakeProgram(prefix, kBeside);
    EXPECT_EQ(ProbeSays(copy), QFileInfo(beside).canonicalFilePath());
}

}  // namespace
