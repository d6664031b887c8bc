// Under the ideal gas law the read-outs of the property to be calculated are marked as
// awaiting Calculate from a slider move on, their texts unchanged; nothing else is marked.
#include <QTest>

#include "gases_fixture.h"

using namespace kinetra;
using namespace kinetra::testing;

namespace {

// Plays scripts of user actions on a fresh window and compares the names of the read-outs marked
// stale with the expected list. Marked walks the form's controls, skips those that are not an Edit
// and keeps the names in the order of Controls(), so expected lists must follow that order. The
// last test looks at the texts instead, before and after Calculate.
QStringList Marked(const TfGases& f) {
    QStringList names;
    for (const Control* c : f.Controls()) {
        if (auto* e = dynamic_cast<const Edit*>(c); e && e->Stale) {
            names << QString::fromStdString(e->Name);
        }
    }
    return names;
}

const QStringList kPressure{"edPressure", "edPressureATM", "edPressure1", "edPressure2"};

}  // namespace

class AwaitingCalculationTest : public QObject {
    Q_OBJECT

private slots:
    void marks_data();
    void marks();
    void textsStayAsTheyWere();
};

void AwaitingCalculationTest::marks_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("marked");  // in creation order
    QTest::newRow("start-up") << "" << QStringList{};
    // Picking a property is not enough; a slider has to move before anything is marked.
    QTest::newRow("a pick alone") << "cbResult=Volume" << QStringList{};
    QTest::newRow("Volume, temperature moved")
        << "cbResult=Volume, tbTemperature=10" << QStringList{"edVolume"};
    QTest::newRow("Pressure, volume moved: the partial pressures too")
        << "cbResult=Pressure, tbVolume=274" << kPressure;
    QTest::newRow("Temperature, gas 1 moved")
        << "cbResult=Temperature, tbGas1=100" << QStringList{"edTemperature", "edTemperatureC"};
    QTest::newRow("Gas quantity, pressure moved")
        << "cbResult=Gas quantity, tbPressure=110" << QStringList{"edGas", "edGas1", "edGas2"};
    // The marks move with the choice: edVolume, marked by the slider move, is no longer in the
    // list.
    QTest::newRow("picked anew after a move: the new choice awaits")
        << "cbResult=Volume, tbTemperature=10, cbResult=Pressure" << kPressure;
    QTest::newRow("Calculate brings it up to date")
        << "cbResult=Volume, tbTemperature=10, btCalc" << QStringList{};
    QTest::newRow("Calculate, then a move again")
        << "cbResult=Volume, tbTemperature=10, btCalc, tbPressure=110" << QStringList{"edVolume"};
    QTest::newRow("File › Reset brings back standard conditions")
        << "cbResult=Volume, tbTemperature=10, mFileReset" << QStringList{};
    QTest::newRow("another law") << "cbResult=Volume, tbTemperature=10, rbBoyle" << QStringList{};
    // Returning to the ideal law does not bring back the earlier pick or its marks.
    QTest::newRow("another law and back: nothing picked")
        << "cbResult=Volume, tbTemperature=10, rbCharles, rbIdeal" << QStringList{};
    QTest::newRow("a proportional law computes at once")
        << "rbBoyle, tbVolume=274" << QStringList{};
}

void AwaitingCalculationTest::marks() {
    QFETCH(QString, script);
    QFETCH(QStringList, marked);
    Window w;
    // Act returns a description of the problem, so an empty string means that the script ran.
    QCOMPARE(w.Act(script), QString());
    QCOMPARE(Marked(*w.f), marked);
    // The form's own answer must agree with the marks, in the unmarked rows too.
    QCOMPARE(w.f->AwaitingCalculation(), !marked.isEmpty());
}

// The mark is all that changes: the read-out keeps the value it had before the move.
void AwaitingCalculationTest::textsStayAsTheyWere() {
    Window w;
    QCOMPARE(w.Act("cbResult=Volume, tbTemperature=10, tbPressure=110"), QString());
    QCOMPARE(w.f->edVolume.Text, std::string("22.4"));
    // The moved slider's own read-out follows at once, while the volume waits.
    QCOMPARE(w.f->edTemperatureC.Text, std::string("10"));
    QCOMPARE(w.Act("btCalc"), QString());
    // Warming to 10 degrees alone would give 22.4 * 283.15 / 273.15, about 23.2. The raised
    // pressure brings it down to 21.1, so Calculate has taken in both moves.
    QCOMPARE(w.f->edVolume.Text, std::string("21.1"));
    QVERIFY(!w.f->edVolume.Stale);
}

QTEST_APPLESS_MAIN(AwaitingCalculationTest)
#include "awaiting_calculation_test.moc"
