// The speed chart's contents: each gas's molecules counted into 100 m/s bars, and the curves.
#include <cmath>
#include <vector>

#include <QtTest>

#include "speed_histogram.h"

using namespace kinetra;

class SpeedHistogramTest : public QObject {
    Q_OBJECT

private slots:
    // Speeds of 50, 150 and 2600 m/s for gas 1 (0.42 pixels per second for each m/s), 150 m/s
    // twice for gas 2: a third of gas 1 in each of the first two bars, the fastest beyond
    // the chart; all of gas 2 in the second bar.
    void barsShareEachGasByItsOwnCount() {
        const std::vector<MovingMolecule> molecules = {
            {1, 20, 0, 0, 0.42 * 50, 0},  {1, 20, 0, 0, 0, -0.42 * 150},
            {1, 20, 0, 0, 0.42 * 2600, 0}, {2, 30, 0, 0, 0.42 * 90, 0.42 * 120},
            {2, 30, 0, 0, -0.42 * 150, 0}};
        const SpeedHistogram h = SpeedHistogramOf(molecules, 273.15);
        QCOMPARE(h.molecules[0], 3);
        QCOMPARE(h.molecules[1], 2);
        QCOMPARE(h.bars[0][0], 100.0 / 3);
        QCOMPARE(h.bars[0][1], 100.0 / 3);
        QCOMPARE(h.bars[1][1], 100.0);
        double rest = 0.0;
        for (int i = 2; i < SpeedHistogram::kBars; ++i) rest += h.bars[0][i] + h.bars[1][i];
        QCOMPARE(rest, 0.0);
    }

    // The curves without molecules: 0 at rest, and at 400 m/s at 0 °C the share per 100 m/s
    // 100 · 100 · v / σ² · exp(−v² / 2σ²) with σ = √(R·T / M), 18.392 % for gas 1 and
    // 16.449 % for gas 2.
    void curvesAtTheTemperature() {
        const SpeedHistogram h = SpeedHistogramOf({}, 273.15);
        QCOMPARE(h.molecules[0] + h.molecules[1], 0);
        for (int gas = 0; gas < 2; ++gas) {
            QCOMPARE(int(h.curves[gas].size()), SpeedHistogram::kCurvePoints);
            QCOMPARE(h.curves[gas].front().share, 0.0);
            QCOMPARE(h.curves[gas][20].speed, 400.0);
            QCOMPARE(h.curves[gas].back().speed, SpeedHistogram::kTop);
        }
        QVERIFY(std::abs(h.curves[0][20].share - 18.39224609831947) < 1e-9);
        QVERIFY(std::abs(h.curves[1][20].share - 16.449223381817898) < 1e-9);
        // At or below 0 K nothing moves and there is no curve to draw.
        QCOMPARE(SpeedHistogramOf({}, 0.0).curves[0][20].share, 0.0);
    }
};

QTEST_APPLESS_MAIN(SpeedHistogramTest)
#include "speed_histogram_test.moc"
