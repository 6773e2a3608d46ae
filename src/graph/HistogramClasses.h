#pragma once
// The class computation behind every histogram: splitting the range of the
// values into classes of equal width and counting the values of each.
#include <cstdint>
#include <vector>

namespace MyDraw {

// Splits the range of data (in any order, at least one value) into
// numClasses classes of equal width W = (Max - Min) / numClasses and counts
// the values of each class. Class k reaches from L(k) to U(k), where
// U(k) = (k + 1) * W + Min and L(k) = U(k) - W, all in extended precision;
// its midpoint is k * W + Min + W / 2.
//
// Every value is counted exactly once: the largest value falls into the last
// class, the smallest into the first, and where rounding leaves U(k) and
// L(k + 1) apart by a hair, the cut between class k and k + 1 lies at U(k),
// the bound nearer the exact one. Min and Max go by the ascending order with
// NaN after everything (-0 before +0). When all values are equal,
// W is 0, every midpoint is that value and the last class holds them all.
//
// midpoints and counts are resized to numClasses entries. numClasses 0
// raises "Floating point division by zero" ("Invalid floating point
// operation" when all values are equal) and leaves both lists untouched.
void FrequencyClasses(const std::vector<double>& data, std::uint16_t numClasses,
                      std::vector<double>& midpoints, std::vector<std::int32_t>& counts);

}  // namespace MyDraw
