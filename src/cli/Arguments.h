#pragma once
// The command line of one subcommand: options with a value ("--name value",
// "--name=value", "-o value"), flags without one, and plain arguments. A
// mistake in it is a usage error: exit status 2.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cli {

struct UsageError {
    std::string message;
};

class Arguments {
public:
    // valued: option names taking a value; flags: option names without one.
    // "-o" stands for "--output", "-h" for "--help". Raises UsageError.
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
// The real of an option's text, read with the current decimal separator; UsageError otherwise.
long double RealOption(const std::string& name, const std::string& text);

}  // namespace cli
