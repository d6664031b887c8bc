// The slider handlers, the property pick and Calculate: the chains they set off, end to end.
#include <QTest>

#include "float_error.h"
#include "gases_fixture.h"

using namespace kinetra;
using namespace kinetra::testing;

// Drives a whole window by scripts of actions and compares what the handlers leave behind. A test
// first brings the window to its starting point, clears Trace, then acts again, so the trace holds
// the handlers of the tested action alone. State, slider positions, red labels and read-outs are
// checked apart from each other, because a slider holds whole steps while the state keeps
// unrounded computed values. Some tests write a drifted state directly to reach amounts that the
// sliders don't offer.
class SliderHandlersTest : public QObject {
    Q_OBJECT

private slots:
    void chain_data();
    void chain();
    void resultPick_data();
    void resultPick();
    void zeroDenominatorEndsTheChain_data();
    void zeroDenominatorEndsTheChain();
    void zeroTotalStillWritesEveryReadout();
    void negativeVolumeShowsTheOverflowPicture();
    void lastDrawingUsesTheRestoredVolume_data();
    void lastDrawingUsesTheRestoredVolume();
};

namespace {

// The start state as text, V, P, T and the three amounts, for the columns of expected states. A
// value left unchanged by an action is named by its constant, so the computed ones stand out.
const QString kV = "22.4", kP = "101.325", kT = "273.15", kQ = "1", kQ1 = "0.9", kQ2 = "0.1";

}  // namespace

