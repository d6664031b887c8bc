// The four gas-law formulas, the standard state and the sharing of a new total.
#include <QTest>

#include "exact_double.h"
#include "gas_laws.h"
#include "gas_state.h"

using kinetra::FloatError;
using Kind = FloatError::Kind;

// Pins the gas-law functions down to the last bit of each double, so that even a regrouping of the
// same operations shows up. Each slot whose name ends in _data fills a table of named rows, and Qt
// Test then calls the slot of the same name without that ending once per row. The formula rows
// carry an enumerator, which Calc turns into a call, so one table serves four functions. The error
// rows use the same route but expect a FloatError instead of a result. The split has its own
// table, because it changes two quantities in place.
enum class Formula { Volume, Pressure, Temperature, Quantity };
Q_DECLARE_METATYPE(Formula)

namespace {
// Calls the formula with its three arguments in the order of its parameters.
double Calc(Formula f, double a, double b, double c) {
    // What a, b and c mean depends on the formula: Volume takes pressure, temperature, quantity;
    // Pressure takes volume, temperature, quantity; Temperature takes volume, pressure, quantity;
    // Quantity takes volume, pressure, temperature. All are plain doubles, so a row with two of
    // them swapped still compiles.
    switch (f) {
    case Formula::Volume: return kinetra::CalcVolume(a, b, c);
    case Formula::Pressure: return kinetra::CalcPressure(a, b, c);
    case Formula::Temperature: return kinetra::CalcTemperature(a, b, c);
    case Formula::Quantity: return kinetra::CalcQuantity(a, b, c);
    }
    // Reached only for a value that is none of the enumerators; it gives every path a return
    // value.
    return 0.0;
}
}  // namespace

class GasLawsTest : public QObject {
    Q_OBJECT

private slots:
    void standardStateAddsUp();
    void formulas_data();
    void formulas();
    void formulaErrors_data();
    void formulaErrors();
    void splitsNewTotal_data();
    void splitsNewTotal();
};

void GasLawsTest::standardStateAddsUp() {
    const kinetra::GasState s = kinetra::StandardState;
    COMPARE_EXACT(s.Volume, 22.4);
    COMPARE_EXACT(s.Pressure, 101.325);
    COMPARE_EXACT(s.Temperature, 273.15);
    COMPARE_EXACT(s.Quantity1, 0.9);
    COMPARE_EXACT(s.Quantity2, 0.1);
    COMPARE_EXACT(s.Quantity, 1.0);
    // In doubles 0.9 + 0.1 rounds to exactly 1.0, so the sum can be compared bit for bit.
    COMPARE_EXACT(s.Quantity1 + s.Quantity2, s.Quantity);
}

// The standard figures are rounded and do not satisfy the gas law exactly. Each "at standard" row
// therefore lands near the stored value, not on it: the volume comes out as 22.4127, not 22.4.
void GasLawsTest::formulas_data() {
    QTest::addColumn<Formula>("formula");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("expected");
    // From the standard state; the expected values are python3's, one double operation at a
    // time in the formula's grouping.
    QTest::newRow("volume at standard") << Formula::Volume << 101.325 << 273.15 << 1.0
                                        << 22.412722427831234;
    QTest::newRow("pressure at standard") << Formula::Pressure << 22.4 << 273.15 << 1.0
                                          << 101.38254910714285;
    QTest::newRow("temperature at standard") << Formula::Temperature << 22.4 << 101.325 << 1.0
                                             << 272.9949482800096;
    QTest::newRow("quantity at standard") << Formula::Quantity << 22.4 << 101.325 << 273.15
                                          << 0.9994323568735479;
    // Arguments chosen (by a python3 search) so that every other grouping of the same
    // operations gives another double; expected values from python3 with the formula's own.
    QTest::newRow("volume, grouping shows") << Formula::Volume << 0.28 * 101.325 << 975.15
                                            << 3.57 << 1020.1758008882307;
    QTest::newRow("pressure, grouping shows") << Formula::Pressure << 4.8 << 975.15 << 3.57
                                              << 6029.876593124999;
    QTest::newRow("temperature, grouping shows") << Formula::Temperature << 10.0 << 49.64925
                                                 << 1.23 << 48.550930842481385;
    QTest::newRow("quantity, grouping shows") << Formula::Quantity << 10.0 << 49.64925 << 773.15
                                              << 0.07723940365550294;
    // No sign is checked: a negative argument gives a negative result.
    QTest::newRow("negative quantity") << Formula::Volume << 101.325 << 273.15 << -1.0
                                       << -22.412722427831234;
}

