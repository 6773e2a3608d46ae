/*
 * Holds the single process-wide seed, starting at 0, which Random advances, Randomize and
 * SetRandSeed replace, and RandSeed reads.
 */
#include "Random.h"

#include <chrono>

namespace rt {

namespace {
std::uint32_t seed = 0;
}

double Random()
{
    seed = seed * 134775813u + 1u;  // unsigned arithmetic wraps modulo 2^32
    return static_cast<double>(seed) / 4294967296.0;
}

void Randomize()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    // Folds the clock's high 32 bits into the low ones before truncating to 32 bits.
    seed = static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

std::uint32_t RandSeed() { return seed; }

void SetRandSeed(std::uint32_t value) { seed = value; }

}  // namespace rt
