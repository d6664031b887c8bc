// The window's first state, its first molecule layout, and File › Reset in every law mode.
#include <QTest>

#include <random>
#include <utility>
#include <vector>

#include "gases_fixture.h"
#include "random_source.h"

using namespace kinetra;
using namespace kinetra::testing;

// Checks a new window's state, its first random molecule layout, and that File › Reset returns
// sliders and values while leaving the law mode alone. The layout test replays the generator: it
// seeds the program's source, builds the window and draws the same numbers from a separate copy,
// so the order of draws is part of what it fixes. The reset test records the mode before the reset
// and compares it afterwards. Its expected states are often slightly off the standard, because
// moving the sliders back runs the law's chain again.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void firstState();
    void firstLayoutComesBeforeTheClockSeed();
    void reset_data();
    void reset();
};

namespace {

const QStringList kStandard{"22.4", "101.325", "273.15", "1", "0.9", "0.1"};

// Lists the places of the first gas's circles and then the second's, the order in which they are
// drawn, so that two layouts can be compared as a whole.
std::vector<std::pair<int, int>> Layout(const TfGases& f) {
    std::vector<std::pair<int, int>> places;
    for (const auto& c : f.Molecules1()) places.emplace_back(c->Left, c->Top);
    for (const auto& c : f.Molecules2()) places.emplace_back(c->Left, c->Top);
    return places;
}

// Random(n) of the run-time library, drawn from our own copy of the generator.
std::int64_t Draw(std::mt19937& g, std::int64_t n) {
    // Two outputs make one number, the low half first. Separate statements fix that order, which
    // C++ leaves open within a single expression.
    const std::uint64_t low = g();
    // Dropping the top bit keeps the joined value within 63 bits, so the cast cannot turn negative
    // and the remainder lies from 0 to n - 1. n must be above zero.
    const std::uint64_t high = g() & 0x7FFFFFFFu;
    return static_cast<std::int64_t>((high << 32) | low) % n;
}

}  // namespace

void StartupTest::firstState() {
    Window w;
    TfGases& f = *w.f;

    // Only the law handler ran; the sliders already stood at the standard positions.
    QCOMPARE(w.f->Trace.join(' '), QString("rbIdealChange"));
    // The partial pressures are each gas's share of the total: 0.9 × 101.325 gives 91.193 and 0.1
    // × 101.325 gives 10.132.
    QString mismatch = StateMismatch(f.State(), kStandard) + PositionMismatch(*w.f, "") +
                       RedLabelMismatch(*w.f, "") +
                       ReadoutMismatch(*w.f, "edPressure=101.325 edPressureATM=1 "
                                             "edPressure1=91.193 edPressure2=10.132 "
                                             "edTemperature=273.15 edTemperatureC=0 "
                                             "edVolume=22.4 edGas=1 edGas1=0.9 edGas2=0.1");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(EnabledSliders(*w.f), QString());
    QCOMPARE(f.tbTemperature.Min(), -197);
    QCOMPARE(f.tbTemperature.Max(), 702);

    QVERIFY(f.rbIdeal.Checked());
    for (const RadioButton* rb : {&f.rbBoyle, &f.rbAmontons, &f.rbCharles, &f.rbAvogadro})
        QVERIFY(!rb->Checked());
    QCOMPARE(Lines(f.memoLaw).size(), 1);
    QVERIFY(Lines(f.memoLaw).front().startsWith("Ideal gas law: "));
    QCOMPARE(Lines(f.memoDescription).size(), 1);

    QVERIFY(f.cbResult.Enabled);
    QCOMPARE(Items(f.cbResult),
             (QStringList{"Volume", "Pressure", "Temperature", "Gas quantity"}));
    // No property is picked at the start, and so no slider is enabled and btCalc is shown but
    // disabled.
    QCOMPARE(f.cbResult.ItemIndex(), -1);
    QCOMPARE(f.cbResult.Text(), std::string());
    QVERIFY(f.btCalc.Visible);
    QVERIFY(!f.btCalc.Enabled);

    // 90 blue and 10 green circles in the standard box, no error picture.
    QVERIFY(!f.imVOverflow.Visible);
    // These are the last indices, one less than the counts.
    QCOMPARE(f.LastMolecule1(), 89);
    QCOMPARE(f.LastMolecule2(), 9);
}

void StartupTest::firstLayoutComesBeforeTheClockSeed() {
    // This must come before the window is built, since building it already draws the layout.
    RandSeed(0);  // the generator's initial state, whatever earlier tests drew
    Window w;

    // The standard box is 298 × 149: each circle takes a left, then a top.
    std::mt19937 g(0);
    std::vector<std::pair<int, int>> expected;
    for (int i = 0; i < 90; ++i) {
        // The left is drawn into a variable first: as two arguments of one call, left and top
        // could be drawn in either order. A blue circle's left lies from 20 to 297.
        const int left = 20 + static_cast<int>(Draw(g, 298 - 20));
        expected.emplace_back(left, 20 + static_cast<int>(Draw(g, 149 - 20)));
    }
    // The second gas continues the same run of numbers, with a range 10 smaller both ways: lefts
    // from 20 to 287, tops from 20 to 138.
    for (int i = 0; i < 10; ++i) {
        const int left = 20 + static_cast<int>(Draw(g, 298 - 30));
        expected.emplace_back(left, 20 + static_cast<int>(Draw(g, 149 - 30)));
    }
    QVERIFY(Layout(*w.f) == expected);

    // After the drawing the source was seeded afresh: it no longer continues the initial run.
    constexpr std::int64_t kWide = 0x7FFFFFFFFFFFFFFF;
    // The copy now stands where an unseeded source would stand too, so equal numbers would mean
    // that no new seed was set. The wide range makes a chance match practically impossible.
    const std::int64_t next = Random(kWide), continued = Draw(g, kWide);
    QVERIFY2(next != continued, "the source was not seeded after the first drawing");
}