void GasLawsTest::formulas() {
    QFETCH(Formula, formula);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, expected);
    COMPARE_EXACT(Calc(formula, a, b, c), expected);
}

// The kind follows from the numerator: a nonzero one over 0 is a division by zero, while 0 over 0
// is an invalid operation. Volume with pressure 0 shows both, first with quantity 1, then with
// quantity 0.
void GasLawsTest::formulaErrors_data() {
    QTest::addColumn<Formula>("formula");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<Kind>("kind");
    const Kind byZero = Kind::DivisionByZero;
    const Kind invalid = Kind::InvalidOperation;
    QTest::newRow("volume, pressure 0") << Formula::Volume << 0.0 << 273.15 << 1.0 << byZero;
    QTest::newRow("volume, pressure and quantity 0") << Formula::Volume << 0.0 << 273.15 << 0.0
                                                     << invalid;
    QTest::newRow("pressure, volume 0") << Formula::Pressure << 0.0 << 273.15 << 1.0 << byZero;
    QTest::newRow("pressure, volume and temperature 0") << Formula::Pressure << 0.0 << 0.0 << 1.0
                                                        << invalid;
    QTest::newRow("temperature, quantity 0") << Formula::Temperature << 22.4 << 101.325 << 0.0
                                             << byZero;
    // A negative zero divisor counts as zero too and gives the same kind.
    QTest::newRow("temperature, quantity -0") << Formula::Temperature << 22.4 << 101.325 << -0.0
                                              << byZero;
    QTest::newRow("temperature, all 0") << Formula::Temperature << 0.0 << 0.0 << 0.0 << invalid;
    QTest::newRow("quantity, temperature 0") << Formula::Quantity << 22.4 << 101.325 << 0.0
                                             << byZero;
    QTest::newRow("quantity, pressure and temperature 0") << Formula::Quantity << 22.4 << 0.0
                                                          << 0.0 << invalid;
    // Dividing about 1e300 by 1e-300 goes far past the largest double, roughly 1.8e308.
    QTest::newRow("pressure overflows") << Formula::Pressure << 1e-300 << 1e300 << 1.0
                                        << Kind::Overflow;
    // Here 1e200 * 1e200 already overflows, before any division.
    QTest::newRow("temperature product overflows") << Formula::Temperature << 1e200 << 1e200
                                                   << 1.0 << Kind::Overflow;
}

void GasLawsTest::formulaErrors() {
    QFETCH(Formula, formula);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(Kind, kind);
    const char* word = kind == Kind::DivisionByZero ? "division by zero"
                       : kind == Kind::Overflow     ? "overflow"
                                                    : "invalid";
    double stored = 22.4;  // a caller's field: no result may reach it
    // The throw leaves Calc before the assignment runs, so stored keeps 22.4. If Calc returned an
    // infinity or NaN instead, the macro would fail the row for the missing exception.
    EXPECT_FLOAT_ERROR(stored = Calc(formula, a, b, c), kind, word);
    COMPARE_EXACT(stored, 22.4);
}

