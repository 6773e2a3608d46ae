#pragma once
// The program's uniform pseudo-random generator: a 32-bit linear
// congruential generator, seed := seed * 134775813 + 1 (mod 2^32), whose
// draw is the new seed / 2^32, so 0 <= U < 1 and U = 0 is possible.
#include <cstdint>

namespace rt {

// Advances the seed and returns the new seed / 2^32.
double Random();

// Seeds the generator from the clock.
void Randomize();

std::uint32_t RandSeed();
void SetRandSeed(std::uint32_t seed);

}  // namespace rt
