#pragma once
// The runtime's decimal separator for one run, restored afterwards.
#include <optional>
#include <string>

#include "runtime/NumberText.h"

namespace cli {

class DecimalScope {
public:
    explicit DecimalScope(char separator) : saved_(rt::DecimalSeparator()) { rt::SetDecimalSeparator(separator); }
    ~DecimalScope() { rt::SetDecimalSeparator(saved_); }
    DecimalScope(const DecimalScope&) = delete;
    DecimalScope& operator=(const DecimalScope&) = delete;

private:
    char saved_;
};

// The separator of the --decimal option: "." (the default) or ",".
char DecimalOption(const std::optional<std::string>& text);

}  // namespace cli
