#include "cli/Arguments.h"

#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace cli {

Arguments::Arguments(const std::vector<std::string>& args, const std::set<std::string>& valued,
                     const std::set<std::string>& flags)
{
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
        if (arg == "-o")
            name = "output";
        else if (arg == "-h")
            name = "help";
        else if (arg.rfind("--", 0) == 0) {
            const std::size_t equals = arg.find('=');
            name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
            if (equals != std::string::npos)
                value = arg.substr(equals + 1);
        } else {
            throw UsageError{"unknown option '" + arg + "'"};
        }
        if (flags.count(name) > 0) {
            if (value)
                throw UsageError{"option '--" + name + "' takes no value"};
            values_[name] = "";
        } else if (valued.count(name) > 0) {
            if (!value) {
                if (i + 1 >= args.size())
                    throw UsageError{"option '--" + name + "' needs a value"};
                value = args[++i];
            }
            if (values_.count(name) > 0)
                throw UsageError{"option '--" + name + "' given twice"};
            values_[name] = *value;
        } else {
            throw UsageError{"unknown option '" + arg + "'"};
        }
    }
}

std::optional<std::string> Arguments::Value(const std::string& name) const
{
    const auto found = values_.find(name);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

int IntegerOption(const std::string& name, const std::string& text, int low, int high)
{
    try {
        const int value = rt::StrToInt(text);
        if (value >= low && value <= high)
            return value;
    } catch (const rt::Error&) {
    }
    throw UsageError{"option '--" + name + "' needs a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high) + ", not '" + text + "'"};
}

long double RealOption(const std::string& name, const std::string& text)
{
    try {
        return rt::StrToFloat(text);
    } catch (const rt::Error& error) {
        throw UsageError{"option '--" + name + "': " + error.what()};
    }
}

}  // namespace cli
