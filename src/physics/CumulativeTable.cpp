// RandomFromCumulativeTable: draws from an empirical distribution that the
// user types in, so the table is checked before any draw.
#include "RandomVariates.h"

#include "CheckedMath.h"
#include "runtime/Errors.h"
#include "runtime/Random.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

constexpr long double TwoTo32 = 4294967296.0L;
// Redraws allowed before a table whose range covers a tiny share of 0..1 is
// given up on; a range of 1E-4 is hit within this many draws all but surely.
constexpr int MaxRedraws = 1000000;

[[noreturn]] void rejectTable(const char* message) { throw rt::Error(message); }

bool isAscending(const TDoubleDynArray& Cum)
{
    for (std::size_t i = 0; i < Cum.size(); ++i) {
        if (std::isnan(Cum[i]) || (i > 0 && Cum[i] < Cum[i - 1]))
            return false;
    }
    return true;
}

// The generator gives k / 2^32 for k = 0 .. 2^32 - 1; true when one of
// those lies in [low, high].
bool reachable(double low, double high)
{
    const long double kMin = std::fmax(0.0L, std::ceil(static_cast<long double>(low) * TwoTo32));
    return kMin <= TwoTo32 - 1.0L && kMin / TwoTo32 <= high;
}

void checkTable(const TDoubleDynArray& Cum, const TDoubleDynArray& Values)
{
    if (Cum.size() < 2)
        rejectTable("The empirical table needs at least two rows.");
    if (Values.size() < Cum.size())
        rejectTable("The empirical table needs a value in every row.");
    if (!isAscending(Cum))
        rejectTable("The cumulative frequencies of the empirical table must be in ascending order.");
    if (!reachable(Cum.front(), Cum.back()) || Cum.front() == Cum.back())
        rejectTable("The cumulative frequencies of the empirical table must cover part of the range from 0 to 1.");
}

long double drawInRange(double low, double high)
{
    for (int draw = 0; draw < MaxRedraws; ++draw) {
        const long double U = rt::Random();
        if (U >= low && U <= high)
            return U;
    }
    rejectTable("The cumulative frequencies of the empirical table cover too little of the range from 0 to 1.");
}

// Between the rows i - 1 and i where Cum[i - 1] <= U < Cum[i], the first such
// i: in an ascending table the first row above U, found by binary search.
long double interpolate(const TDoubleDynArray& Cum, const TDoubleDynArray& Values, long double U)
{
    const std::size_t i = static_cast<std::size_t>(
        std::upper_bound(Cum.begin(), Cum.end(), U, [](long double u, double c) { return u < c; }) - Cum.begin());
    if (i > 0 && i < Cum.size()) {
        const long double v0 = Values[i - 1];
        const long double v1 = Values[i];
        return v0 + (U - Cum[i - 1]) * (v1 - v0) / (static_cast<long double>(Cum[i]) - Cum[i - 1]);
    }
    // Only a draw equal to the last cumulative frequency is left.
    return Values[Cum.size() - 1];
}

long double drawChecked(const TDoubleDynArray& Cum, const TDoubleDynArray& Values)
{
    return physics::Guarded<long double>([&] {
        return interpolate(Cum, Values, drawInRange(Cum.front(), Cum.back()));
    });
}

}  // namespace

long double RandomFromCumulativeTable(const TDoubleDynArray& Cum, const TDoubleDynArray& Values)
{
    checkTable(Cum, Values);
    return drawChecked(Cum, Values);
}

CumulativeTable::CumulativeTable(TDoubleDynArray Cum, TDoubleDynArray Values)
    : cum_(std::move(Cum)), values_(std::move(Values))
{
    checkTable(cum_, values_);
}

long double CumulativeTable::Draw() const { return drawChecked(cum_, values_); }

long double CumulativeTable::DrawUnchecked() const
{
    return interpolate(cum_, values_, drawInRange(cum_.front(), cum_.back()));
}
