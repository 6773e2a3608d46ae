#pragma once
// The command line of one subcommand, as GNU programs read theirs: options
// with a value ("--name value", "--name=value", "-o value", "-ovalue"),
// flags without one, a long option's unambiguous beginning for the option,
// "--" ending the options, and plain arguments. Every command takes --help
// and --version. A mistake in it is a usage error: exit status 2.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cli {

struct UsageError {
    std::string message;
};

// --version given to a command: settle prints its version instead of running it.
struct VersionRequest {
};

class Arguments {
public:
    // valued: option names taking a value; flags: option names without one
    // ("help" and "version" are always flags). "-o" stands for "--output",
    // "-h" for "--help". Raises UsageError, or VersionRequest for --version.
    Arguments(const std::vector<std::string>& args, const std::set<std::string>& valued,
              const std::set<std::string>& flags);

    bool Has(const std::string& name) const { return values_.count(name) > 0; }
    std::optional<std::string> Value(const std::string& name) const;
    const std::vector<std::string>& Plain() const { return plain_; }

private:
    std::map<std::string, std::string> values_;
    std::vector<std::string> plain_;
};

// The integer of an option's text within [low, high]; UsageError otherwise.
int IntegerOption(const std::string& name, const std::string& text, int low, int high);
// The real of an option's text: with a decimal point, or with the decimal
// separator chosen for the run; within the range of an 8-byte real.
// UsageError otherwise.
long double RealOption(const std::string& name, const std::string& text);

// The runtime's message about a text that is no real number, about the text
// as a message shows it (cut and escaped).
std::string NotARealMessage(const std::string& text);
// The message of a text that is no whole number: "'2.5' is not a valid integer".
std::string NotAnIntegerMessage(const std::string& text);

}  // namespace cli
