// Writes the arguments and results of the extended power, exponential and
// logarithm for check_exp_log_accuracy.py, which compares them with values
// worked out at more precision. One line per case:
//   <p|e|l> <x> <y> <result>
// each real as "mantissa exponent" (the value mantissa * 2^exponent, exact).
#include "runtime/ExpLog.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

void put(long double x)
{
    std::uint64_t mantissa = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&mantissa, &x, sizeof mantissa);
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof signExponent);
    const int exponent = (signExponent & 0x7FFF) - 16383 - 63;
    std::printf(" %s%" PRIu64 " %d", (signExponent & 0x8000) ? "-" : "", mantissa, x == 0 ? 0 : exponent);
}

void line(char kind, long double x, long double y, long double result)
{
    std::putchar(kind);
    put(x);
    put(y);
    put(result);
    std::putchar('\n');
}

}  // namespace

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    std::mt19937_64 generator(20261213);
    std::uniform_real_distribution<long double> unit(0.0L, 1.0L);
    // What the physics raises to a power: fluid scales and dimensionless
    // values (1e-6 to 1e10), volumes, shape flatness (0 to 1), Weibull draws.
    // Its exponents are the laws' and the shape classes'; every other case
    // takes a random one between -4 and 4.
    const long double exponents[] = {1.0L / 3, 2.0L / 3, 1.5L, 0.9897L, 2.5L, 0.7L, 1.3L, 0.8L, 1.6L, 2.8L};
    for (long i = 0; i < count; ++i) {
        const long double base = std::pow(10.0L, -8 + 18 * unit(generator));
        const long double exponent = i % 2 ? exponents[(i / 2) % 10] : -4 + 8 * unit(generator);
        line('p', base, exponent, rt::PowerOfPositive(base, exponent));
        // The log-normal variates' exponent, and beyond.
        const long double x = -60 + 120 * unit(generator);
        line('e', x, 0, rt::Exp(x));
        // Draws 1 - U in (0, 1], moment ratios near 1, and wider.
        const long double y = i % 2 ? unit(generator) : std::pow(10.0L, -20 + 40 * unit(generator));
        line('l', y, 0, rt::Log(y));
    }
    return 0;
}
