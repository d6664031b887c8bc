// The thermometer and barometer bars: heights and tops rounded separately, red above the scale.
#include <memory>

#include <QtTest>

#include "color_text.h"
#include "gases.h"
#include "gauges.h"

using namespace kinetra;

class GaugesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Application> app_;

    // Puts a bar in a state that no drawing gives, so each of the three writes shows.
    static void Scramble(Shape& bar) {
        bar.Brush = clBlack;
        bar.Height = 999;
        bar.Top = -999;
    }

    static void Columns() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("red");
    }

    // The bar's drawn state, and the frame and the bar's own left and width untouched.
    static void Check(const Shape& bar, const Shape& frame, int left) {
        QFETCH(int, height);
        QFETCH(int, top);
        QFETCH(bool, red);
        QCOMPARE(bar.Height, height);
        QCOMPARE(bar.Top, top);
        QCOMPARE(bar.Brush, red ? clRed : clSilver);
        QCOMPARE(bar.Left, left);
        QCOMPARE(bar.Width, 25);
        QCOMPARE(frame.Left, left);
        QCOMPARE(frame.Top, 20);
        QCOMPARE(frame.Height, 250);
        QCOMPARE(frame.Brush, clWhite);
    }

private slots:
    void init() {
        app_ = std::make_unique<Application>();
        app_->CreateForm(fGases);
    }
    void cleanup() { app_.reset(); }

    // Heights and tops follow the gauges' formulas, worked by hand; the half-way values were
    // checked with python3's round(), which rounds the exact double half to even.
    void thermometer_data() {
        Columns();
        QTest::newRow("0 C: level with the 0 label") << 273.15 << 50 << 220 << false;
        QTest::newRow("100 C") << 373.15 << 70 << 200 << false;
        QTest::newRow("1000 C: full height, still silver") << 1273.15 << 250 << 20 << false;
        QTest::newRow("1275.65 K: 250.5 rounds to the even 250, silver")
            << 1275.65 << 250 << 20 << false;
        QTest::newRow("1275.7 K: 251, red at full height") << 1275.7 << 250 << 20 << true;
        QTest::newRow("2000 K: red at full height") << 2000.0 << 250 << 20 << true;
        QTest::newRow("25.65 K: height 1, top 269.5 rounds to 270")
            << 25.65 << 1 << 270 << false;
        QTest::newRow("-250 C: height 0 at the bottom") << 23.15 << 0 << 270 << false;
        QTest::newRow("10 K: height -3 stored as 0, top 273") << 10.0 << 0 << 273 << false;
    }
    void thermometer() {
        QFETCH(double, value);
        TfGases& f = *fGases;
        Scramble(f.shT);
        DrawThermometer(fGases->shT, value);
        Check(f.shT, f.shT0, 696);
    }

    void barometer_data() {
        Columns();
        QTest::newRow("1 atm: level with the 1 label") << 101.325 << 50 << 220 << false;
        QTest::newRow("5 atm: full height, still silver") << 506.625 << 250 << 20 << false;
        QTest::newRow("507.6 kPa: 250.48 rounds to 250") << 507.6 << 250 << 20 << false;
        QTest::newRow("507.64 kPa: 250.5009 rounds to 251, red") << 507.64 << 250 << 20 << true;
        QTest::newRow("10 kPa") << 10.0 << 5 << 265 << false;
        QTest::newRow("1.02 kPa: height 1") << 1.02 << 1 << 269 << false;
        QTest::newRow("1 kPa: height 0") << 1.0 << 0 << 270 << false;
        QTest::newRow("0 kPa") << 0.0 << 0 << 270 << false;
        QTest::newRow("-10 kPa after drift: height -5 stored as 0")
            << -10.0 << 0 << 275 << false;
    }
    void barometer() {
        QFETCH(double, value);
        TfGases& f = *fGases;
        Scramble(f.shP);
        DrawBarometer(fGases->shP, value);
        Check(f.shP, f.shP0, 736);
    }

    void eachGaugeLeavesTheOtherAlone() {
        TfGases& f = *fGases;
        Scramble(f.shP);
        DrawThermometer(fGases->shT, 373.15);
        QCOMPARE(f.shP.Height, 999);
        Scramble(f.shT);
        DrawBarometer(fGases->shP, 101.325);
        QCOMPARE(f.shT.Height, 999);
    }
};

QTEST_APPLESS_MAIN(GaugesTest)
#include "gauges_test.moc"
