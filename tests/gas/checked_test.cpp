// Round, rounding to decimals, and the checked operations that stand in for trap errors.
#include <QTest>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "checked.h"
#include "exact_double.h"

using kinetra::FloatError;
using Kind = FloatError::Kind;

// Checks Round, RoundTo and the arithmetic operations of checked.h against tables of inputs and
// expected outcomes. A slot ending in _data builds the table, and Qt Test then runs the slot of
// the same name without that ending once per row, where QFETCH reads the columns by name. Results
// are compared as values, failures by their kind and a word. Declaring std::int64_t as a metatype
// lets it serve as a column type.
Q_DECLARE_METATYPE(std::int64_t)

class CheckedTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the tests as private slots, so a new test has to be declared here, and its
    // table under the same name plus _data.
    void roundsToNearestEven_data();
    void roundsToNearestEven();
    void roundOutsideInt64Fails_data();
    void roundOutsideInt64Fails();
    void roundsToDecimals_data();
    void roundsToDecimals();
    void roundToRefusesOtherDecimals_data();
    void roundToRefusesOtherDecimals();
    void operationsFailInsteadOfNonFinite_data();
    void operationsFailInsteadOfNonFinite();
    void underflowIsNoError();
};

void CheckedTest::roundsToNearestEven_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<std::int64_t>("expected");
    // Ties go to the even neighbour. Rounding halves upwards would give 1 here and 3 for 2.5, so
    // these rows tell the two rules apart.
    QTest::newRow("0.5 to 0") << 0.5 << std::int64_t{0};
    QTest::newRow("1.5 to 2") << 1.5 << std::int64_t{2};
    QTest::newRow("2.5 to 2") << 2.5 << std::int64_t{2};
    QTest::newRow("-0.5 to 0") << -0.5 << std::int64_t{0};
    QTest::newRow("-1.5 to -2") << -1.5 << std::int64_t{-2};
    QTest::newRow("-2.5 to -2") << -2.5 << std::int64_t{-2};
    // This is the largest double below 0.5. Adding 0.5 to it gives exactly 1.0 in double
    // arithmetic, so rounding by floor(x + 0.5) would wrongly return 1.
    QTest::newRow("just below a half") << 0.49999999999999994 << std::int64_t{0};
    QTest::newRow("just above a half") << 0.5000000000000001 << std::int64_t{1};
    QTest::newRow("just above -0.5") << -0.49999999999999994 << std::int64_t{0};
    QTest::newRow("tiny negative") << -1e-300 << std::int64_t{0};
    // Truncation towards zero would give 0 here.
    QTest::newRow("-0.7") << -0.7 << std::int64_t{-1};
    // 0.9 * 101.325 is 91.19250000000001 as a double, so 1000 times it lies above the half.
    QTest::newRow("as computed, above the half") << 0.9 * 101.325 * 1000.0 << std::int64_t{91193};
    // Both halves are exact in binary: 50662 is even, so the value goes down, while 30397 is odd,
    // so the next row goes up to 30398.
    QTest::newRow("exact half 50662.5") << 50662.5 << std::int64_t{50662};
    QTest::newRow("exact half 30397.5") << 30397.5 << std::int64_t{30398};
    // Just short of the half, so it goes to the nearer -15; a true -15.5 would go to -16.
    QTest::newRow("-15.4999999999973") << -15.499999999997272 << std::int64_t{-15};
    // Largest double below 2^63 (0x1.fffffffffffffp+62) and -2^63 itself are in range.
    QTest::newRow("largest below 2^63") << 9223372036854774784.0
                                        << std::int64_t{9223372036854774784};
    QTest::newRow("-2^63") << -9223372036854775808.0 << std::numeric_limits<std::int64_t>::min();
}

void CheckedTest::roundsToNearestEven() {
    QFETCH(double, x);
    QFETCH(std::int64_t, expected);
    QCOMPARE(kinetra::Round(x), expected);
}

void CheckedTest::roundOutsideInt64Fails_data() {
    QTest::addColumn<double>("x");
    // One more than the largest std::int64_t. That maximum itself converts to this same double, so
    // a limit test written as x > max would let 2^63 through.
    QTest::newRow("2^63") << 9223372036854775808.0;
    // The next double below -2^63 (-0x1.0000000000001p+63).
    QTest::newRow("below -2^63") << -9223372036854777856.0;
    QTest::newRow("1E19") << 1e19;
    QTest::newRow("-1E300") << -1e300;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    // NaN compares false with everything, so a test that looks for values below or above the
    // limits does not catch it.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
}

void CheckedTest::roundOutsideInt64Fails() {
    QFETCH(double, x);
    EXPECT_FLOAT_ERROR(kinetra::Round(x), Kind::InvalidOperation, "invalid");
}

void CheckedTest::roundsToDecimals_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    QTest::newRow("22.4 to 1") << 22.4 << 1 << 22.4;
    // The scaled product lies just above 91192.5. On the exact half it would go to the even 91192
    // and give 91.192.
    QTest::newRow("91.1925 as computed, to 3") << 0.9 * 101.325 << 3 << 91.193;
    // 0.145 * 100 is 14.499999999999998, so it goes down although 0.145 reads as a half.
    QTest::newRow("0.145 to 2 goes down") << 0.145 << 2 << 0.14;
    // 0.125 * 100 is exactly 12.5 and goes to the even 12; 0.375 * 100 is exactly 37.5 and goes to
    // 38.
    QTest::newRow("0.125 to 2, half to even") << 0.125 << 2 << 0.12;
    QTest::newRow("0.375 to 2, half to even") << 0.375 << 2 << 0.38;
    // An integer has no negative zero, so a value that passes through Round's std::int64_t comes
    // back as +0.
    QTest::newRow("-0.004 to 2 is +0") << -0.004 << 2 << 0.0;
    QTest::newRow("-0.0 to 1 is +0") << -0.0 << 1 << 0.0;
    QTest::newRow("2.5 to 0") << 2.5 << 0 << 2.0;
}

