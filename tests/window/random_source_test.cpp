// The random source: MT19937 known answers, the two draws of Random(n), and seeding.
#include <chrono>
#include <cstdint>
#include <limits>

#include <QtTest>

#include "random_source.h"

using namespace kinetra;

namespace {

constexpr std::int64_t k2To32 = std::int64_t{1} << 32;
constexpr std::int64_t kAll63 = std::numeric_limits<std::int64_t>::max();

// Raw generator outputs for seed 0, derived in python3 without our code: the state is the
// reference init_genrand(0) (mt[0] = 0; mt[i] = (1812433253 * (mt[i-1] ^ (mt[i-1] >> 30)) + i)
// & 0xffffffff), loaded with random.Random().setstate((3, tuple(mt) + (624,), None)), and
// each output is getrandbits(32). The same derivation gives 3499211612 as the first and
// 4123659995 as the 10000th output for seed 5489, the published reference values.
constexpr std::uint32_t kSeed0[] = {2357136044u, 2546248239u, 3071714933u, 3626093760u,
                                    2588848963u, 3684848379u, 2340255427u, 3638918503u};
// Outputs 623 to 626 (counted from 1): the second state regeneration comes after 624.
constexpr std::uint32_t kSeed0At623[] = {631131020u, 3791854820u, 341544762u, 1076416385u};

// The 63-bit number that one Random call builds from outputs `first` and `second`.
std::int64_t Combined(std::uint32_t first, std::uint32_t second) {
    return static_cast<std::int64_t>((std::uint64_t{second & 0x7FFFFFFFu} << 32) | first);
}

std::uint32_t TickMs() {
    const auto t = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(t).count());
}

}  // namespace

class RandomSourceTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first in this process, before anything seeds the generator.
    void firstUseRunsFromSeedZero() {
        QCOMPARE(Random(kAll63), Combined(kSeed0[0], kSeed0[1]));
        QCOMPARE(Random(kAll63), Combined(kSeed0[2], kSeed0[3]));
    }

    void knownAnswersForSeedZero() {
        RandSeed(0);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(Random(kAll63), Combined(kSeed0[2 * i], kSeed0[2 * i + 1]));
        }
        for (int i = 4; i < 311; ++i) Random(1);  // outputs 9 to 622
        QCOMPARE(Random(k2To32), std::int64_t{kSeed0At623[0]});  // outputs 623, 624
        QCOMPARE(Random(kAll63), Combined(kSeed0At623[2], kSeed0At623[3]));
    }

    void reseedingRestartsTheSequence() {
        RandSeed(5489);
        QCOMPARE(Random(k2To32), std::int64_t{3499211612u});
        RandSeed(0);
        QCOMPARE(Random(k2To32), std::int64_t{kSeed0[0]});
    }

    // What one call yields from the first two outputs of seed 0; the second output has its
    // top bit set, so keeping it would show.
    void randomOfN_data() {
        QTest::addColumn<std::int64_t>("n");
        QTest::addColumn<std::int64_t>("expected");
        const std::int64_t v = Combined(kSeed0[0], kSeed0[1]);
        QTest::newRow("n = 0 yields 0") << std::int64_t{0} << std::int64_t{0};
        QTest::newRow("n = 1 yields 0") << std::int64_t{1} << std::int64_t{0};
        QTest::newRow("n = 1000") << std::int64_t{1000} << v % 1000;
        QTest::newRow("n = 2^32: the first output is the low half")
            << k2To32 << std::int64_t{kSeed0[0]};
        QTest::newRow("n = 2^63 - 1: the second without its top bit is the high half")
            << kAll63 << std::int64_t{1712680879504951980};
    }
    void randomOfN() {
        QFETCH(std::int64_t, n);
        QFETCH(std::int64_t, expected);
        RandSeed(0);
        QCOMPARE(Random(n), expected);
        // Every call takes two outputs, n = 0 included.
        QCOMPARE(Random(kAll63), Combined(kSeed0[2], kSeed0[3]));
    }

    void randomizeSeedsFromTheMillisecondTick() {
        const std::uint32_t before = TickMs();
        Randomize();
        const std::int64_t drawn = Random(kAll63);
        const std::uint32_t after = TickMs();
        bool found = false;
        for (std::uint32_t s = before; !found; ++s) {
            RandSeed(s);
            found = Random(kAll63) == drawn;
            if (s == after) break;
        }
        QVERIFY2(found, "no tick count read around Randomize gives its sequence");
    }
};

QTEST_APPLESS_MAIN(RandomSourceTest)
#include "random_source_test.moc"