void GasLawsTest::splitsNewTotal_data() {
    QTest::addColumn<double>("oldTotal");
    QTest::addColumn<double>("newTotal");
    QTest::addColumn<double>("quantity1");
    QTest::addColumn<double>("quantity2");
    QTest::addColumn<double>("expected1");
    QTest::addColumn<double>("expected2");
    // One row per limit the split can meet; the full doubles come from python3 evaluating the
    // split's steps one double operation at a time.
    QTest::newRow("grew, no limit") << 1.0 << 1.1 << 0.9 << 0.1
                                    << 0.9500000000000001 << 0.15000000000000002;
    // Half of 0.4 would bring gas 1 to 2.2; it is held at 2, and gas 2 gets 3.4 - 2 = 1.4.
    QTest::newRow("grew, gas 1 held at 2") << 3.0 << 3.4 << 2.0 << 1.0 << 2.0 << 1.4;
    QTest::newRow("grew, gas 2 held at 1.57") << 3.0 << 3.5 << 1.5 << 1.5 << 1.93 << 1.57;
    QTest::newRow("grew above 3.58, no limits") << 3.5 << 4.0 << 1.93 << 1.57
                                                << 2.1799999999999997 << 1.8200000000000003;
    // Half of -0.4 would take gas 2 to -0.1, so it becomes 0 and gas 1 takes the whole 0.6.
    QTest::newRow("shrank, gas 2 would be negative") << 1.0 << 0.6 << 0.9 << 0.1 << 0.6 << 0.0;
    QTest::newRow("shrank, gas 1 raised to 0.45") << 1.0 << 0.8 << 0.5 << 0.5
                                                  << 0.45 << 0.35000000000000003;
    // Gas 1 falls to 0.15 and is raised to 0.45, which leaves gas 2 at 0.3 - 0.45 = -0.15. Gas 2
    // then becomes 0 and gas 1 drops to 0.3, so the raised value does not survive a total below
    // it.
    QTest::newRow("shrank, gas 1 raised, then gas 2 negative") << 1.0 << 0.3 << 0.5 << 0.5
                                                               << 0.3 << 0.0;
    // Gas 2 is expected as 1.0 - 0.9, whose bits differ from those of 0.1: even with no change it
    // is the total minus gas 1.
    QTest::newRow("equal totals take the shrink path") << 1.0 << 1.0 << 0.9 << 0.1
                                                       << 0.9 << 1.0 - 0.9;
    QTest::newRow("equal totals, gas 1 below 0.44 is raised") << 1.0 << 1.0 << 0.3 << 0.7
                                                              << 0.45 << 0.55;
    // The new total is the result of the "quantity at standard" row above.
    QTest::newRow("from standard to the computed total") << 1.0 << 0.9994323568735479 << 0.9
                                                         << 0.1 << 0.899716178436774
                                                         << 0.09971617843677394;
    // The tolerances at their edges, each decided by a difference computed first.
    QTest::newRow("3.58 counts as more than 0.01 above 3.57") << 3.5 << 3.58 << 1.93 << 1.57
                                                              << 1.97 << 1.61;
    // In doubles 2.01 - 2 is slightly less than 0.01, so gas 1 is not pulled back to 2.
    QTest::newRow("gas 1 at 2.01 stays") << 2.5 << 3.0 << 1.76 << 0.74
                                         << 2.01 << 0.9900000000000002;
    // In doubles 0.45 - 0.44 is slightly more than 0.01, so gas 1 is raised.
    QTest::newRow("gas 1 at 0.44 is raised") << 1.0 << 0.9 << 0.49 << 0.51 << 0.45 << 0.45;
    // No lower test when the total grows: gas 2 goes negative and stays so.
    QTest::newRow("grew, gas 2 negative is kept") << 1.0 << 1.2 << 1.2 << -0.2
                                                  << 1.2999999999999998 << -0.09999999999999987;
}

void GasLawsTest::splitsNewTotal() {
    QFETCH(double, oldTotal);
    QFETCH(double, newTotal);
    QFETCH(double, quantity1);
    QFETCH(double, quantity2);
    QFETCH(double, expected1);
    QFETCH(double, expected2);
    // Overwrites quantity1 and quantity2, which are QFETCH's local copies, so the row itself keeps
    // its starting values.
    kinetra::SplitGasQuantity(oldTotal, newTotal, quantity1, quantity2);
    COMPARE_EXACT(quantity1, expected1);
    COMPARE_EXACT(quantity2, expected2);
}

QTEST_APPLESS_MAIN(GasLawsTest)
#include "gas_laws_test.moc"
