// Number to text: 15 significant digits, the positional range, the exponent form.
#include <QTest>

#include <limits>
#include <string>

#include "exact_double.h"
#include "number_text.h"

using Kind = kinetra::FloatError::Kind;

// Checks how FloatToText writes a double, and that it throws for values that are not finite. The
// rows give a value, a decimal separator and the exact text expected, and writesNumbers runs once
// for each. Many rows sit in pairs on either side of a boundary, because the value is rounded to
// 15 digits before the form is chosen.
class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void writesNumbers_data();
    void writesNumbers();
    void nonFiniteFails();
};

void NumberTextTest::writesNumbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    const QString dot = QStringLiteral(".");
    const QString comma = QStringLiteral(",");
    QTest::newRow("22.4") << 22.4 << dot << "22.4";
    QTest::newRow("101.325") << 101.325 << dot << "101.325";
    QTest::newRow("integer without separator") << 1.0 << dot << "1";
    QTest::newRow("below 1 gets a leading 0") << 0.9 << dot << "0.9";
    QTest::newRow("negative integer") << -197.0 << dot << "-197";
    QTest::newRow("negative fraction") << -0.15 << dot << "-0.15";
    QTest::newRow("zero") << 0.0 << dot << "0";
    // The sign of a negative zero is dropped, so no read-out shows "-0".
    QTest::newRow("negative zero is 0") << -0.0 << dot << "0";
    QTest::newRow("comma 22,4") << 22.4 << comma << "22,4";
    QTest::newRow("comma -0,15") << -0.15 << comma << "-0,15";
    QTest::newRow("comma integer") << 702.0 << comma << "702";
    // U+066B, two bytes in UTF-8: the separator is inserted as given.
    QTest::newRow("two-byte separator") << 22.4 << QStringLiteral("\u066B") << "22\u066B4";
    // The exponent has no plus sign and no padding zeros, and a mantissa without a fraction has no
    // separator, as in 2E15.
    QTest::newRow("exponent 1.5E-7") << 1.5e-7 << dot << "1.5E-7";
    QTest::newRow("exponent 2E15") << 2e15 << dot << "2E15";
    QTest::newRow("exponent -2E15") << -2e15 << dot << "-2E15";
    QTest::newRow("exponent, comma") << 1.5e-7 << comma << "1,5E-7";
    // The boundaries of the positional range: -5 <= e <= 14.
    QTest::newRow("1E-5 positional") << 1e-5 << dot << "0.00001";
    QTest::newRow("1.5E-5 positional") << 1.5e-5 << dot << "0.000015";
    // Already 15 digits long, so nothing rounds up: the exponent stays -6, one below the
    // positional range.
    QTest::newRow("9.99999999999999E-6") << 9.99999999999999e-6 << dot << "9.99999999999999E-6";
    // Rounding to 15 digits carries into the exponent, which moves it into the range.
    QTest::newRow("rounds up to 1E-5") << 9.999999999999999e-6 << dot << "0.00001";
    QTest::newRow("15 integer digits") << 999999999999999.0 << dot << "999999999999999";
    // Exponent 14 is the last positional one; it fills exactly 15 integer digits.
    QTest::newRow("2E14 positional") << 2e14 << dot << "200000000000000";
    QTest::newRow("rounds down to 15 digits") << 999999999999999.4 << dot << "999999999999999";
    // The 16th digit carries through all the nines, giving exponent 15 and so the exponent form,
    // while the .4 of the row before is simply dropped.
    QTest::newRow("rounds up to 1E15") << 999999999999999.5 << dot << "1E15";
    QTest::newRow("1E15") << 1e15 << dot << "1E15";
    // At most 15 significant digits: the 17-digit doubles read as their short decimals.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << dot << "0.3";
    QTest::newRow("0.9 * 101.325") << 0.9 * 101.325 << dot << "91.1925";
    // Trailing zeros are dropped, but a value that does not end is cut to 15 significant digits.
    QTest::newRow("one third") << 1.0 / 3.0 << dot << "0.333333333333333";
    QTest::newRow("three decimals below 1E12") << 123456789012.345 << dot << "123456789012.345";
    QTest::newRow("three-digit exponent") << 1e-300 << dot << "1E-300";
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << dot
                                    << "1.79769313486232E308";
    // The digits come from the value's decimal expansion; the shortest text that reads back as the
    // same double would be 5E-324.
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << dot
                                        << "4.94065645841247E-324";
}

void NumberTextTest::writesNumbers() {
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    // toStdString and fromStdString both use UTF-8, so the two-byte separator survives the round
    // trip into the comparison.
    const std::string text = kinetra::FloatToText(value, separator.toStdString());
    QCOMPARE(QString::fromStdString(text), expected);
}

void NumberTextTest::nonFiniteFails() {
    // NaN and infinity are told apart by kind: NaN is an invalid operation, infinity of either
    // sign an overflow, tried here with the negative one.
    EXPECT_FLOAT_ERROR(kinetra::FloatToText(std::numeric_limits<double>::quiet_NaN(), "."),
                       Kind::InvalidOperation, "invalid");
    EXPECT_FLOAT_ERROR(kinetra::FloatToText(-std::numeric_limits<double>::infinity(), "."),
                       Kind::Overflow, "overflow");
}

// Generates a main without an application object, which is enough because the tests need no event
// loop.
QTEST_APPLESS_MAIN(NumberTextTest)
#include "number_text_test.moc"
