// The pseudo-random source behind the molecule layout.
#include "random_source.h"

#include <chrono>
#include <random>

namespace kinetra {

namespace {

// std::mt19937(seed) is MT19937 with the reference init_genrand seeding.
std::mt19937& Generator() {
    static std::mt19937 generator(0);
    return generator;
}

}  // namespace

void RandSeed(std::uint32_t seed) { Generator().seed(seed); }

void Randomize() {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count();
    RandSeed(static_cast<std::uint32_t>(ms));
}

void SaveRandom(RandomState& into) { into = Generator(); }

void RestoreRandom(const RandomState& saved) { Generator() = saved; }

std::int64_t Random(std::int64_t n) {
    const std::uint64_t low = Generator()();
    const std::uint64_t high = Generator()() & 0x7FFFFFFFu;
    const auto value = static_cast<std::int64_t>((high << 32) | low);
    return n > 0 ? value % n : 0;
}

}  // namespace kinetra
