// The pseudo-random source behind the molecule layout.
#include "random_source.h"

#include <chrono>
#include <random>

namespace kinetra {

namespace {

// std::mt19937(seed) is MT19937 with the reference init_genrand seeding.
RandomState& Generator() {
    // Made on first use and shared by the functions below; engine and position both start at seed
    // 0.
    static RandomState generator;
    return generator;
}

std::uint32_t Draw() {
    RandomState& g = Generator();
    // Counts each output taken; SeekRandom relies on this number to know how many to discard.
    ++g.at.drawn;
    return static_cast<std::uint32_t>(g.engine());
}

}  // namespace

void RandSeed(std::uint32_t seed) {
    Generator().engine.seed(seed);
    Generator().at = RandomPosition{seed, 0};
}

void Randomize() {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count();
    // Keeps the low 32 bits, so the seed wraps round after about 49.7 days of ticks.
    RandSeed(static_cast<std::uint32_t>(ms));
}

void SaveRandom(RandomState& into) { into = Generator(); }

void RestoreRandom(const RandomState& saved) { Generator() = saved; }

void SeekRandom(RandomState& state, RandomPosition to, const RandomState& known) {
    // The engine runs forward only, so a state past the target cannot serve as a start.
    const auto usable = [&to](const RandomState& s) {
        return s.at.seed == to.seed && s.at.drawn <= to.drawn;
    };
    const bool own = usable(state);
    // Takes the start nearer the target: for 1000, with state at 200 and known at 900, known is
    // copied and 100 outputs are discarded.
    if (usable(known) && (!own || known.at.drawn > state.at.drawn)) {
        state = known;
    } else if (!own) {
        state.engine.seed(to.seed);
        state.at = RandomPosition{to.seed, 0};
    }
    state.engine.discard(to.drawn - state.at.drawn);
    state.at = to;
}

std::int64_t Random(std::int64_t n) {
    const std::uint64_t low = Draw();
    // Without its top bit the number fits a non-negative int64, which keeps value % n within 0 to
    // n - 1.
    const std::uint64_t high = Draw() & 0x7FFFFFFFu;
    const auto value = static_cast<std::int64_t>((high << 32) | low);
    return n > 0 ? value % n : 0;
}

}  // namespace kinetra