void CheckedTest::roundsToDecimals() {
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    COMPARE_EXACT(kinetra::RoundTo(x, decimals), expected);
}

// Decimals outside the table of powers of ten would read memory beyond it.
void CheckedTest::roundToRefusesOtherDecimals_data() {
    QTest::addColumn<int>("decimals");
    // -1 and 4 sit directly outside the accepted 0 to 3, one on each side.
    QTest::newRow("-1") << -1;
    QTest::newRow("4, one past the table") << 4;
    QTest::newRow("1000") << 1000;
}

void CheckedTest::roundToRefusesOtherDecimals() {
    QFETCH(int, decimals);
    try {
        kinetra::RoundTo(1.5, decimals);
        // Reached when the call returns normally. An exception of another type is not caught here.
        QFAIL("no error");
    } catch (const std::out_of_range& e) {
        // The whole message is compared, so rewording it in RoundTo means changing this text too.
        // For 4 it ends in "not 4".
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("RoundTo rounds to 0 to 3 decimals, not %1").arg(decimals));
    }
}

// Lets a table row name its operation, so one test body serves them all. It stands at file scope
// because Q_DECLARE_METATYPE cannot be used inside a function.
enum class Op { Add, Sub, Mul, Div, Sqrt, RoundTo };
Q_DECLARE_METATYPE(Op)

void CheckedTest::operationsFailInsteadOfNonFinite_data() {
    constexpr double big = std::numeric_limits<double>::max();
    QTest::addColumn<Op>("op");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("word");
    QTest::newRow("1 / 0") << Op::Div << 1.0 << 0.0 << Kind::DivisionByZero << "division by zero";
    QTest::newRow("-1 / -0") << Op::Div << -1.0 << -0.0 << Kind::DivisionByZero
                             << "division by zero";
    // A zero divisor alone does not settle the kind: with a zero dividend the quotient is
    // undefined, which counts as invalid and not as division by zero.
    QTest::newRow("0 / 0") << Op::Div << 0.0 << 0.0 << Kind::InvalidOperation << "invalid";
    // The quotient would be 1e600, while the largest double is about 1.8e308.
    QTest::newRow("quotient too big") << Op::Div << 1e300 << 1e-300 << Kind::Overflow << "overflow";
    QTest::newRow("sum too big") << Op::Add << big << big << Kind::Overflow << "overflow";
    QTest::newRow("difference too big") << Op::Sub << -big << big << Kind::Overflow << "overflow";
    QTest::newRow("product too big") << Op::Mul << 1e200 << 1e200 << Kind::Overflow << "overflow";
    // Sqrt takes one operand; the 0.0 fills column b, since each row must supply all columns.
    QTest::newRow("root of -1") << Op::Sqrt << -1.0 << 0.0 << Kind::InvalidOperation << "invalid";
    QTest::newRow("root of NaN") << Op::Sqrt << std::numeric_limits<double>::quiet_NaN() << 0.0
                                 << Kind::InvalidOperation << "invalid";
    // The scaling itself overflows before Round sees the value.
    QTest::newRow("scaled to infinity") << Op::RoundTo << big << 3.0 << Kind::Overflow
                                        << "overflow";
    // 1e16 * 1000 is 1e19, a finite double but above 2^63, about 9.22e18. The scaling succeeds and
    // the conversion to an integer fails, hence a different kind from the row above.
    QTest::newRow("scaled beyond int64") << Op::RoundTo << 1e16 << 3.0 << Kind::InvalidOperation
                                         << "invalid";
}

void CheckedTest::operationsFailInsteadOfNonFinite() {
    QFETCH(Op, op);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(Kind, kind);
    QFETCH(QString, word);
    double result = 42.0;  // must stay untouched: the operation yields no value
    switch (op) {
    case Op::Add: EXPECT_FLOAT_ERROR(result = kinetra::Add(a, b), kind, word); break;
    case Op::Sub: EXPECT_FLOAT_ERROR(result = kinetra::Sub(a, b), kind, word); break;
    case Op::Mul: EXPECT_FLOAT_ERROR(result = kinetra::Mul(a, b), kind, word); break;
    case Op::Div: EXPECT_FLOAT_ERROR(result = kinetra::Div(a, b), kind, word); break;
    case Op::Sqrt: EXPECT_FLOAT_ERROR(result = kinetra::Sqrt(a), kind, word); break;
    case Op::RoundTo:
        // Column b carries the decimals as a double, so 3.0 becomes 3 here.
        EXPECT_FLOAT_ERROR(result = kinetra::RoundTo(a, static_cast<int>(b)), kind, word);
        break;
    }
    COMPARE_EXACT(result, 42.0);
}

void CheckedTest::underflowIsNoError() {
    // Only invalid operation, division by zero and overflow are errors; a result too small
    // for a double is zero.
    COMPARE_EXACT(kinetra::Mul(1e-200, 1e-200), 0.0);
    // The true result, 1e-600, is far below the smallest positive double, about 4.9e-324.
    COMPARE_EXACT(kinetra::Div(1e-300, 1e300), 0.0);
}

// Runs the tests without creating an application object. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(CheckedTest)
#include "checked_test.moc"
