#pragma once
// Types shared by the physics, the population windows and the histogram.
#include <string>
#include <vector>

// A table of extended reals: a list of rows, each a list of values.
using TNizNiz = std::vector<std::vector<long double>>;

// A growable list of 8-byte reals.
using TDoubleDynArray = std::vector<double>;

// A growable list of strings, index 0 first.
using TStringDynArray = std::vector<std::string>;
