#include "calculator/CommandLine.h"

#include <QCommandLineParser>

#include "calculator/ProgramInfo.h"

namespace calculator {
namespace {

// Exit status of a command line the program cannot read (as most commands do).
constexpr int kUsageError = 2;

// Qt's own options, which the application object reads and removes. The
// program reads its command line before that object exists (so that it
// answers without a display), so it knows them too, hidden from the help.
void AddQtOptions(QCommandLineParser& parser)
{
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "geometry", "qwindowicon", "icon", "qwindowtitle", "title", "session", "display",
                             "name", "style", "stylesheet", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Qt's help text, with the command's name in its usage line (Qt puts the
// path the program was started with there, or a placeholder before the
// application object exists).
QString UsageText(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    text.replace(0, text.indexOf(QLatin1Char('\n')),
                 QStringLiteral("Usage: %1 [options]").arg(QLatin1String(kProgramName)));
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
    // Qt's options are single-dash words ("-style fusion").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AddQtOptions(parser);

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
