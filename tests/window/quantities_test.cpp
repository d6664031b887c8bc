// The table of shown quantities: the sliders' scales both ways, the read-outs' decimals, and
// the laws' temperature ranges as they follow from the sliders' ends at standard conditions.
#include <algorithm>
#include <cmath>

#include <QtTest>

#include "checked.h"
#include "gas_laws.h"
#include "law_table.h"
#include "quantities.h"

using namespace kinetra;

Q_DECLARE_METATYPE(Readout)

class QuantitiesTest : public QObject {
    Q_OBJECT

private slots:
    void sliderScales_data();
    void sliderScales();
    void readoutDecimals();
    void lawTemperatureRanges_data();
    void lawTemperatureRanges();
};

void QuantitiesTest::sliderScales_data() {
    QTest::addColumn<Readout>("readout");
    QTest::addColumn<double>("lowest");  // the value at the slider's lower end, state's unit
    QTest::addColumn<double>("highest");
    QTest::newRow("volume, L") << Readout::Volume << 10.0 << 80.0;
    QTest::newRow("pressure, kPa from atm") << Readout::PressureATM << 28.371 << 226.968;
    QTest::newRow("temperature, K from degrees Celsius")
        << Readout::TemperatureC << 76.15 << 975.15;
    QTest::newRow("gas 1, mol") << Readout::Gas1 << 0.45 << 2.0;
    QTest::newRow("gas 2, mol") << Readout::Gas2 << 0.0 << 1.57;
}

// Reading a position and placing the slider for what it read are inverse at every position
// of the range, so a handler's value puts its slider back where it stood.
void QuantitiesTest::sliderScales() {
    QFETCH(Readout, readout);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const SliderScale& s = ScaleOf(readout);
    QCOMPARE(SliderReading(s, s.range.min), lowest);
    QCOMPARE(SliderReading(s, s.range.max), highest);
    for (int p = s.range.min; p <= s.range.max; ++p) {
        if (SliderPosition(s, SliderReading(s, p)) != p) QFAIL(qPrintable(QString::number(p)));
    }
}

// Each read-out shows exactly its table's decimals: rounded to them, and its last decimal in
// use for a state whose values all have more digits.
void QuantitiesTest::readoutDecimals() {
    const ReadoutValues v = ComputeReadouts(12.345678, 123.456789, 301.234567, 1.9134, 1.2345,
                                            0.6789);
    for (const ShownQuantity& q : Quantities) {
        const double shown = v.*q.value;
        QVERIFY2(RoundTo(shown, q.decimals) == shown, q.unit);
        QVERIFY2(RoundTo(shown, q.decimals - 1) != shown, q.unit);
    }
}

void QuantitiesTest::lawTemperatureRanges_data() {
    QTest::addColumn<int>("law");         // the place in LawModes
    QTest::addColumn<Readout>("coupled");  // the slider whose ends the range follows
    QTest::addColumn<double>("lowerC");   // where that slider's ends take the temperature
    QTest::addColumn<double>("upperC");
    // Amontons: 0.28 … 2.24 atm at 22.4 L and 1 mol; Charles: 10 … 80 L at 1 atm and 1 mol.
    QTest::newRow("Amontons's law") << 1 << Readout::PressureATM << -196.71141448159727
                                    << 338.35868414722154;
    QTest::newRow("Charles's law") << 2 << Readout::Volume << -151.27725523213854
                                   << 701.8319581428915;
}

// A law that relates the temperature to the pressure or the volume gives the temperature
// slider whole degrees close to the temperatures at which the other slider reaches its ends
// from standard conditions; the ideal gas law takes the widest span, the slider's own.
void QuantitiesTest::lawTemperatureRanges() {
    QFETCH(int, law);
    QFETCH(Readout, coupled);
    QFETCH(double, lowerC);
    QFETCH(double, upperC);
    const SliderScale& s = ScaleOf(coupled);
    const auto celsiusAt = [&s](int position) {
        GasState g = StandardState;
        g.*s.state = SliderReading(s, position);
        return CalcTemperature(g.Volume, g.Pressure, g.Quantity) - ZeroCelsius;
    };
    QVERIFY(std::abs(celsiusAt(s.range.min) - lowerC) < 1e-9);
    QVERIFY(std::abs(celsiusAt(s.range.max) - upperC) < 1e-9);
    const CelsiusRange range = *LawModes[std::size_t(law)].temperatureRange;
    // Charles's lower end was set at −150, a degree and a quarter inside.
    QVERIFY(std::abs(range.lower - lowerC) < 1.5);
    QVERIFY(std::abs(range.upper - upperC) < 1.5);

    const CelsiusRange widest = *CombinedLaw().temperatureRange;
    QCOMPARE(widest.lower, std::min(LawModes[1].temperatureRange->lower,
                                    LawModes[2].temperatureRange->lower));
    QCOMPARE(widest.upper, std::max(LawModes[1].temperatureRange->upper,
                                    LawModes[2].temperatureRange->upper));
    QCOMPARE(widest.lower, ScaleOf(Readout::TemperatureC).range.min);
    QCOMPARE(widest.upper, ScaleOf(Readout::TemperatureC).range.max);
}

QTEST_APPLESS_MAIN(QuantitiesTest)
#include "quantities_test.moc"
