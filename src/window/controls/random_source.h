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

// Where the generator stands: the seed it last started from and the 32-bit outputs drawn
// since. The two fix its whole state, so an undo history can keep them instead of the state.
struct RandomPosition {
    std::uint32_t seed = 0;
    std::uint64_t drawn = 0;
    friend bool operator==(const RandomPosition&, const RandomPosition&) = default;
};

// The generator's whole state with its position: an undone action puts it back, so that the
// draws after it are the ones that would have come without it.
struct RandomState {
    std::mt19937 engine{0};
    RandomPosition at;
    friend bool operator==(const RandomState&, const RandomState&) = default;
};
void SaveRandom(RandomState& into);
void RestoreRandom(const RandomState& saved);

// Makes state the generator's state at position to: from state itself or from known when
// either stands at that seed and not past it, else from the seed, drawing what lies between.
void SeekRandom(RandomState& state, RandomPosition to, const RandomState& known);

}  // namespace kinetra
