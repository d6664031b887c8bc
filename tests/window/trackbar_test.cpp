// Track bar rules: limited, nested change handler on a new position, silent limit on a new end.
#include <QTest>

#include <vector>

#include "trackbar.h"

using kinetra::TrackBar;

class TrackBarTest : public QObject {
    Q_OBJECT

private slots:
    void setPosition_data();
    void setPosition();
    void handlerRunsNestedAndSeesNewPosition();
    void chainThroughTwoSlidersEndsAtEqualPosition();
    void setEnd_data();
    void setEnd();
    void constructionLimits();
};

void TrackBarTest::setPosition_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("runs");

    QTest::newRow("inside the range") << 100 << 800 << 224 << true << 300 << 300 << 1;
    QTest::newRow("equal to the position runs nothing") << 100 << 800 << 224 << true << 224 << 224 << 0;
    QTest::newRow("below the range goes to the lower end") << 100 << 800 << 224 << true << 99 << 100 << 1;
    QTest::newRow("above the range goes to the upper end") << 100 << 800 << 224 << true << 5000 << 800 << 1;
    QTest::newRow("beyond the end it stands at runs nothing") << 100 << 800 << 800 << true << 801 << 800 << 0;
    QTest::newRow("below a negative lower end") << -197 << 338 << 0 << true << -199 << -197 << 1;
    QTest::newRow("disabled still runs the handler") << 28 << 224 << 100 << false << 75 << 75 << 1;
    QTest::newRow("disabled and equal runs nothing") << 0 << 157 << 10 << false << 10 << 10 << 0;
}

void TrackBarTest::setPosition() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, start);
    QFETCH(bool, enabled);
    QFETCH(int, set);
    QFETCH(int, expected);
    QFETCH(int, runs);

    TrackBar tb("tb", 0, 0, 280, 31, min, max, start);
    tb.Enabled = enabled;
    std::vector<int> seen;
    tb.OnChange = [&] { seen.push_back(tb.Position()); };
    tb.SetPosition(set);

    QCOMPARE(tb.Position(), expected);
    QCOMPARE(int(seen.size()), runs);
    if (runs == 1) QCOMPARE(seen.front(), expected);  // the handler reads the new position
    QCOMPARE(tb.Min(), min);
    QCOMPARE(tb.Max(), max);
    QCOMPARE(tb.Enabled, enabled);
}

// A handler that sets its own slider again runs once more inside itself, before the outer
// setting call returns; the nested run sees the newest position.
void TrackBarTest::handlerRunsNestedAndSeesNewPosition() {
    TrackBar tb("tb", 0, 0, 280, 31, 0, 100, 50);
    std::vector<int> log;
    int depth = 0;
    tb.OnChange = [&] {
        ++depth;
        log.push_back(depth * 1000 + tb.Position());
        if (tb.Position() == 60) tb.SetPosition(70);
        log.push_back(-(depth * 1000 + tb.Position()));
        --depth;
    };
    tb.SetPosition(60);
    QCOMPARE(log, (std::vector<int>{1060, 2070, -2070, -1070}));
    QCOMPARE(tb.Position(), 70);
}

// Two coupled sliders: each handler moves the other; the chain stops at the first slider set
// to the position it already has.
void TrackBarTest::chainThroughTwoSlidersEndsAtEqualPosition() {
    TrackBar volume("tbVolume", 0, 0, 280, 31, 100, 800, 224);
    TrackBar pressure("tbPressure", 0, 0, 280, 31, 28, 224, 100);
    QStringList log;
    volume.OnChange = [&] {
        log << QString("V%1").arg(volume.Position());
        pressure.SetPosition(22400 / volume.Position());
    };
    pressure.OnChange = [&] {
        log << QString("P%1").arg(pressure.Position());
        volume.SetPosition(22400 / pressure.Position());
    };
    volume.SetPosition(300);
    // 22400/300 = 74, 22400/74 = 302, 22400/302 = 74: equal, so the chain ends there.
    QCOMPARE(log, (QStringList{"V300", "P74", "V302"}));
    QCOMPARE(volume.Position(), 302);
    QCOMPARE(pressure.Position(), 74);
}

void TrackBarTest::setEnd_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("lowerFirst");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("expectedPosition");
    QTest::addColumn<int>("expectedMin");
    QTest::addColumn<int>("expectedMax");

    // The law ranges of the temperature slider, set lower end first as the window does.
    QTest::newRow("narrowed, position inside") << 0 << true << -197 << 338 << 0 << -197 << 338;
    QTest::newRow("narrowed, position pulled down") << 600 << true << -197 << 338 << 338 << -197 << 338;
    QTest::newRow("narrowed, position pulled up") << -190 << true << -150 << 702 << -150 << -150 << 702;
    QTest::newRow("widened, position kept") << 338 << true << -197 << 702 << 338 << -197 << 702;
    QTest::newRow("unchanged ends") << 10 << true << -197 << 702 << 10 << -197 << 702;
    // A lower end above the upper one takes the upper end along, and the reverse.
    QTest::newRow("lower end above upper end") << 0 << true << 800 << 900 << 800 << 800 << 900;
    QTest::newRow("upper end below lower end") << 0 << false << -300 << -250 << -250 << -300 << -250;
}

// Changing an end limits the position silently: the handler never runs, even when it moves.
void TrackBarTest::setEnd() {
    QFETCH(int, start);
    QFETCH(bool, lowerFirst);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(int, expectedPosition);
    QFETCH(int, expectedMin);
    QFETCH(int, expectedMax);

    TrackBar tb("tbTemperature", 0, 0, 280, 31, -197, 702, start);
    int runs = 0;
    tb.OnChange = [&] { ++runs; };
    if (lowerFirst) {
        tb.SetMin(lower);
        tb.SetMax(upper);
    } else {
        tb.SetMax(upper);
        tb.SetMin(lower);
    }
    QCOMPARE(runs, 0);
    QCOMPARE(tb.Position(), expectedPosition);
    QCOMPARE(tb.Min(), expectedMin);
    QCOMPARE(tb.Max(), expectedMax);

    // The handler still runs for the next position that differs from the limited one.
    tb.SetPosition(expectedPosition);
    QCOMPARE(runs, 0);
    tb.SetPosition(expectedMin == expectedPosition ? expectedMax : expectedMin);
    QCOMPARE(runs, 1);
}

void TrackBarTest::constructionLimits() {
    TrackBar outside("tb", 0, 0, 280, 31, 45, 200, 10);
    QCOMPARE(outside.Position(), 45);
    TrackBar reversed("tb", 0, 0, 280, 31, 50, 20, 30);
    QCOMPARE(reversed.Min(), 50);
    QCOMPARE(reversed.Max(), 50);
    QCOMPARE(reversed.Position(), 50);
    QCOMPARE(reversed.LineSize, 1);
    QCOMPARE(reversed.PageSize, 10);
}

QTEST_APPLESS_MAIN(TrackBarTest)
#include "trackbar_test.moc"