// A chain goes on while a computed value moves another slider and ends when the rounded position
// is the one it already has. Each level then puts its own unrounded result back. With tbVolume at
// 274, P = 2270.97 / 27.4 = 82.882 moves tbPressure to 82; that gives V = 27.3326 and moves
// tbVolume to 273; from 27.3 L the pressure rounds to 82 again, and the chain ends.
void SliderHandlersTest::chain_data() {
    QTest::addColumn<QString>("setup");      // actions before the one under test
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("trace");      // the handlers that the action ran
    QTest::addColumn<QStringList>("state");  // V, P, T, Q, Q1, Q2
    QTest::addColumn<QString>("positions");  // the sliders away from their standard positions
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("result");     // the text of cbResult
    QTest::addColumn<bool>("resultEnabled");
    QTest::addColumn<QString>("readouts");

    // One page step on the track from the first state under each law that couples sliders.
    QTest::newRow("Boyle, tbVolume 224 to 274, the chain runs back through tbVolume")
        << "rbBoyle" << "tbVolume=274" << "tbVolumeChange tbPressureChange tbVolumeChange"
        << QStringList{"27.332588326623455", "82.88208394160584", kT, kQ, kQ1, kQ2}
        << "tbVolume:273 tbPressure:82" << "" << "Pressure" << false
        << "edVolume=27.3 edPressure=82.882 edPressureATM=0.82";
    // P becomes 111.4575 and V 20.3752, so tbVolume goes to 204. Its handler computes 111.322 from
    // 20.4 L, which rounds to 110 again. The state keeps the first level's volume and the second's
    // pressure.
    QTest::newRow("Boyle, tbPressure 100 to 110")
        << "rbBoyle" << "tbPressure=110" << "tbPressureChange tbVolumeChange"
        << QStringList{"20.3752022071193", "111.32201470588235", kT, kQ, kQ1, kQ2}
        << "tbVolume:204 tbPressure:110" << "" << "Volume" << false
        << "edVolume=20.4 edPressure=111.322";
    QTest::newRow("Amontons, tbPressure 100 to 110")
        << "rbAmontons" << "tbPressure=110" << "tbPressureChange tbTemperatureChange"
        << QStringList{kV, "111.40388839285714", "300.2944431080106", kQ, kQ1, kQ2}
        << "tbPressure:110 tbTemperature:27" << "" << "Temperature" << false
        << "edTemperature=300.294 edTemperatureC=27.14";
    // The slider ends at 11 although the action set 10: 283.15 K gives 105.094 kPa and position
    // 104, and 104 gives 283.915 K, or 10.76 °C, which rounds to 11.
    QTest::newRow("Amontons, tbTemperature 0 to 10")
        << "rbAmontons" << "tbTemperature=10"
        << "tbTemperatureChange tbPressureChange tbTemperatureChange"
        << QStringList{kV, "105.09415625", "283.91474621121", kQ, kQ1, kQ2}
        << "tbTemperature:11 tbPressure:104" << "" << "Pressure" << false << "";
    QTest::newRow("Charles, tbVolume 224 to 274")
        << "rbCharles" << "tbVolume=274" << "tbVolumeChange tbTemperatureChange"
        << QStringList{"27.41794325191216", kP, "333.9313206639403", kQ, kQ1, kQ2}
        << "tbVolume:274 tbTemperature:61" << "" << "Temperature" << false << "";
    QTest::newRow("Charles, tbTemperature 0 to 10")
        << "rbCharles" << "tbTemperature=10" << "tbTemperatureChange tbVolumeChange"
        << QStringList{"23.233250431778924", kP, "282.7447678614385", kQ, kQ1, kQ2}
        << "tbVolume:232 tbTemperature:10" << "" << "Volume" << false << "";
    // 27.4 L needs 1.2225 mol, and half of the gain goes to each gas: 1.0113 and 0.2113, at
    // positions 101 and 21. The total left in the state is 1.2213, one gas's slider amount plus
    // the other's unrounded one, and the volume 27.3718 belongs to that total.
    QTest::newRow("Avogadro, tbVolume 224 to 274")
        << "rbAvogadro" << "tbVolume=274" << "tbVolumeChange tbGas1Change tbGas2Change"
        << QStringList{"27.37176068097705", kP, kT, "1.221259968266411", "1.011259968266411",
                       "0.21125996826641114"}
        << "tbVolume:274 tbGas1:101 tbGas2:21" << "" << "Gas quantity" << false
        << "edGas=1.22 edGas1=1.01 edGas2=0.21";
    // 1.1 mol gives 24.654 L and position 247. From 24.7 L the total is 1.10205, and the extra
    // 0.00205 is split evenly between the gases, too little to move either gas slider.
    QTest::newRow("Avogadro, tbGas1 90 to 100")
        << "rbAvogadro" << "tbGas1=100" << "tbGas1Change tbVolumeChange"
        << QStringList{"24.65399467061436", kP, kT, "1.102052643516814", "1.001026321758407",
                       "0.10102632175840709"}
        << "tbVolume:247 tbGas1:100" << "" << "Volume" << false << "";
    // 28.371 kPa would need 285.76 L, but the slider stops at 800. From 80 L the pressure is
    // 101.342, which sends tbPressure back to 100. The first level still restores its 285.76 L, so
    // the label turns red and the state holds a volume that its slider can't show.
    QTest::newRow("Boyle at 702 C, tbPressure 100 to 28 is undone by the chain")
        << "cbResult=Volume, tbTemperature=702, rbBoyle" << "tbPressure=28"
        << "tbPressureChange tbVolumeChange tbPressureChange"
        << QStringList{"~285.763530", "~101.342464", "975.15", kQ, kQ1, kQ2}
        << "tbVolume:800 tbPressure:100 tbTemperature:702" << "laVolume" << "Volume" << false
        << "";
    // The new pressure, 100.932 kPa, is 99.6 steps and rounds to 100, where tbPressure already
    // stands, so no second handler runs. The state takes the computed pressure all the same.
    QTest::newRow("Boyle, tbVolume 224 to 225 ends at the first level")
        << "rbBoyle" << "tbVolume=225" << "tbVolumeChange"
        << QStringList{"22.5", "~100.931960", kT, kQ, kQ1, kQ2} << "tbVolume:225" << ""
        << "Pressure" << false << "";

    // Under the ideal gas law a move changes only its own property; Calculate is one level.
    QTest::newRow("ideal, a move keeps the pick")
        << "cbResult=Volume" << "tbPressure=150" << "tbPressureChange"
        << QStringList{kV, "151.9875", kT, kQ, kQ1, kQ2} << "tbPressure:150" << "" << "Volume"
        << true << "edPressure=151.988";
    // The volume handler sets 20.4 L from position 204, and Calculate then puts its own 20.412
    // back.
    QTest::newRow("ideal, Calculate the volume at 100 C and 1.5 atm")
        << "cbResult=Volume, tbTemperature=100, tbPressure=150" << "btCalc"
        << "btCalcClick tbVolumeChange"
        << QStringList{"20.41200164487211", "151.9875", "373.15", kQ, kQ1, kQ2}
        << "tbVolume:204 tbPressure:150 tbTemperature:100" << "" << "Volume" << true
        << "edVolume=20.4";
    // Two sliders move for one computed total. The expected amounts are that total, 2.23544, less
    // the other gas's slider amount: 2.23544 - 0.72 and 2.23544 - 1.52.
    QTest::newRow("ideal, Calculate the gas quantity at 50 L")
        << "cbResult=Gas quantity, tbVolume=500" << "btCalc"
        << "btCalcClick tbGas1Change tbGas2Change"
        << QStringList{"50", kP, kT, "2.2354378982963707", "1.5154378982963705",
                       "0.7154378982963707"}
        << "tbVolume:500 tbGas1:152 tbGas2:72" << "" << "Gas quantity" << true
        << "edGas=2.24 edGas1=1.52 edGas2=0.72";
    // The result, 101.383 kPa, still rounds to position 100, so only the click is traced, while
    // the state and the read-out change.
    QTest::newRow("ideal, Calculate the pressure at once")
        << "cbResult=Pressure" << "btCalc" << "btCalcClick"
        << QStringList{kV, "101.38254910714285", kT, kQ, kQ1, kQ2} << "" << "" << "Pressure"
        << true << "edPressure=101.383";
    QTest::newRow("ideal, Calculate the temperature at once")
        << "cbResult=Temperature" << "btCalc" << "btCalcClick"
        << QStringList{kV, kP, "272.9949482800096", kQ, kQ1, kQ2} << "" << "" << "Temperature"
        << true << "edTemperature=272.995 edTemperatureC=-0.15";
    // The same 285.76 L as under Boyle's law above, but here the clamped volume slider doesn't act
    // back on the pressure, which stays at 28.371 kPa.
    QTest::newRow("ideal, Calculate a volume beyond the slider")
        << "cbResult=Volume, tbTemperature=702, tbPressure=28" << "btCalc"
        << "btCalcClick tbVolumeChange"
        << QStringList{"~285.763530", "~28.371000", "975.15", kQ, kQ1, kQ2}
        << "tbVolume:800 tbPressure:28 tbTemperature:702" << "laVolume" << "Volume" << true
        << "edVolume=285.8";
}

