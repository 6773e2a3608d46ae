#pragma once
// Text from the input as a message shows it: on one line of a terminal,
// without control characters or broken UTF-8, and not too long.
#include <string>
#include <string_view>

namespace cli {

// Control characters as \n, \r, \t, \0 or \xNN, a backslash doubled, bytes
// that are no UTF-8 as \xNN; valid UTF-8 characters kept.
std::string Escaped(std::string_view text);

// A field inside a message: escaped, and cut after its first 40 characters
// with "..." when longer.
std::string ShownField(std::string_view field);

}  // namespace cli
