// The rule that tells a possible gas state from an impossible one, at the edges of its
// three conditions, and the gas law that a worked-out state obeys.
#include <QTest>

#include <cmath>
#include <limits>

#include "state_check.h"

using kinetra::GasState;
using kinetra::StateFault;

// Both types pass through Qt Test's data tables as QVariant values: a row stores them with
// addColumn and <<, and QFETCH reads them back by type and column name. Without these declarations
// neither the columns nor the fetches would compile.
Q_DECLARE_METATYPE(GasState)
Q_DECLARE_METATYPE(StateFault)

class StateCheckTest : public QObject {
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void gasLaw_data();
    void gasLaw();
};

// Each row starts from a state that passes and changes as little as it can, so that the expected
// fault can come only from the condition under test. The amounts are chosen to agree with the
// total unless disagreement is the point.
void StateCheckTest::rule_data() {
    QTest::addColumn<GasState>("state");  // V, P, T, Q1, Q2, Q
    QTest::addColumn<StateFault>("fault");
    // The smallest positive double; tiny and -tiny are the nearest neighbours of 0, so these rows
    // pin each sign condition to exactly 0.
    constexpr double tiny = std::numeric_limits<double>::denorm_min();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double above = std::nextafter(kinetra::AmountTolerance, 1.0);

    QTest::newRow("standard conditions") << GasState{22.4, 101.325, 273.15, 0.9, 0.1, 1.0}
                                         << StateFault::None;
    // The rule does not look at the gas law: P·V is about 28960 here against an n·R·T of about
    // 8107, and the state still counts as possible.
    QTest::newRow("285.76 L beyond the slider is possible")
        << GasState{285.76, 101.342464, 975.15, 0.9, 0.1, 1.0} << StateFault::None;

    QTest::newRow("volume 0") << GasState{0.0, 101.325, 273.15, 0.9, 0.1, 1.0}
                              << StateFault::VolumeNotPositive;
    // -0.0 compares equal to 0.0, so it is not positive either.
    QTest::newRow("volume -0") << GasState{-0.0, 101.325, 273.15, 0.9, 0.1, 1.0}
                               << StateFault::VolumeNotPositive;
    QTest::newRow("volume the smallest double") << GasState{tiny, 101.325, 273.15, 0.9, 0.1, 1.0}
                                                << StateFault::None;
    QTest::newRow("pressure 0") << GasState{22.4, 0.0, 273.15, 0.9, 0.1, 1.0}
                                << StateFault::PressureNotPositive;
    QTest::newRow("pressure just below 0") << GasState{22.4, -tiny, 273.15, 0.9, 0.1, 1.0}
                                           << StateFault::PressureNotPositive;
    QTest::newRow("temperature 0 K") << GasState{22.4, 101.325, 0.0, 0.9, 0.1, 1.0}
                                     << StateFault::TemperatureNotPositive;
    QTest::newRow("temperature the smallest double") << GasState{22.4, 101.325, tiny, 0.9, 0.1, 1.0}
                                                     << StateFault::None;
    QTest::newRow("no gas at all") << GasState{22.4, 101.325, 273.15, 0.0, 0.0, 0.0}
                                   << StateFault::QuantityNotPositive;
    // The total differs from the sum of 0 by far less than the tolerance, so only its sign can
    // fail.
    QTest::newRow("total just below 0") << GasState{22.4, 101.325, 273.15, 0.0, 0.0, -tiny}
                                        << StateFault::QuantityNotPositive;

    // A single gas may be absent, unlike the total, which must be above 0; gas 2 makes up the
    // whole mole here.
    QTest::newRow("gas 1 at 0") << GasState{22.4, 101.325, 273.15, 0.0, 1.0, 1.0}
                                << StateFault::None;
    QTest::newRow("gas 1 at -0") << GasState{22.4, 101.325, 273.15, -0.0, 1.0, 1.0}
                                 << StateFault::None;
    // -tiny + 1.0 rounds to 1.0, so the amounts still agree with the total and only the sign is at
    // fault.
    QTest::newRow("gas 1 just below 0") << GasState{22.4, 101.325, 273.15, -tiny, 1.0, 1.0}
                                        << StateFault::Gas1Negative;
    QTest::newRow("gas 2 at 0") << GasState{22.4, 101.325, 273.15, 1.0, 0.0, 1.0}
                                << StateFault::None;
    QTest::newRow("gas 2 just below 0") << GasState{22.4, 101.325, 273.15, 1.0, -tiny, 1.0}
                                        << StateFault::Gas2Negative;

    // 1 - (0.9 + 0.09) is 0.010000000000000009: one slider step, a hair above 0.01.
    QTest::newRow("total one step above the sum") << GasState{22.4, 101.325, 273.15, 0.9, 0.09, 1.0}
                                                  << StateFault::None;
    // 0.99 - (0.9 + 0.1) is -0.010000000000000009.
    QTest::newRow("total one step below the sum") << GasState{22.4, 101.325, 273.15, 0.9, 0.1, 0.99}
                                                  << StateFault::None;
    // With both amounts 0 the difference is the total itself, free of rounding, which shows that
    // the limit is inclusive.
    QTest::newRow("difference exactly the tolerance")
        << GasState{22.4, 101.325, 273.15, 0.0, 0.0, kinetra::AmountTolerance} << StateFault::None;
    QTest::newRow("difference the next double above the tolerance")
        << GasState{22.4, 101.325, 273.15, 0.0, 0.0, above} << StateFault::AmountsDisagree;
    // 1.020000002 - (0.9 + 0.11) is 0.010000001999999952.
    QTest::newRow("total a step and 2e-9 above the sum")
        << GasState{22.4, 101.325, 273.15, 0.9, 0.11, 1.020000002} << StateFault::AmountsDisagree;
    QTest::newRow("3.57 mol made of 6.8 and 6") << GasState{50.0, 101.325, 76.15, 6.8, 6.0, 3.57}
                                                << StateFault::AmountsDisagree;
    // 1e308 + 1e308 is infinity, while the total is still finite, so the difference is infinite
    // and must count as a disagreement.
    QTest::newRow("two huge amounts whose sum overflows")
        << GasState{22.4, 101.325, 273.15, 1e308, 1e308, 1.7e308} << StateFault::AmountsDisagree;

    // Three conditions fail here: the volume is 0, gas 1 is negative, and the sum of -0.9 is 1.9
    // away from the total. The volume has to be the one reported.
    QTest::newRow("the first failing condition is named")
        << GasState{0.0, 101.325, 273.15, -1.0, 0.1, 1.0} << StateFault::VolumeNotPositive;
    // Every ordering comparison with NaN is false, so a check written as volume <= 0 would let
    // this state through; the condition has to ask whether the volume is above 0 and fail
    // otherwise.
    QTest::newRow("a NaN volume") << GasState{nan, 101.325, 273.15, 0.9, 0.1, 1.0}
                                  << StateFault::VolumeNotPositive;
    // The sum is NaN too, yet the fault expected is the amount's own and not AmountsDisagree.
    QTest::newRow("a NaN amount of gas 2") << GasState{22.4, 101.325, 273.15, 0.9, nan, 1.0}
                                           << StateFault::Gas2Negative;
    QTest::newRow("a NaN total") << GasState{22.4, 101.325, 273.15, 0.9, 0.1, nan}
                                 << StateFault::QuantityNotPositive;
}