void SliderHandlersTest::chain() {
    QFETCH(QString, setup);
    QFETCH(QString, action);
    QFETCH(QString, trace);
    QFETCH(QStringList, state);
    QFETCH(QString, positions);
    QFETCH(QString, red);
    QFETCH(QString, result);
    QFETCH(bool, resultEnabled);
    QFETCH(QString, readouts);

    Window w;
    QCOMPARE(w.Act(setup), QString());
    // Choosing a law or a property runs handlers too; without this they would stand before those
    // of the action.
    w.f->Trace.clear();
    QCOMPARE(w.Act(action), QString());

    QCOMPARE(w.f->Trace.join(' '), trace);
    // Each helper returns an empty text when all agrees, so joining them lets one failure report
    // every difference at once.
    const QString mismatch = StateMismatch(w.f->State(), state) +
                             PositionMismatch(*w.f, positions) + RedLabelMismatch(*w.f, red) +
                             ReadoutMismatch(*w.f, readouts);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(QString::fromStdString(w.f->cbResult.Text()), result);
    QCOMPARE(w.f->cbResult.Enabled, resultEnabled);
}

void SliderHandlersTest::resultPick_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("picks");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<QString>("enabled");  // the sliders left enabled
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("calc");  // btCalc shown and enabled

    const QStringList all{"Volume", "Pressure", "Temperature", "Gas quantity"};
    QTest::newRow("Volume") << "" << "cbResult=Volume" << "cbResultChange"
                            << "tbPressure tbTemperature tbGas1 tbGas2" << "Volume" << all << true;
    QTest::newRow("Pressure") << "" << "cbResult=Pressure" << "cbResultChange"
                              << "tbVolume tbTemperature tbGas1 tbGas2" << "Pressure" << all
                              << true;
    QTest::newRow("Temperature") << "" << "cbResult=Temperature" << "cbResultChange"
                                 << "tbVolume tbPressure tbGas1 tbGas2" << "Temperature" << all
                                 << true;
    // One item of the list stands for two sliders, which have to be disabled and freed together.
    QTest::newRow("Gas quantity disables both gas sliders")
        << "" << "cbResult=Gas quantity" << "cbResultChange" << "tbVolume tbPressure tbTemperature"
        << "Gas quantity" << all << true;
    QTest::newRow("a second pick frees the first one's slider")
        << "" << "cbResult=Volume, cbResult=Temperature" << "cbResultChange cbResultChange"
        << "tbVolume tbPressure tbGas1 tbGas2" << "Temperature" << all << true;
    // Under a law both coupled sliders stay enabled whatever is picked, and btCalc isn't offered,
    // since moving either slider already computes the other value.
    QTest::newRow("under Boyle's law only the shown item changes")
        << "rbBoyle" << "cbResult=Pressure" << "cbResultChange" << "tbVolume tbPressure"
        << "Pressure" << QStringList{"Volume", "Pressure"} << false;
}