void StartupTest::reset_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("before");  // the slider positions that the setup left
    QTest::addColumn<QString>("trace");   // what the reset ran
    QTest::addColumn<QStringList>("state");
    QTest::addColumn<QString>("result");

    // Calculate left 101.3825 kPa in the state with the slider still at 100. No slider handler
    // runs here, so the reset itself must write the standard values.
    QTest::newRow("ideal, after a Calculate that moved no slider")
        << "cbResult=Pressure, btCalc" << "" << "mFileResetClick" << kStandard << "Pressure";
    QTest::newRow("ideal, tbTemperature at 100 and tbPressure at 150")
        << "cbResult=Volume, tbTemperature=100, tbPressure=150"
        << "tbTemperature:100 tbPressure:150"
        << "mFileResetClick tbPressureChange tbTemperatureChange" << kStandard << "Volume";
    // Going back to 224 computes 101.3825 kPa and moves the pressure slider from 75 to 100. That
    // nested handler computes 22.4127 L from 101.325 kPa, and both results stay in the state.
    QTest::newRow("Boyle, tbVolume moved to 300")
        << "rbBoyle, tbVolume=300" << "tbVolume:299 tbPressure:75"
        << "mFileResetClick tbVolumeChange tbPressureChange"
        << QStringList{"22.412722427831234", "101.38254910714285", "273.15", "1", "0.9", "0.1"}
        << "Pressure";
    QTest::newRow("Amontons, tbPressure moved to 150")
        << "rbAmontons, tbPressure=150" << "tbPressure:150 tbTemperature:136"
        << "mFileResetClick tbPressureChange tbTemperatureChange"
        << QStringList{"22.4", "101.38254910714285", "272.9949482800096", "1", "0.9", "0.1"}
        << "Temperature";
    QTest::newRow("Charles, tbVolume moved to 300")
        << "rbCharles, tbVolume=300" << "tbVolume:300 tbTemperature:92"
        << "mFileResetClick tbVolumeChange tbTemperatureChange"
        << QStringList{"22.412722427831234", "101.325", "272.9949482800096", "1", "0.9", "0.1"}
        << "Temperature";
    // Quantity is not Quantity1 + Quantity2 here: the last gas handler stored it.
    QTest::newRow("Avogadro, tbVolume moved to 300")
        << "rbAvogadro, tbVolume=300" << "tbVolume:300 tbGas1:107 tbGas2:27"
        << "mFileResetClick tbVolumeChange tbGas1Change tbGas2Change"
        << QStringList{"22.406361213915616", "101.325", "273.15", "0.999716178436774",
                       "0.899716178436774", "0.09971617843677394"}
        << "Gas quantity";
    // tbPressure is missing from the setup's positions because the chain had already sent it back
    // to 100. The pressure of 101.3825 kPa shows that the temperature was standard again before
    // the volume handler ran, although its slider moves later.
    QTest::newRow("Boyle, a red label from a volume beyond the slider")
        << "cbResult=Volume, tbTemperature=702, rbBoyle, tbPressure=28"
        << "tbVolume:800 tbTemperature:702" << "mFileResetClick tbVolumeChange tbTemperatureChange"
        << QStringList{"22.4", "101.38254910714285", "273.15", "1", "0.9", "0.1"} << "Pressure";
}

void StartupTest::reset() {
    QFETCH(QString, setup);
    QFETCH(QString, before);
    QFETCH(QString, trace);
    QFETCH(QStringList, state);
    QFETCH(QString, result);

    Window w;
    TfGases& f = *w.f;
    QCOMPARE(w.Act(setup), QString());
    // Checked first, so that a setup that went elsewhere is not taken for a failure of the reset.
    QString mismatch = PositionMismatch(*w.f, before);
    QVERIFY2(mismatch.isEmpty(), qPrintable("before the reset: " + mismatch));

    const QString memo = QString::fromStdString(f.memoLaw.Text());
    const QString enabled = EnabledSliders(*w.f);
    const QStringList items = Items(f.cbResult);
    const int lower = f.tbTemperature.Min(), upper = f.tbTemperature.Max();
    const bool calcVisible = f.btCalc.Visible, calcEnabled = f.btCalc.Enabled;
    // Kept to show that the circles were placed anew, which must happen even when no slider moves.
    const auto layout = Layout(f);
    w.f->Trace.clear();

    QCOMPARE(w.Act("mFileReset"), QString());

    QCOMPARE(w.f->Trace.join(' '), trace);
    mismatch = StateMismatch(f.State(), state) + PositionMismatch(*w.f, "") +
               RedLabelMismatch(*w.f, "");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(QString::fromStdString(f.cbResult.Text()), result);
    QCOMPARE(f.cbResult.Enabled, f.rbIdeal.Checked());  // any law step disabled it

    // The law mode stays as it was; the molecule box is drawn afresh.
    QCOMPARE(QString::fromStdString(f.memoLaw.Text()), memo);
    QCOMPARE(EnabledSliders(*w.f), enabled);
    QCOMPARE(Items(f.cbResult), items);
    QCOMPARE(f.tbTemperature.Min(), lower);
    QCOMPARE(f.tbTemperature.Max(), upper);
    QCOMPARE(f.btCalc.Visible, calcVisible);
    QCOMPARE(f.btCalc.Enabled, calcEnabled);
    QVERIFY(Layout(f) != layout);
}

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
