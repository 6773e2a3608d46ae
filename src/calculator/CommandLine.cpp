#include "calculator/CommandLine.h"

#include <QCommandLineParser>

#include "calculator/ProgramInfo.h"

namespace calculator {
namespace {

// Exit status of a command line the program cannot read (as most commands do).
constexpr int kUsageError = 2;

QString UsageText(const QCommandLineParser& parser)
{
    const QString name = QString::fromLatin1(kProgramName);
    QString text = QStringLiteral("Usage: %1 [options]\n").arg(name);
    text += parser.applicationDescription() + QStringLiteral("\n\nOptions:\n");
    text += QStringLiteral("  -h, --help     Show this help and exit.\n"
                           "  -v, --version  Show the version and exit.\n");
    return text;
}

}  // namespace

CommandLineOutcome ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Settling velocity of sediment grains in fresh and sea water: a desktop calculator."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);

    CommandLineOutcome outcome;
    const QString name = QString::fromLatin1(kProgramName);
    if (!parser.parse(arguments)) {
        outcome = {true, kUsageError, {},
                   QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                       .arg(name, parser.errorText())};
    } else if (!parser.positionalArguments().isEmpty()) {
        outcome = {true, kUsageError, {},
                   QStringLiteral("%1: unexpected argument '%2'.\n"
                                  "Try '%1 --help' for more information.\n")
                       .arg(name, parser.positionalArguments().constFirst())};
    } else if (parser.isSet(help)) {
        outcome = {true, 0, UsageText(parser), {}};
    } else if (parser.isSet(version)) {
        outcome = {true, 0, QStringLiteral("%1 %2\n").arg(name, QLatin1String(kProgramVersion)),
                   {}};
    }
    return outcome;
}

}  // namespace calculator
