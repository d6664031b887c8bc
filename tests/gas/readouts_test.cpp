// The ten read-outs of a gas state: rounded in order, each from the rounded values before it.
#include <QTest>

#include <limits>

#include "exact_double.h"
#include "readouts.h"

using Kind = kinetra::FloatError::Kind;

namespace {
constexpr double kAtm = 101.325;  // kPa

// The texts in a fixed order, each paired with its edit's name for the failure message.
QStringList Texts(const kinetra::ReadoutTexts& t) {
    QStringList list;
    for (const std::string* s : {&t.Volume, &t.Pressure, &t.PressureATM, &t.Temperature,
                                 &t.TemperatureC, &t.Gas, &t.Gas1, &t.Gas2, &t.Pressure1,
                                 &t.Pressure2})
        list << QString::fromStdString(*s);
    return list;
}
const char* const kEdits[] = {"edVolume", "edPressure",  "edPressureATM", "edTemperature",
                              "edTemperatureC", "edGas", "edGas1", "edGas2",
                              "edPressure1", "edPressure2"};
}  // namespace

class ReadoutsTest : public QObject {
    Q_OBJECT

private slots:
    void showsState_data();
    void showsState();
    void scaledValueOutsideInt64Fails_data();
    void scaledValueOutsideInt64Fails();
};

void ReadoutsTest::showsState_data() {
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("pressure");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("quantity1");
    QTest::addColumn<double>("quantity2");
    QTest::addColumn<QString>("separator");
    // edVolume, edPressure, edPressureATM, edTemperature, edTemperatureC, edGas, edGas1,
    // edGas2, edPressure1, edPressure2.
    QTest::addColumn<QStringList>("expected");
    const QString dot = QStringLiteral(".");

    // 0.9 * 101.325 is 91.19250000000001, so gas 1 shows 91.193, not the even 91.192.
    QTest::newRow("standard conditions")
        << 22.4 << kAtm << 273.15 << 1.0 << 0.9 << 0.1 << dot
        << QStringList{"22.4", "101.325", "1", "273.15", "0", "1", "0.9", "0.1", "91.193",
                       "10.132"};
    // The pressure slider's scale, (position / 100) * 101.325. The partial pressures of the
    // two slider rows were worked out with python3 from the steps.
    QTest::newRow("0.50 atm, exact half to even")
        << 22.4 << (50 / 100.0) * kAtm << 273.15 << 1.0 << 0.9 << 0.1 << dot
        << QStringList{"22.4", "50.662", "0.5", "273.15", "0", "1", "0.9", "0.1", "45.596",
                       "5.066"};
    QTest::newRow("0.30 atm, exact half to even")
        << 22.4 << (30 / 100.0) * kAtm << 273.15 << 1.0 << 0.9 << 0.1 << dot
        << QStringList{"22.4", "30.398", "0.3", "273.15", "0", "1", "0.9", "0.1", "27.358",
                       "3.04"};
    // The temperature calculated right after a reset; (272.995 - 273.15) * 100 is
    // -15.4999999999973 and goes to -15, where the exact -15.5 would go to -16.
    QTest::newRow("degrees Celsius from the rounded kelvin")
        << 22.4 << kAtm << 272.9949482800096 << 1.0 << 0.9 << 0.1 << dot
        << QStringList{"22.4", "101.325", "1", "272.995", "-0.15", "1", "0.9", "0.1",
                       "91.193", "10.132"};
    // The temperature slider's scale, position + 273.15, gives 76.14999999999998 here.
    QTest::newRow("-197 degrees Celsius from the slider")
        << 22.4 << kAtm << -197 + 273.15 << 1.0 << 0.9 << 0.1 << dot
        << QStringList{"22.4", "101.325", "1", "76.15", "-197", "1", "0.9", "0.1", "91.193",
                       "10.132"};
    QTest::newRow("273.146 K, degrees Celsius round to 0")
        << 22.4 << kAtm << 273.146 << 1.0 << 0.9 << 0.1 << dot
        << QStringList{"22.4", "101.325", "1", "273.146", "0", "1", "0.9", "0.1", "91.193",
                       "10.132"};
    // Gas 1's share is 0.9 of the rounded total 1.01, not of 0.9 + 0.1.
    QTest::newRow("rounded amounts do not add up")
        << 22.4 << kAtm << 273.15 << 1.008 << 0.904 << 0.104 << dot
        << QStringList{"22.4", "101.325", "1", "273.15", "0", "1.01", "0.9", "0.1", "90.29",
                       "11.035"};
    // Found with python3 so that (Q1' * P') / Q' would give 23.643 and 4.728 instead.
    QTest::newRow("gas 1's share first, then the pressure")
        << 22.4 << 0.28 * kAtm << 273.15 << 0.66 << 0.55 << 0.11 << dot
        << QStringList{"22.4", "28.371", "0.28", "273.15", "0", "0.66", "0.55", "0.11",
                       "23.642", "4.729"};
    // 0.285 atm: from the unrounded 28.877625 kPa the atm value would be "0.28"; the
    // rounded 28.878 gives "0.29" (python3 for the partial pressures).
    QTest::newRow("atm from the rounded kPa")
        << 22.4 << 0.285 * kAtm << 273.15 << 1.0 << 0.9 << 0.1 << dot
        << QStringList{"22.4", "28.878", "0.29", "273.15", "0", "1", "0.9", "0.1", "25.99",
                       "2.888"};
    QTest::newRow("no gas 2")
        << 22.4 << kAtm << 273.15 << 0.9 << 0.9 << 0.0 << dot
        << QStringList{"22.4", "101.325", "1", "273.15", "0", "0.9", "0.9", "0", "101.325",
                       "0"};
    QTest::newRow("small remainder for gas 2")
        << 22.4 << kAtm << 273.15 << 2.01 << 2.0 << 0.01 << dot
        << QStringList{"22.4", "101.325", "1", "273.15", "0", "2.01", "2", "0.01", "100.821",
                       "0.504"};
    QTest::newRow("sliders at their lowest")
        << 10.0 << 0.28 * kAtm << 76.15 << 0.45 << 0.45 << 0.0 << dot
        << QStringList{"10", "28.371", "0.28", "76.15", "-197", "0.45", "0.45", "0", "28.371",
                       "0"};
    QTest::newRow("sliders at their highest")
        << 80.0 << 2.24 * kAtm << 975.15 << 3.57 << 2.0 << 1.57 << dot
        << QStringList{"80", "226.968", "2.24", "975.15", "702", "3.57", "2", "1.57",
                       "127.153", "99.815"};
    QTest::newRow("comma separator")
        << 22.4 << kAtm << 272.9949482800096 << 1.0 << 0.9 << 0.1 << QStringLiteral(",")
        << QStringList{"22,4", "101,325", "1", "272,995", "-0,15", "1", "0,9", "0,1",
                       "91,193", "10,132"};
    // A rounded total of 0 leaves gas 1's share undefined: gas 1 then shows no partial
    // pressure and gas 2 what the total leaves, so the two still add up to the total.
    QTest::newRow("tiny total rounds to 0")
        << 22.4 << kAtm << 273.15 << 0.004 << 0.004 << 0.0 << dot
        << QStringList{"22.4", "101.325", "1", "273.15", "0", "0", "0", "0", "0", "101.325"};
    QTest::newRow("total 0.005 rounds to 0, half to even")
        << 22.4 << kAtm << 273.15 << 0.005 << 0.45 << -0.445 << dot
        << QStringList{"22.4", "101.325", "1", "273.15", "0", "0", "0.45", "-0.44", "0",
                       "101.325"};
    QTest::newRow("negative tiny total shows 0, not -0")
        << 22.4 << kAtm << 273.15 << -0.004 << -0.004 << 0.0 << dot
        << QStringList{"22.4", "101.325", "1", "273.15", "0", "0", "0", "0", "0", "101.325"};
    // A computed value far beyond the sliders: 10 times 2E15 still fits in 64 bits.
    QTest::newRow("huge volume in exponent form")
        << 2e15 << kAtm << 273.15 << 1.0 << 0.9 << 0.1 << dot
        << QStringList{"2E15", "101.325", "1", "273.15", "0", "1", "0.9", "0.1", "91.193",
                       "10.132"};
}

