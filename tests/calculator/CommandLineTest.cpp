// The program's command line: answers that end the program before any window.
#include <gtest/gtest.h>

#include "calculator/CommandLine.h"
#include "calculator/ProgramInfo.h"

namespace {

// One row of the table. The arguments follow a fixed program path. An empty output text means that
// stream must stay empty; any other text must appear somewhere in it.
struct CommandLineCase {
    const char* name;
    QStringList arguments;  // after the program's path
    // True when the outcome ends the program with exitCode; false when the program goes on to
    // start.
    bool finish;
    int exitCode;
    QString standardOutput;  // expected to contain, "" for nothing at all
    QString errorOutput;
};

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersOrStartsTheProgram)
{
    const CommandLineCase& c = GetParam();
    // A program path goes first, as in a real argument list, so ReadCommandLine can skip it; only
    // what follows it is under test.
    const auto outcome =
        calculator::ReadCommandLine(QStringList{QStringLiteral("/usr/bin/settling-velocity")} + c.arguments);
    EXPECT_EQ(outcome.finish, c.finish);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    // Both streams are checked the same way, each as a pair of expected text and actual output.
    for (const auto& [expected, actual] :
         {std::pair{c.standardOutput, outcome.standardOutput}, std::pair{c.errorOutput, outcome.errorOutput}}) {
        // An empty expectation demands no output at all. Otherwise a containment check lets one
        // line stand for the whole help: ShortHelp only asks that "--version" appears in it.
        if (expected.isEmpty())
            EXPECT_TRUE(actual.isEmpty()) << actual.toStdString();
        else
            EXPECT_TRUE(actual.contains(expected)) << actual.toStdString();
    }
}

// The line is built from kProgramVersion so the cases follow the version, and its trailing newline
// is part of what must appear.
const QString kVersionLine = QStringLiteral("settling-velocity %1\n").arg(calculator::kProgramVersion);

// The lambda turns each case's name into its test name, so names must be unique identifiers. Every
// refusal exits with 2. "--help --bogus" refuses instead of printing help, so standard output
// stays empty. Options such as -style fusion pass without ending the program, but a bogus option
// after them still refuses.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    testing::Values(
        CommandLineCase{"NoArguments", {}, false, 0, "", ""},
        CommandLineCase{"Version", {"--version"}, true, 0, kVersionLine, ""},
        CommandLineCase{"ShortVersion", {"-v"}, true, 0, kVersionLine, ""},
        CommandLineCase{"Help", {"--help"}, true, 0, "Usage: settling-velocity [options]", ""},
        CommandLineCase{"ShortHelp", {"-h"}, true, 0, "--version", ""},
        CommandLineCase{"UnknownOption", {"--bogus"}, true, 2, "", "settling-velocity: Unknown option 'bogus'."},
        CommandLineCase{"HelpWithUnknownOption", {"--help", "--bogus"}, true, 2, "", "Try 'settling-velocity --help'"},
        CommandLineCase{"FileArgument", {"grains.dat"}, true, 2, "", "unexpected argument 'grains.dat'"},
        CommandLineCase{"QtOptions", {"-style", "fusion", "-reverse", "--platform=offscreen"}, false, 0, "", ""},
        CommandLineCase{"QtOptionAndUnknownOne", {"-style", "fusion", "-bogus"}, true, 2, "", "'bogus'"}),
    [](const testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

}  // namespace
