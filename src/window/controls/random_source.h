// The program's pseudo-random source: MT19937 with its standard initialisation.
#pragma once

#include <cstdint>
#include <random>

namespace kinetra {

// Restarts the generator from seed (the standard MT19937 initialisation). Until the first
// seeding the generator runs as if seeded with 0.
void RandSeed(std::uint32_t seed);

// Seeds from the system's 32-bit millisecond tick count.
void Randomize();

// Takes two outputs, the first as the low 32 bits and the second without its top bit as the
// high 31 bits, and returns that number modulo n; 0 when n is 0 or below.
std::int64_t Random(std::int64_t n);

// The generator's whole state: an undone action puts it back, so that the draws after it
// are the ones that would have come without it.
using RandomState = std::mt19937;
void SaveRandom(RandomState& into);
void RestoreRandom(const RandomState& saved);

}  // namespace kinetra
