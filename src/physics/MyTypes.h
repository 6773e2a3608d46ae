#pragma once
// Types shared by the physics, the population windows, the histogram and
// the graph overlay.
#include <cstdint>
#include <string>
#include <vector>

// A table of extended reals: a list of rows, each a list of values.
using TNizNiz = std::vector<std::vector<long double>>;

// A growable list of 8-byte reals.
using TDoubleDynArray = std::vector<double>;

// A growable list of strings, index 0 first.
using TStringDynArray = std::vector<std::string>;

// A colour: red in the lowest byte, then green, then blue; the top byte is 0
// for a plain RGB colour.
using TColor = std::uint32_t;
// No colour at all.
constexpr TColor clNone = 0x1FFFFFFF;

// A list of colours, index 0 first.
using TNizBoja = std::vector<TColor>;

// A point in axis values, and a list of them.
struct TPointXY {
    long double X = 0;
    long double Y = 0;
};
using TPointsXY = std::vector<TPointXY>;

// How a colour bar is filled: one continuous gradient, or a stack of solid
// fields, one per scale division.
enum TTypeColorRect : std::uint8_t { clGradient = 0, clField = 1 };
