// The fuzzing seeds (fuzz/seeds.py) are sound pictures: each passes the
// structure checks, so fuzzing starts from files that reach the parsers.
#include "picture/MetafileCheck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

TEST(FuzzSeeds, EverySeedPassesTheChecks)
{
    QTemporaryDir dir;
    QProcess writer;
    // The seed script writes its files into the temporary folder given as its argument, using emf
    // and wmf subfolders.
    writer.start(QStringLiteral(SV_PYTHON), {QStringLiteral(SV_SOURCE_DIR "/fuzz/seeds.py"), dir.path()});
    ASSERT_TRUE(writer.waitForFinished(30000));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();

    int seeds = 0;
    for (const QString& kind : {QStringLiteral("emf"), QStringLiteral("wmf")}) {
        const QDir folder(dir.filePath(kind));
        for (const QString& name : folder.entryList(QDir::Files)) {
            SCOPED_TRACE((kind + "/" + name).toStdString());
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            // A check that throws becomes a test failure for this seed, so the remaining seeds are
            // still checked.
            try {
                if (kind == QLatin1String("emf"))
                    picture::CheckEnhancedMetafile(bytes);
                else
                    picture::CheckWindowsMetafile(bytes);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            ++seeds;
        }
    }
    // Makes sure the script wrote at least one seed, so an empty folder cannot pass.
    EXPECT_GT(seeds, 0);
}

}  // namespace
