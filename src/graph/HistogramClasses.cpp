#include "graph/HistogramClasses.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "runtime/Errors.h"

namespace MyDraw {

namespace {

constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;

// The value's bits turned into an unsigned key in ascending order: negative
// values flipped whole, positive ones with the sign bit set; every NaN gets
// the largest key. -0 comes just before +0.
std::uint64_t OrderKey(double value)
{
    if (std::isnan(value))
        return ~std::uint64_t{0};
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & kSignBit) ? ~bits : bits | kSignBit;
}

// The first and the last value of the list in ascending order (NaN last).
std::pair<double, double> Extremes(const std::vector<double>& data)
{
    std::size_t least = 0;
    std::size_t most = 0;
    std::uint64_t leastKey = OrderKey(data[0]);
    std::uint64_t mostKey = leastKey;
    for (std::size_t i = 1; i < data.size(); ++i) {
        const std::uint64_t key = OrderKey(data[i]);
        if (key < leastKey) {
            leastKey = key;
            least = i;
        }
        if (key > mostKey) {
            mostKey = key;
            most = i;
        }
    }
    return {data[least], data[most]};
}

// The class of x: how many upper bounds U(0) .. U(n - 2) are not above it
// (x < U(k) fails). The bounds ascend, so that count is found from the
// class the width suggests (perWidth: 1 / width), moving a step while a
// bound says otherwise.
unsigned ClassOf(double x, const std::vector<long double>& upper, long double minValue, long double perWidth)
{
    const auto last = static_cast<unsigned>(upper.size());
    unsigned k = 0;
    const long double guess = (x - minValue) * perWidth;
    if (!(guess < last))  // also NaN: all values equal, or a NaN or infinite one
        k = last;
    else if (guess > 0)
        k = static_cast<unsigned>(guess);
    while (k > 0 && x < upper[k - 1])
        --k;
    while (k < last && !(x < upper[k]))
        ++k;
    return k;
}

}  // namespace

void FrequencyClasses(const std::vector<double>& data, std::uint16_t numClasses,
                      std::vector<double>& midpoints, std::vector<std::int32_t>& counts)
{
    assert(!data.empty());

    const auto [first, last] = Extremes(data);
    const long double minValue = first;
    const long double maxValue = last;
    if (numClasses == 0) {
        if (maxValue == minValue)
            rt::raiseInvalidOp();
        rt::raiseZeroDivide();
    }
    const long double width = (maxValue - minValue) / numClasses;

    midpoints.assign(numClasses, 0.0);
    counts.assign(numClasses, 0);
    for (unsigned k = 0; k < numClasses; ++k)
        midpoints[k] = static_cast<double>(k * width + minValue + width / 2);

    // Class k takes the values from its lower bound on up to, not with, its
    // upper bound U(k); the first class starts with the least value and the
    // last one ends with the largest, so each value lands in exactly one
    // class. A NaN bound (a NaN or infinite value in the list) puts every
    // value into the last class.
    std::vector<long double> upper(numClasses - 1u);
    for (unsigned k = 0; k + 1 < numClasses; ++k)
        upper[k] = (k + 1) * width + minValue;
    const long double perWidth = 1 / width;
    for (double x : data)
        ++counts[ClassOf(x, upper, minValue, perWidth)];
}

}  // namespace MyDraw