void ReadoutsTest::showsState() {
    QFETCH(double, volume);
    QFETCH(double, pressure);
    QFETCH(double, temperature);
    QFETCH(double, quantity);
    QFETCH(double, quantity1);
    QFETCH(double, quantity2);
    QFETCH(QString, separator);
    QFETCH(QStringList, expected);
    const QStringList texts = Texts(kinetra::FormatReadouts(
        kinetra::ComputeReadouts(volume, pressure, temperature, quantity, quantity1, quantity2),
        separator.toStdString()));
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY2(texts[i] == expected[i],
                 qPrintable(QStringLiteral("%1 is \"%2\", expected \"%3\"")
                                .arg(kEdits[i], texts[i], expected[i])));
}

void ReadoutsTest::scaledValueOutsideInt64Fails_data() {
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("pressure");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("1000 times the pressure beyond int64") << 22.4 << 1e16 << 1.0
                                                          << Kind::InvalidOperation;
    QTest::newRow("100 times the total beyond int64") << 22.4 << kAtm << -1e17
                                                      << Kind::InvalidOperation;
    QTest::newRow("10 times the volume overflows") << std::numeric_limits<double>::max() << kAtm
                                                   << 1.0 << Kind::Overflow;
}

void ReadoutsTest::scaledValueOutsideInt64Fails() {
    QFETCH(double, volume);
    QFETCH(double, pressure);
    QFETCH(double, quantity);
    QFETCH(Kind, kind);
    EXPECT_FLOAT_ERROR(kinetra::ComputeReadouts(volume, pressure, 273.15, quantity, 0.9, 0.1),
                       kind, kind == Kind::Overflow ? "overflow" : "invalid");
}

QTEST_APPLESS_MAIN(ReadoutsTest)
#include "readouts_test.moc"
