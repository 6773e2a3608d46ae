/*
 * Parses one subcommand's arguments into a map of option names to values and a list of plain
 * arguments. Long names may be abbreviated and are resolved by LongOption; "-o" and "-h" are
 * matched directly. A flag is stored with an empty value so that Has reports it. The number
 * helpers turn an option's text into a value within bounds, and every failure becomes a
 * UsageError.
 */
#include "cli/Arguments.h"

#include <cfloat>
#include <cmath>

#include "cli/DecimalScope.h"
#include "cli/MessageText.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace cli {
namespace {

// The option a long name stands for: itself, or the one option it begins.
std::string LongOption(const std::string& written, const std::set<std::string>& valued,
                       const std::set<std::string>& flags)
{
    // An exact name wins even when it also begins a longer option, so "--out" with options "out"
    // and "output" picks "out".
    if (valued.count(written) > 0 || flags.count(written) > 0)
        return written;
    std::vector<std::string> matches;
    for (const auto* names : {&valued, &flags})
        for (const std::string& name : *names)
            if (name.rfind(written, 0) == 0)
                matches.push_back(name);
    // An empty name, as in "--=x", begins every option, so it is refused even when only one option
    // exists.
    if (matches.size() == 1 && !written.empty())
        return matches[0];
    if (matches.empty() || written.empty())
        throw UsageError{"unknown option '--" + Escaped(written) + "'"};
    // The list follows the loop above: matching valued names first, then flags, each in set order.
    std::string list;
    for (const std::string& name : matches)
        list += (list.empty() ? "'--" : ", '--") + name + "'";
    throw UsageError{"option '--" + Escaped(written) + "' is ambiguous: " + list};
}

}  // namespace

Arguments::Arguments(const std::vector<std::string>& args, const std::set<std::string>& valued,
                     const std::set<std::string>& givenFlags)
{
    // Help and version are added to a copy, so the caller's set is left as given.
    std::set<std::string> flags = givenFlags;
    flags.insert({"help", "version"});
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is a plain argument, as is everything after "--".
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            plain_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name;
        std::optional<std::string> value;
        // "-ofile" gives output the value "file". Where the command has no output option, "-o..."
        // falls through to the unknown-option error.
        if (arg.rfind("-o", 0) == 0 && valued.count("output") > 0) {
            name = "output";
            if (arg.size() > 2)
                value = arg.substr(2);
        } else if (arg == "-h") {
            name = "help";
        } else if (arg.rfind("--", 0) == 0) {
            const std::size_t equals = arg.find('=');
            // For "--out=x", equals is 5, so the name is the 3 characters "out".
            name = LongOption(arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2), valued,
                              flags);
            if (equals != std::string::npos)
                value = arg.substr(equals + 1);
        } else {
            throw UsageError{"unknown option '" + Escaped(arg) + "'"};
        }
        if (flags.count(name) > 0) {
            if (value)
                throw UsageError{"option '--" + name + "' takes no value"};
            values_[name] = "";
            continue;
        }
        if (!value) {
            if (i + 1 >= args.size())
                throw UsageError{"option '--" + name + "' needs a value"};
            // The next argument is taken even when it begins with '-', so "--output -" gives the
            // value "-".
            value = args[++i];
        }
        if (values_.count(name) > 0)
            throw UsageError{"option '--" + name + "' given twice"};
        if (name == "output" && value->empty())
            throw UsageError{"option '--output' needs a file name ('-' for standard output)"};
        values_[name] = *value;
    }
    // This is checked after the whole line is read, so a usage error anywhere on it comes first.
    if (Has("version"))
        throw VersionRequest{};
}

std::optional<std::string> Arguments::Value(const std::string& name) const
{
    const auto found = values_.find(name);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

std::string NotARealMessage(const std::string& text)
{
    // The text as shown is no number either, so the runtime names it.
    try {
        rt::StrToFloat(ShownField(text));
    } catch (const rt::Error& error) {
        return error.what();
    }
    return {};
}

std::string NotAnIntegerMessage(const std::string& text) { return "'" + ShownField(text) + "' is not a valid integer"; }

int IntegerOption(const std::string& name, const std::string& text, int low, int high)
{
    try {
        const int value = rt::StrToInt(text);
        // Text that does not parse, and a number outside [low, high], both reach the same message
        // below.
        if (value >= low && value <= high)
            return value;
    } catch (const rt::Error&) {
    }
    throw UsageError{"option '--" + name + "' needs a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high) + ", not '" + ShownField(text) + "'"};
}

long double RealOption(const std::string& name, const std::string& text)
{
    long double value = 0;
    try {
        // A decimal point is read whatever the separator of the data.
        const DecimalScope point('.');
        value = rt::StrToFloat(text);
    } catch (const rt::Error&) {
        // When the point-based reading fails, the run's own decimal separator is tried.
        try {
            value = rt::StrToFloat(text);
        } catch (const rt::Error&) {
            throw UsageError{"option '--" + name + "': " + NotARealMessage(text)};
        }
    }
    // A long double may exceed DBL_MAX; such values are refused so that the result fits a double.
    if (std::fabs(value) > DBL_MAX)
        throw UsageError{"option '--" + name + "': '" + ShownField(text) + "' is beyond the range of numbers"};
    return value;
}

}  // namespace cli