void StateCheckTest::rule() {
    QFETCH(GasState, state);
    QFETCH(StateFault, fault);
    // Compared as ints, so that a failure prints both values as numbers.
    QCOMPARE(static_cast<int>(kinetra::CheckState(state)), static_cast<int>(fault));
}

// The rows on either side of 2 % enclose the tolerance from above and below without relying on its
// exact edge, where rounding could decide the result.
void StateCheckTest::gasLaw_data() {
    QTest::addColumn<GasState>("state");  // V, P, T, Q1, Q2, Q
    QTest::addColumn<bool>("obeys");
    constexpr double tiny = std::numeric_limits<double>::denorm_min();
    // At 22.4 L, 273.15 K and 1 mol, n·R·T is 2270.9691; each pressure puts P·V at the
    // share of it that the row names.
    QTest::newRow("standard conditions, 0.06 % below")
        << GasState{22.4, 101.325, 273.15, 0.9, 0.1, 1.0} << true;
    QTest::newRow("1.99 % above") << GasState{22.4, 103.400061834375, 273.15, 0.9, 0.1, 1.0}
                                  << true;
    QTest::newRow("2.01 % above") << GasState{22.4, 103.42033834419642, 273.15, 0.9, 0.1, 1.0}
                                  << false;
    QTest::newRow("1.99 % below") << GasState{22.4, 99.3650363799107, 273.15, 0.9, 0.1, 1.0}
                                  << true;
    QTest::newRow("2.01 % below") << GasState{22.4, 99.34475987008928, 273.15, 0.9, 0.1, 1.0}
                                  << false;
    QTest::newRow("285.76 L at 101.325 kPa and 975.15 K: 3.57 times n·R·T")
        << GasState{285.76, 101.325, 975.15, 0.9, 0.1, 1.0} << false;
    QTest::newRow("5.2 L at 195.773 kPa and 235.474 K: 0.52 times n·R·T")
        << GasState{5.2, 195.773, 235.474, 0.9, 0.1, 1.0} << false;
    // Products that overflow or vanish in doubles.
    QTest::newRow("huge values") << GasState{1e300, 1e300, 1e300 / 8.314, 1e300, 0.0, 1e300}
                                 << true;
    // P·V overflows to infinity if multiplied out, while n·R·T is only 8.314.
    QTest::newRow("huge values, far off") << GasState{1e300, 1e300, 1.0, 1.0, 0.0, 1.0} << false;
    // Both sides are 8.314 times the smallest double, so the law holds exactly. Multiplied out,
    // each rounds to 8 times that double, and 2 % of such a product rounds to 0, leaving no room
    // for a tolerance.
    QTest::newRow("the smallest doubles") << GasState{tiny, 8.314, tiny, 1.0, 0.0, 1.0} << true;
    QTest::newRow("an impossible state obeys nothing")
        << GasState{0.0, 101.325, 273.15, 0.9, 0.1, 1.0} << false;
}

void StateCheckTest::gasLaw() {
    QFETCH(GasState, state);
    QFETCH(bool, obeys);
    QCOMPARE(kinetra::ObeysGasLaw(state), obeys);
}

// Runs without an application object, which is enough because the tests only call plain functions.
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_APPLESS_MAIN(StateCheckTest)
#include "state_check_test.moc"
