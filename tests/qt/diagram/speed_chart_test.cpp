// The speed chart window: opened from the View menu, the curves at the present temperature, the
// bars of the moving molecules refreshed only while they move, and closing that only hides.
#include <QtTest>

#include <QAction>
#include <QChart>
#include <QLineSeries>

#include <algorithm>

#include "molecule_animation.h"
#include "speed_chart_window.h"
#include "view_test.h"

using namespace kinetra;

namespace {

// The speed at which a curve peaks, and its height there.
QPointF Peak(const QLineSeries& curve) {
    const QList<QPointF> points = curve.points();
    return *std::max_element(points.begin(), points.end(),
                             [](QPointF a, QPointF b) { return a.y() < b.y(); });
}

// The bars' shares added up, % of the gas's molecules: each bar is the top of a step, two
// points at its height.
double Shares(const QLineSeries& bars) {
    const QList<QPointF> points = bars.points();
    double sum = 0.0;
    for (qsizetype i = 1; i + 1 < points.size(); i += 2) sum += points[i].y();
    return sum;
}

}  // namespace

class SpeedChartTest : public ViewTest {
    Q_OBJECT

public:
    SpeedChartTest() : ViewTest(Start::Shown) {}

private:
    QAction* action(const char* name) const { return f->mainWindow()->findChild<QAction*>(name); }
    SpeedChartView& chart() const { return f->view->ViewOf<SpeedChartView>(); }
    SpeedChartView& open() const {
        action("mViewMoleculeSpeeds")->trigger();
        return chart();
    }
    // Under the ideal gas law, the pressure calculated at a temperature in °C.
    void heat(int celsius) const {
        TfGases& g = f->gases();
        f->dispatch([&g, celsius] {
            g.cbResult.UserPick(1);
            g.tbTemperature.SetPosition(celsius);
            g.btCalc.Click();
        });
    }

private slots:
    void opensWithTheCurvesAtTheTemperature() {
        SpeedChartView& c = open();
        QVERIFY(c.isVisible());
        QCOMPARE(c.objectName(), QStringLiteral("fSpeeds"));
        QCOMPARE(c.windowTitle(), QStringLiteral("Molecule Speeds"));
        QCOMPARE(c.Chart()->title(), QStringLiteral("Molecule speeds at 0 \u00b0" "C"));
        // Motion off: no molecules' bars, no refreshes; the heavier gas's curve peaks slower
        // and higher, at σ = √(R·T / M): 285 m/s for gas 1, 228 m/s for gas 2 (every 20 m/s).
        QVERIFY(c.Bars(1)->points().isEmpty() && c.Bars(2)->points().isEmpty());
        QVERIFY(!c.Refreshing());
        QCOMPARE(Peak(*c.Curve(1)).x(), 280.0);
        QCOMPARE(Peak(*c.Curve(2)).x(), 220.0);
        QVERIFY(Peak(*c.Curve(2)).y() > Peak(*c.Curve(1)).y());
    }

    void barsOfTheMovingMolecules() {
        SpeedChartView& c = open();
        action("mViewMovingMolecules")->setChecked(true);
        QVERIFY(c.Refreshing());
        // 90 and 10 molecules, each counted once; the bars of both gases add up to all of them
        // but the few faster than the chart.
        QVERIFY(Shares(*c.Bars(1)) > 99.0 && Shares(*c.Bars(1)) <= 100.0 + 1e-9);
        QVERIFY(Shares(*c.Bars(2)) > 99.0 && Shares(*c.Bars(2)) <= 100.0 + 1e-9);
        c.showMinimized();
        QTRY_VERIFY(!c.Refreshing());
        c.showNormal();
        QTRY_VERIFY(c.Refreshing());
        action("mViewMovingMolecules")->setChecked(false);
        QVERIFY(!c.Refreshing());
        QVERIFY(c.Bars(1)->points().isEmpty());
    }

    // Heating flattens the curves and moves them to higher speeds.
    void heatingFlattensAndWidens() {
        SpeedChartView& c = open();
        heat(-100);
        QCOMPARE(c.Chart()->title(), QStringLiteral("Molecule speeds at -100 \u00b0" "C"));
        const QPointF cold = Peak(*c.Curve(1));
        heat(700);
        QCOMPARE(c.Chart()->title(), QStringLiteral("Molecule speeds at 700 \u00b0" "C"));
        const QPointF hot = Peak(*c.Curve(1));
        QVERIFY(hot.x() > cold.x());
        QVERIFY(hot.y() < cold.y());
    }

    void closingHides() {
        SpeedChartView& c = open();
        c.close();
        QVERIFY(!c.isVisible());
        QVERIFY(!c.Refreshing());
    }
};

QTEST_MAIN(SpeedChartTest)
#include "speed_chart_test.moc"
