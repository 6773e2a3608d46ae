// The command line: help on every level, the version, and exit status 2 for
// every mistake in it.
#include <gtest/gtest.h>

#include "SettleRun.h"

namespace {

using cli_test::Settle;

// Every level of help, the top one and each command's, starts with the same usage line on standard
// output and exits 0.
TEST(SettleUsage, HelpOnEveryLevelGoesToStandardOutput)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"water", "--help"}, {"velocity", "-h"}, {"diameter", "--help"},
          {"shape", "--help"}, {"population", "--help"}}) {
        const auto run = Settle(args);
        EXPECT_EQ(run.status, 0) << args[0];
        // rfind from position 0 can only match at the start, so this checks that the text begins
        // with "Usage: settle".
        EXPECT_EQ(run.out.rfind("Usage: settle", 0), 0u) << args[0];
        EXPECT_EQ(run.err, "");
    }
    const auto version = Settle({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version line begins with the program name and a space.
    EXPECT_EQ(version.out.rfind("settle ", 0), 0u);
}

TEST(SettleUsage, MistakesInTheCommandLineExitWithStatusTwo)
{
    const struct {
        std::vector<std::string> args;
        const char* firstLine;
    } cases[] = {
        {{}, "settle: a command is needed"},
        {{"sink"}, "settle: unknown command 'sink'"},
        {{"velocity", "--colour"}, "settle velocity: unknown option '--colour'"},
        {{"velocity", "-x"}, "settle velocity: unknown option '-x'"},
        {{"velocity", "--digits"}, "settle velocity: option '--digits' needs a value"},
        {{"velocity", "--digits", "0"}, "settle velocity: option '--digits' needs a whole number from 1 to 17, not '0'"},
        {{"velocity", "--on-error", "ignore"}, "settle velocity: option '--on-error' takes stop, skip or mark, not 'ignore'"},
        {{"velocity", "--decimal", ";"}, "settle velocity: option '--decimal' takes '.' or ',', not ';'"},
        {{"velocity", "--temperature", "warm"}, "settle velocity: option '--temperature': 'warm' is not a valid floating point value"},
        {{"velocity", "--help=yes"}, "settle velocity: option '--help' takes no value"},
        {{"velocity", "--d", "3"}, "settle velocity: option '--d' is ambiguous: '--decimal', '--digits'"},
        {{"velocity", "--output="}, "settle velocity: option '--output' needs a file name ('-' for standard output)"},
        {{"velocity", "--separator", "|"}, "settle velocity: option '--separator' takes ',', ';' or 'tab', not '|'"},
        {{"velocity", "--digits", "2.5"}, "settle velocity: option '--digits' needs a whole number from 1 to 17, not '2.5'"},
        {{"velocity", "a.csv", "b.csv"}, "settle velocity: more than one input file"},
        {{"water", "--salinity", "1", "--salinity", "2"}, "settle water: option '--salinity' given twice"},
        {{"population", "--mode", "diameters"}, "settle population: option '--distribution' is needed"},
        {{"population", "--distribution", "gamma"},
         "settle population: option '--distribution' takes uniform, normal, lognormal, exponential or weibull, not 'gamma'"},
        {{"population", "--distribution", "uniform", "--mode", "diameters", "--min", "1", "--mean", "2"},
         "settle population: option '--mean' does not belong to this distribution; use '--max'"},
        {{"population", "--distribution", "uniform", "--mode", "diameters", "--min", "1", "--max", "2", "--seed", "-1"},
         "settle population: option '--seed' needs a whole number from 0 to 4294967295, not '-1'"},
        {{"population", "--distribution", "uniform", "--shape-class", "9"},
         "settle population: option '--shape-class' needs a whole number from 0 to 8, not '9'"},
        {{"population", "--distribution", "uniform", "--shape-class", "3", "--mode", "diameters"},
         "settle population: option '--mode' belongs to spheres, not to --shape-class"},
        {{"population", "--distribution", "uniform", "--shape-class", "3", "--inter-min", "1"},
         "settle population: option '--inter-min' belongs to shape classes 0 and 8 only"},
    };
    for (const auto& c : cases) {
        // A valid one-row table is given every time, so the status 2 can only come from the
        // command line.
        const auto run = Settle(c.args, "diameter_mm\n1\n");
        EXPECT_EQ(run.status, 2) << c.firstLine;
        // A mistake in the command line writes nothing to standard output.
        EXPECT_EQ(run.out, "");
        // Only the first line of the error stream is compared; a second line may follow, as the
        // hint in a test below shows.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine);
    }
}

// GNU forms of options: attached values, abbreviations, --version anywhere.
TEST(SettleUsage, OptionsInTheirGnuForms)
{
    const std::string input = "diameter_mm\n1\n";
    // The reference output, with each option in its plain, separate form.
    const auto plain = Settle({"velocity", "--digits", "3", "--temperature", "12.5"}, input);
    ASSERT_EQ(plain.status, 0);
    // Unique prefixes such as --dig and --te, values attached with = or directly to -o, and - for
    // standard output must all give the reference output. A prefix shared by two options, like
    // --d, is refused in the test above.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"velocity", "--dig=3", "--temp", "12.5"},
                                                 {"velocity", "--digits=3", "--temperature=12.5", "-o-"},
                                                 {"velocity", "--di", "3", "--te=12.5", "--output", "-"}}) {
        const auto run = Settle(args, input);
        EXPECT_EQ(run.status, 0) << args[1] << run.err;
        EXPECT_EQ(run.out, plain.out) << args[1];
    }
    // --version after a command gives the same text as at the top level.
    for (const char* command : {"water", "velocity", "population"}) {
        const auto version = Settle({command, "--version"});
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, Settle({"--version"}).out);
    }
}

TEST(SettleUsage, OptionAndColumnForTheSameInputIsAMistake)
{
    // This mistake only shows once the header is read, yet it still counts as a command-line
    // mistake, with status 2 and the help hint.
    const auto run = Settle({"velocity", "--temperature", "10"}, "diameter_mm,temperature_C\n1,20\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "settle velocity: option '--temperature' given and the input has a column 'temperature_C'\n"
                       "Try 'settle velocity --help'.\n");
}

TEST(SettleUsage, MissingInputFileIsAFileProblem)
{
    // A missing input file is a file problem with status 1, and the message ends with the system's
    // text for the error.
    const auto run = Settle({"velocity", "/nonexistent/grains.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "settle: /nonexistent/grains.csv: No such file or directory\n");
}

}  // namespace
