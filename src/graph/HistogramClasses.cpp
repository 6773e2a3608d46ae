#include "graph/HistogramClasses.h"

#include <algorithm>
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

// A strict order also for NaN (placed last), so sorting stays defined
// whatever the list holds.
bool Before(double a, double b)
{
    return a < b || (std::isnan(b) && !std::isnan(a));
}

// Index of the first value not below bound.
std::size_t FirstNotBelow(const std::vector<double>& sorted, long double bound)
{
    auto it = std::lower_bound(sorted.begin(), sorted.end(), bound,
                               [](double x, long double b) { return static_cast<long double>(x) < b; });
    return static_cast<std::size_t>(it - sorted.begin());
}

// The value's bits turned into an unsigned key in the same order: negative
// values flipped whole, positive ones with the sign bit set; every NaN gets
// the largest key, so it sorts last.
std::uint64_t SortKey(double value)
{
    if (std::isnan(value))
        return ~std::uint64_t{0};
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & kSignBit) ? ~bits : bits | kSignBit;
}

double FromSortKey(std::uint64_t key)
{
    const std::uint64_t bits = (key & kSignBit) ? key & ~kSignBit : ~key;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Least significant digit first, 11 bits a pass (its buckets stay in the
// first-level cache); a pass in which every key has the same digit is
// skipped (the high digits of a histogram's values mostly are). All six
// digit counts are taken in one read of the keys.
void RadixSort(std::vector<std::uint64_t>& keys)
{
    constexpr int kDigitBits = 11;
    constexpr int kPasses = (64 + kDigitBits - 1) / kDigitBits;
    constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
    std::vector<std::uint64_t> buffer(keys.size());
    std::vector<std::size_t> allCounts(kBuckets * kPasses);
    for (std::uint64_t key : keys)
        for (int pass = 0; pass < kPasses; ++pass)
            ++allCounts[pass * kBuckets + ((key >> (pass * kDigitBits)) & (kBuckets - 1))];
    for (int pass = 0; pass < kPasses; ++pass) {
        const int shift = pass * kDigitBits;
        std::size_t* const counts = allCounts.data() + pass * kBuckets;
        if (counts[(keys.front() >> shift) & (kBuckets - 1)] == keys.size())
            continue;
        std::size_t start = 0;
        for (std::size_t bucket = 0; bucket < kBuckets; ++bucket)
            start += std::exchange(counts[bucket], start);
        for (std::uint64_t key : keys)
            buffer[counts[(key >> shift) & (kBuckets - 1)]++] = key;
        keys.swap(buffer);
    }
}

}  // namespace

void SortAscending(std::vector<double>& data)
{
    // Below a few thousand values a comparison sort is as quick.
    if (data.size() < 4096) {
        std::sort(data.begin(), data.end(), [](double a, double b) { return Before(a, b); });
        return;
    }
    std::vector<std::uint64_t> keys(data.size());
    std::transform(data.begin(), data.end(), keys.begin(), SortKey);
    RadixSort(keys);
    std::transform(keys.begin(), keys.end(), data.begin(), FromSortKey);
}

void FrequencyClasses(const std::vector<double>& data, std::uint16_t numClasses,
                      std::vector<double>& midpoints, std::vector<std::int32_t>& counts)
{
    assert(!data.empty());
    assert(std::is_sorted(data.begin(), data.end(), Before));

    const long double minValue = data.front();
    const long double maxValue = data.back();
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

    // Class k ends before the first value not below its upper bound U(k);
    // the next class starts there. The first class starts with the first
    // value and the last one ends with the last value, so each value lands
    // in exactly one class.
    std::size_t start = 0;
    for (unsigned k = 0; k < numClasses; ++k) {
        std::size_t end = data.size();
        if (k + 1 < numClasses)
            end = FirstNotBelow(data, (k + 1) * width + minValue);
        counts[k] = static_cast<std::int32_t>(end - start);
        start = end;
    }
}

}  // namespace MyDraw