void SliderHandlersTest::resultPick() {
    QFETCH(QString, setup);
    QFETCH(QString, picks);
    QFETCH(QString, trace);
    QFETCH(QString, enabled);
    QFETCH(QString, result);
    QFETCH(QStringList, items);
    QFETCH(bool, calc);

    Window w;
    QCOMPARE(w.Act(setup), QString());
    w.f->Trace.clear();
    QCOMPARE(w.Act(picks), QString());

    QCOMPARE(w.f->Trace.join(' '), trace);
    QCOMPARE(EnabledSliders(*w.f), enabled);
    QCOMPARE(QString::fromStdString(w.f->cbResult.Text()), result);
    QCOMPARE(Items(w.f->cbResult), items);
    QVERIFY(w.f->cbResult.Enabled);
    QCOMPARE(w.f->btCalc.Visible && w.f->btCalc.Enabled, calc);
    // A pick chooses what will be computed but computes nothing itself: state and sliders must
    // still be at their start.
    const QString mismatch = StateMismatch(w.f->State(), {kV, kP, kT, kQ, kQ1, kQ2}) +
                             PositionMismatch(*w.f, "");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The division can fail at the first level or inside a nested handler. In the nested case
// CalcVolume's 0 L puts the slider at its lower end, 100, so the state holds 10 L when the second
// division fails.
void SliderHandlersTest::zeroDenominatorEndsTheChain_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<QStringList>("state");
    QTest::addColumn<QString>("positions");
    // Reset runs the handler of each slider that it has to move back: the volume slider alone in
    // the first case, the temperature slider as well in the second.
    QTest::addColumn<QString>("resetTrace");
    QTest::addColumn<QStringList>("afterReset");

    // Charles's law with a drifted total of zero: CalcTemperature divides by Quantity × R.
    QTest::newRow("in the moved slider's handler")
        << "tbVolume=274" << "tbVolumeChange" << QStringList{"27.4", kP, kT, "0"}
        << "tbVolume:274" << "mFileResetClick tbVolumeChange"
        << QStringList{kV, kP, "272.9949482800096", kQ, kQ1, kQ2};
    // CalcVolume gives 0 L, the volume slider goes to its end, and its handler divides.
    QTest::newRow("in a nested handler")
        << "tbTemperature=10" << "tbTemperatureChange tbVolumeChange"
        << QStringList{"10", kP, "283.15", "0"} << "tbVolume:100 tbTemperature:10"
        << "mFileResetClick tbVolumeChange tbTemperatureChange"
        << QStringList{"22.412722427831234", kP, "272.9949482800096", kQ, kQ1, kQ2};
}

