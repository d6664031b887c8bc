// Under the ideal gas law the read-outs of the property to be calculated are marked as
// awaiting Calculate from a slider move on, their texts unchanged; nothing else is marked.
// The marks stay through a change of law until a slider handler works the state out anew.
#include <QTest>

#include "gases_fixture.h"

using namespace kinetra;
using namespace kinetra::testing;

namespace {

// Walks the form's controls in the order Controls() gives them and keeps the names of the Edits
// whose Stale flag is set; a control of another kind fails the cast and is passed over. The names
// come out in that order, so an expected list must be written in the same order to compare equal.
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

// The hint is compared word for word, so a change of wording in the window has to be repeated
// here.
const QString kCalculate = "Out of date: press Calculate";
const QString kBoyle = QString::fromUtf8("Not yet worked out for Boyle\u2019s law: move a slider");

}  // namespace

class AwaitingCalculationTest : public QObject {
    Q_OBJECT

private slots:
    void marks_data();
    void marks();
    void textsStayAsTheyWere();
};

// An empty why means that the row does not check the reason, not that the reason is expected to be
// empty.
void AwaitingCalculationTest::marks_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("marked");  // in creation order
    QTest::addColumn<QString>("why");         // the marked read-outs' reason
    QTest::newRow("start-up") << "" << QStringList{} << QString();
    QTest::newRow("a pick alone") << "cbResult=Volume" << QStringList{} << QString();
    QTest::newRow("Volume, temperature moved")
        << "cbResult=Volume, tbTemperature=10" << QStringList{"edVolume"} << kCalculate;
    QTest::newRow("Pressure, volume moved: the partial pressures too")
        << "cbResult=Pressure, tbVolume=274" << kPressure << QString();
    QTest::newRow("Temperature, gas 1 moved")
        << "cbResult=Temperature, tbGas1=100" << QStringList{"edTemperature", "edTemperatureC"}
        << QString();
    QTest::newRow("Gas quantity, pressure moved")
        << "cbResult=Gas quantity, tbPressure=110" << QStringList{"edGas", "edGas1", "edGas2"}
        << QString();
    // The mark follows the pick: edVolume loses its mark and the four pressure read-outs take it
    // over, without another slider move.
    QTest::newRow("picked anew after a move: the new choice awaits")
        << "cbResult=Volume, tbTemperature=10, cbResult=Pressure" << kPressure << QString();
    QTest::newRow("Calculate brings it up to date")
        << "cbResult=Volume, tbTemperature=10, btCalc" << QStringList{} << QString();
    QTest::newRow("Calculate, then a move again")
        << "cbResult=Volume, tbTemperature=10, btCalc, tbPressure=110" << QStringList{"edVolume"}
        << QString();
    QTest::newRow("File › Reset brings back standard conditions")
        << "cbResult=Volume, tbTemperature=10, mFileReset" << QStringList{} << QString();
    // The marked read-out stays the same, but the reason now names the law and asks for a slider
    // move instead of Calculate.
    QTest::newRow("another law keeps the mark")
        << "cbResult=Volume, tbTemperature=10, rbBoyle" << QStringList{"edVolume"} << kBoyle;
    QTest::newRow("another law and back: still marked, nothing picked")
        << "cbResult=Volume, tbTemperature=10, rbCharles, rbIdeal" << QStringList{"edVolume"}
        << kCalculate;
    QTest::newRow("a slider under another law works the state out anew")
        << "cbResult=Volume, tbTemperature=10, rbBoyle, tbVolume=274" << QStringList{}
        << QString();
    // 500 °C is 773.15 K, above the 611.15 K where Amontons's range ends, so the change of law
    // itself moves the slider. Its handler then works the state out, and the mark is gone before
    // Charles's law is chosen.
    QTest::newRow("a law whose range moves the temperature slider works it out anew")
        << "cbResult=Volume, tbTemperature=500, rbAmontons, rbCharles" << QStringList{}
        << QString();
    QTest::newRow("a pick under another law leaves the mark")
        << "cbResult=Gas quantity, tbTemperature=10, rbBoyle, cbResult=Pressure"
        << QStringList{"edGas", "edGas1", "edGas2"} << kBoyle;
    QTest::newRow("a proportional law computes at once")
        << "rbBoyle, tbVolume=274" << QStringList{} << QString();
}

void AwaitingCalculationTest::marks() {
    QFETCH(QString, script);
    QFETCH(QStringList, marked);
    QFETCH(QString, why);
    Window w;
    // Act returns the first step it could not carry out. Without this check a misspelt step could
    // leave a row passing for a window that was never moved.
    QCOMPARE(w.Act(script), QString());
    QCOMPARE(Marked(*w.f), marked);
    // The window's own answer has to agree with the marks: true exactly when at least one read-out
    // is marked.
    QCOMPARE(w.f->AwaitingCalculation(), !marked.isEmpty());
    // The hint is read from edVolume even in the row where the marked read-outs are those of the
    // gas quantity, so edVolume must carry the current reason without being marked itself.
    if (!why.isEmpty()) QCOMPARE(QString::fromUtf8(w.f->edVolume.AwaitingHint), why);
}

// The mark is all that changes: the read-out keeps the value it had before the move.
void AwaitingCalculationTest::textsStayAsTheyWere() {
    Window w;
    QCOMPARE(w.Act("cbResult=Volume, tbTemperature=10, tbPressure=110"), QString());
    QCOMPARE(w.f->edVolume.Text, std::string("22.4"));
    QCOMPARE(w.f->edTemperatureC.Text, std::string("10"));
    QCOMPARE(w.Act("btCalc"), QString());
    // 1 mol at 283.15 K and 1.1 atm, about 111.46 kPa, takes 8.314 × 283.15 / 111.46 = 21.1 L.
    // Both moves enter the result, though the read-out showed neither before Calculate.
    QCOMPARE(w.f->edVolume.Text, std::string("21.1"));
    QVERIFY(!w.f->edVolume.Stale);
}

QTEST_APPLESS_MAIN(AwaitingCalculationTest)
#include "awaiting_calculation_test.moc"