void SliderHandlersTest::zeroDenominatorEndsTheChain() {
    QFETCH(QString, action);
    QFETCH(QString, trace);
    QFETCH(QStringList, state);
    QFETCH(QString, positions);
    QFETCH(QString, resetTrace);
    QFETCH(QStringList, afterReset);

    Window w;
    QCOMPARE(w.Act("rbCharles"), QString());
    GasState drifted = StandardState;
    // Only the total is zeroed and the two amounts keep their standard values. SetState leaves the
    // read-outs as they are, which is why edGas still shows 1 below.
    drifted.Quantity = 0.0;
    w.f->SetState(drifted);
    w.f->Trace.clear();

    // The flag is needed because an action that ends normally would skip the catch block and its
    // check without failing.
    bool raised = false;
    try {
        w.Act(action);
    } catch (const FloatError& e) {
        raised = true;
        QVERIFY(e.kind() == FloatError::Kind::DivisionByZero);
    }
    QVERIFY2(raised, "no FloatError escaped the handler");

    // Nothing after the failing division ran: no level restored, displayed or coloured.
    QCOMPARE(w.f->Trace.join(' '), trace);
    // The state already has the moved slider's value while the read-outs show the old ones:
    // edVolume stays at 22.4 with 27.4 L or 10 L in the state.
    QString mismatch = StateMismatch(w.f->State(), state) + PositionMismatch(*w.f, positions) +
                       RedLabelMismatch(*w.f, "") +
                       ReadoutMismatch(*w.f, "edVolume=22.4 edTemperature=273.15 edGas=1");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The handler had not yet come to the point of naming its result, so the box is empty; it must
    // stay enabled for a further pick.
    QCOMPARE(QString::fromStdString(w.f->cbResult.Text()), QString());
    QVERIFY(w.f->cbResult.Enabled);

    // The window goes on working: File › Reset runs its chain to the end.
    w.f->Trace.clear();
    QCOMPARE(w.Act("mFileReset"), QString());
    QCOMPARE(w.f->Trace.join(' '), resetTrace);
    mismatch = StateMismatch(w.f->State(), afterReset) + PositionMismatch(*w.f, "");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void SliderHandlersTest::zeroTotalStillWritesEveryReadout() {
    Window w;
    QCOMPARE(w.Act("cbResult=Volume"), QString());
    GasState drifted = StandardState;
    drifted.Quantity1 = -0.2;
    // The total must be set together with the amount so that the two agree: -0.2 + 0.1 = -0.1.
    drifted.Quantity = -0.1;
    w.f->SetState(drifted);
    // The marker text makes a read-out that the handler skips visible, even where its right value
    // would be the one it showed before.
    for (Control* c : w.f->Controls()) {
        if (auto* e = dynamic_cast<Edit*>(c)) e->Text = "unwritten";
    }

    QCOMPARE(w.Act("tbGas2=20"), QString());  // the total becomes -0.2 + 0.2 = 0

    // Compared with 0.0, QCOMPARE accepts exact zero alone, so the case really reaches the zero
    // total and not a tiny remainder.
    QCOMPARE(w.f->State().Quantity, 0.0);
    int edits = 0;
    for (Control* c : w.f->Controls()) {
        if (auto* e = dynamic_cast<Edit*>(c)) {
            ++edits;
            const QString text = QString::fromStdString(e->Text);
            // A share of a zero total would be a division by zero, which prints as nan or inf if
            // it is let through.
            QVERIFY2(text != "unwritten" && !text.contains("nan", Qt::CaseInsensitive) &&
                         !text.contains("inf", Qt::CaseInsensitive),
                     qPrintable(QString::fromStdString(e->Name) + " shows " + text));
        }
    }
    // Without the count the loop would also pass if Controls() returned no edits.
    QCOMPARE(edits, int(kReadoutCount));  // every read-out of the table
    const QString mismatch = ReadoutMismatch(
        *w.f, "edGas=0 edGas1=-0.2 edGas2=0.2 edPressure=101.325 edVolume=22.4");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // A negative amount has no circles: the box shows its error picture.
    QVERIFY(w.f->imVOverflow.Visible);
    for (const auto& c : w.f->Molecules1()) QVERIFY(!c->Visible);
    for (const auto& c : w.f->Molecules2()) QVERIFY(!c->Visible);
}

// At -0.5 mol, 111.4575 kPa gives -10.19 L and puts tbVolume at its lower end, 10 L. That gives
// -113.5 kPa and puts tbPressure at its own lower end, whose handler finds tbVolume already in
// place. Both computed values are restored as negatives, hence two red labels.
void SliderHandlersTest::negativeVolumeShowsTheOverflowPicture() {
    Window w;
    QCOMPARE(w.Act("rbBoyle"), QString());
    GasState drifted = StandardState;
    drifted.Quantity1 = -0.6;
    drifted.Quantity = -0.5;
    w.f->SetState(drifted);
    w.f->Trace.clear();

    // Negative volumes and pressures push both sliders to their lower ends and back.
    QCOMPARE(w.Act("tbPressure=110"), QString());

    QCOMPARE(w.f->Trace.join(' '), QString("tbPressureChange tbVolumeChange tbPressureChange"));
    QVERIFY(w.f->State().Volume < 0.0);
    QVERIFY(w.f->imVOverflow.Visible);
    // LastMolecule1() is an index, so the number of circles is one more. The lists must keep
    // matching it even though no box is drawn.
    QCOMPARE(w.f->Molecules1().size(), std::size_t(w.f->LastMolecule1() + 1));
    QCOMPARE(w.f->Molecules2().size(), std::size_t(w.f->LastMolecule2() + 1));
    for (const auto& c : w.f->Molecules1()) QVERIFY(!c->Visible);
    for (const auto& c : w.f->Molecules2()) QVERIFY(!c->Visible);
    QVERIFY(QString::fromStdString(w.f->edVolume.Text).startsWith('-'));
    const QString mismatch = RedLabelMismatch(*w.f, "laVolume laPressure");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The molecule box is drawn last by the outermost level, after it restored its computed volume:
// 285.76 L leaves no box that fits, although the volume slider ended at 80 L, which would.
void SliderHandlersTest::lastDrawingUsesTheRestoredVolume_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("overflow");

    QTest::newRow("Boyle at 702 C, tbPressure to its lower end")
        << "cbResult=Volume, tbTemperature=702, rbBoyle" << "tbPressure=28" << true;
    QTest::newRow("Calculate 285.76 L") << "cbResult=Volume, tbTemperature=702, tbPressure=28"
                                        << "btCalc" << true;
    // The counterpart that fits: 8.314 · 373.15 / 101.325 = 30.62 L, within the slider's range, so
    // the circles are shown.
    QTest::newRow("Calculate 30.62 L at 100 C") << "cbResult=Volume, tbTemperature=100"
                                                << "btCalc" << false;
}

void SliderHandlersTest::lastDrawingUsesTheRestoredVolume() {
    QFETCH(QString, setup);
    QFETCH(QString, action);
    QFETCH(bool, overflow);
    Window w;
    QCOMPARE(w.Act(setup), QString());
    QCOMPARE(w.Act(action), QString());
    QCOMPARE(w.f->imVOverflow.Visible, overflow);
    // Picture and circles exclude each other: exactly one of the two is visible.
    for (const auto& c : w.f->Molecules1()) QCOMPARE(c->Visible, !overflow);
    // The overflow picture hides the circles of the last drawing and keeps them.
    QCOMPARE(w.f->Molecules1().size(), std::size_t(90));
}

// Creates a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(SliderHandlersTest)
#include "slider_handlers_test.moc"
