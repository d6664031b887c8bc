// Choosing a law: the mode each one sets up, and what its temperature range does to the gas.
#include <QTest>

#include "gases_fixture.h"

using namespace kinetra;
using namespace kinetra::testing;

// mode checks everything a law sets up while the gas stays in its first state. lawChange starts
// from states in which the new temperature range forces the slider to move or to stop short of the
// state's temperature.
class LawModesTest : public QObject {
    Q_OBJECT

private slots:
    void mode_data();
    void mode();
    void lawChange_data();
    void lawChange();
};

namespace {

const QString kIdealStatement = QString::fromUtf8(
    "Ideal gas law: A relation between the pressure, volume, temperature, and number of moles "
    "of an ideal gas, obtained by combining Boyle\u2019s, Amontons\u2019s, Charles\u2019s and "
    "Avogadro\u2019s laws.");
// One string is one line of the memo, so this description is a single long line, while those of
// the four gas laws have two.
const QStringList kIdealDescription{QString::fromUtf8(
    "In the \"Value to be calculated\" combobox, choose the gas property you want to "
    "determine. Use the track bars to assign values to the other gas properties. When done, "
    "push the \"Calculate\" button to do the calculation.")};
const QString kBoyleStatement = QString::fromUtf8(
    "Boyle\u2019s law: The volume of a given amount of gas held at constant temperature is "
    "inversely proportional to the pressure under which it is measured.");
const QStringList kBoyleDescription{
    "Use \"Volume\" track bar to change gas volume and calculate corresponding gas pressure.",
    "Use \"Pressure\" track bar to change gas pressure and calculate corresponding gas volume."};
const QStringList kAllNames{"Volume", "Pressure", "Temperature", "Gas quantity"};

}  // namespace

void LawModesTest::mode_data() {
    QTest::addColumn<QString>("clicks");
    // Handler names separated by spaces, in the order in which the handlers start.
    QTest::addColumn<QString>("trace");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("description");  // the memo's lines
    QTest::addColumn<QString>("enabled");          // the sliders the user may move
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("lower");  // °C
    QTest::addColumn<int>("upper");
    QTest::addColumn<bool>("calcVisible");

    // Two handlers run for one click: the button that loses its check reports the change first,
    // then the one that gains it. A law's handler therefore also runs when its law is left.
    QTest::newRow("Boyle's law from the first state")
        << "rbBoyle" << "rbIdealChange rbBoyleChange"
        << kBoyleStatement << kBoyleDescription
        << "tbVolume tbPressure" << QStringList{"Volume", "Pressure"} << -197 << 702 << false;
    // Of the temperature limits only the upper one changes from the first state, from 702 to 338.
    QTest::newRow("Amontons's law from the first state")
        << "rbAmontons" << "rbIdealChange rbAmontonsChange"
        << QString::fromUtf8("Amontons\u2019s law (Gay-Lussac\u2019s law): The pressure of a "
                             "given amount of gas is directly proportional to its temperature "
                             "on the kelvin scale when the volume is held constant.")
        << QStringList{"Use \"Pressure\" track bar to change gas pressure and calculate "
                       "corresponding gas temperature.",
                       "Use \"Temperature\" track bar to change gas temperature and calculate "
                       "corresponding gas pressure."}
        << "tbPressure tbTemperature" << QStringList{"Pressure", "Temperature"} << -197 << 338
        << false;
    // Here it is the lower limit that changes, from -197 to -150.
    QTest::newRow("Charles's law from the first state")
        << "rbCharles" << "rbIdealChange rbCharlesChange"
        << QString::fromUtf8("Charles\u2019s law: The volume of a given amount of gas is "
                             "directly proportional to its temperature on the kelvin scale "
                             "when the pressure is held constant.")
        << QStringList{"Use \"Volume\" track bar to change gas volume and calculate "
                       "corresponding gas temperature.",
                       "Use \"Temperature\" track bar to change gas temperature and calculate "
                       "corresponding gas volume."}
        << "tbVolume tbTemperature" << QStringList{"Volume", "Temperature"} << -150 << 702
        << false;
    // Three sliders are enabled but only two names are listed, because both gas sliders belong to
    // "Gas quantity".
    QTest::newRow("Avogadro's law from the first state")
        << "rbAvogadro" << "rbIdealChange rbAvogadroChange"
        << QString::fromUtf8("Avogadro\u2019s law: For a confined gas, the volume and number "
                             "of moles are directly proportional if the pressure and "
                             "temperature both remain constant.")
        << QStringList{"Use \"Volume\" track bar to change gas volume and calculate "
                       "corresponding gas quantity (number of moles).",
                       "Use \"Gas quantity\" track bars to change gas 1 / gas 2 quantity "
                       "(number of moles) and calculate corresponding gas volume."}
        << "tbVolume tbGas1 tbGas2" << QStringList{"Volume", "Gas quantity"} << -197 << 702
        << false;
    // rbAmontonsChange appears twice: once when the law is chosen and once when it is left. The
    // upper limit goes from 338 back to 702.
    QTest::newRow("the ideal gas law after Amontons's law widens the range")
        << "rbAmontons, rbIdeal" << "rbIdealChange rbAmontonsChange rbAmontonsChange rbIdealChange"
        << kIdealStatement << kIdealDescription << "" << kAllNames << -197 << 702 << true;
    // Boyle's law sets no temperature range of its own. The -197 in its first row is merely the
    // range it found, and here it finds the -150 of Charles's law.
    QTest::newRow("Boyle's law after Charles's law keeps the range")
        << "rbCharles, rbBoyle" << "rbIdealChange rbCharlesChange rbCharlesChange rbBoyleChange"
        << kBoyleStatement << kBoyleDescription
        << "tbVolume tbPressure" << QStringList{"Volume", "Pressure"} << -150 << 702 << false;
    // Checking a button that is already checked changes nothing, so the trace stays empty and the
    // row checks the mode the window starts in.
    QTest::newRow("clicking the selected law runs nothing")
        << "rbIdeal" << "" << kIdealStatement << kIdealDescription << "" << kAllNames << -197
        << 702 << true;
}

void LawModesTest::mode() {
    QFETCH(QString, clicks);
    QFETCH(QString, trace);
    QFETCH(QString, statement);
    QFETCH(QStringList, description);
    QFETCH(QString, enabled);
    QFETCH(QStringList, items);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(bool, calcVisible);

    Window w;
    // Drops whatever ran while the windows were created, so that the trace holds the clicks'
    // handlers only.
    w.f->Trace.clear();
    QCOMPARE(w.Act(clicks), QString());

    QCOMPARE(w.f->Trace.join(' '), trace);
    QCOMPARE(Lines(w.f->memoLaw), QStringList{statement});
    QCOMPARE(Lines(w.f->memoDescription), description);
    QCOMPARE(EnabledSliders(*w.f), enabled);
    QCOMPARE(Items(w.f->cbResult), items);
    // The list has been refilled and nothing is picked, so both the index and the shown text must
    // be empty.
    QCOMPARE(w.f->cbResult.ItemIndex(), -1);
    QCOMPARE(w.f->cbResult.Text(), std::string());
    // Leaving the ideal gas law leaves cbResult enabled; no law handler disables it.
    QVERIFY(w.f->cbResult.Enabled);
    QCOMPARE(w.f->tbTemperature.Min(), lower);
    QCOMPARE(w.f->tbTemperature.Max(), upper);
    // Visibility follows the law, but the button stays disabled even under the ideal gas law, as
    // no row picks a value to calculate.
    QCOMPARE(w.f->btCalc.Visible, calcVisible);
    QVERIFY(!w.f->btCalc.Enabled);
    // No gas value changes when the temperature slider stays where it is.
    const QString mismatch = StateMismatch(w.f->State(), {"22.4", "101.325", "273.15", "1",
                                                          "0.9", "0.1"}) +
                             PositionMismatch(*w.f, "") + RedLabelMismatch(*w.f, "");
    // The helpers return texts that are empty when all agrees. Joined, they report every mismatch
    // in one failure instead of stopping at the first.
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void LawModesTest::lawChange_data() {
    // The setup brings the window into the starting state; only the handlers run by the click that
    // follows it are compared with the trace.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QString>("positions");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<bool>("resultEnabled");

    // Under the ideal gas law a pick frees the temperature slider for the setup.
    const QString at500 = "cbResult=Volume, tbTemperature=500";
    // -180 °C is allowed by the ideal gas law's lower limit of -197 but lies below the -150 of
    // Charles's law.
    const QString atMinus180 = "cbResult=Volume, tbTemperature=-180";
    // The slider stops at 338 without running its handler, so the state keeps 773.15 K and the
    // volume stays at 22.4 L. The red label marks that slider and state disagree.
    QTest::newRow("500 C into Amontons's law: slider at its end, label red")
        << at500 << "rbAmontons" << "rbIdealChange rbAmontonsChange" << -197 << 338
        << "tbTemperature:338" << "laTemperature" << "22.4" << true;
    // The range reaches 702 again, so the slider returns to 500 and this time its handler runs.
    // The volume becomes 8.314 · 773.15 / 101.325 = 63.439 L, which moves the volume slider to
    // 634, in tenths of a litre, and runs the second handler. These moves leave cbResult disabled.
    QTest::newRow("then into Charles's law: the slider moves and the volume follows")
        << at500 + ", rbAmontons" << "rbCharles"
        << "rbAmontonsChange rbCharlesChange tbTemperatureChange tbVolumeChange" << -150 << 702
        << "tbTemperature:500 tbVolume:634" << "" << "~63.439123" << false;
    QTest::newRow("-180 C into Charles's law: limited silently, label red")
        << atMinus180 << "rbCharles" << "rbIdealChange rbCharlesChange" << -150 << 702
        << "tbTemperature:-150" << "laTemperature" << "22.4" << true;
    // The wider range lets the slider reach the state's temperature again, so the label is no
    // longer red. The slider's handler does run, but under the ideal gas law it leaves the volume
    // alone.
    QTest::newRow("and back to the ideal gas law: the slider moves, nothing is recomputed")
        << atMinus180 + ", rbCharles" << "rbIdeal"
        << "rbCharlesChange rbIdealChange tbTemperatureChange"
        << -197 << 702 << "tbTemperature:-180" << "" << "22.4" << true;
    // Avogadro's law keeps the range it finds, so the slider cannot leave -150 and still disagrees
    // with the state's -180 °C.
    QTest::newRow("Avogadro's law after Charles's law at -180 C keeps the red label")
        << atMinus180 + ", rbCharles" << "rbAvogadro" << "rbCharlesChange rbAvogadroChange"
        << -150 << 702 << "tbTemperature:-150" << "laTemperature" << "22.4" << true;
    // At 27.4 L the pressure is 2270.9691 / 27.4 = 82.88 kPa, or 0.818 atm, which the pressure
    // slider rounds to 82 hundredths. The volume is then 2270.9691 / (0.82 · 101.325) = 27.3326 L,
    // so the volume slider ends at 273, not at the 274 it was moved to.
    QTest::newRow("the ideal gas law enables cbResult that a Boyle move disabled")
        << "rbBoyle, tbVolume=274" << "rbIdeal" << "rbBoyleChange rbIdealChange" << -197 << 702
        << "tbVolume:273 tbPressure:82" << "" << "27.332588326623455" << true;
}

void LawModesTest::lawChange() {
    QFETCH(QString, setup);
    QFETCH(QString, click);
    QFETCH(QString, trace);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(QString, positions);
    QFETCH(QString, red);
    QFETCH(QString, volume);
    QFETCH(bool, resultEnabled);

    Window w;
    QCOMPARE(w.Act(setup), QString());
    // Read between setup and click, because this is the value the law change must leave in place.
    // It is compared with 17 significant digits, enough to tell any two doubles apart.
    const double temperature = w.f->State().Temperature;
    w.f->Trace.clear();
    QCOMPARE(w.Act(click), QString());

    QCOMPARE(w.f->Trace.join(' '), trace);
    QCOMPARE(w.f->tbTemperature.Min(), lower);
    QCOMPARE(w.f->tbTemperature.Max(), upper);
    // The law change restores the temperature it found, whatever the handlers computed.
    const QString mismatch = Mismatch("Temperature", w.f->State().Temperature,
                                      QString::number(temperature, 'g', 17)) +
                             Mismatch("Volume", w.f->State().Volume, volume) +
                             PositionMismatch(*w.f, positions) + RedLabelMismatch(*w.f, red);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The slider handlers in between wrote a name; the refilled list shows none.
    QCOMPARE(w.f->cbResult.ItemIndex(), -1);
    // Tells the two cases apart: a slider handler that computes under a gas law disables cbResult,
    // and going to the ideal gas law enables it again.
    QCOMPARE(w.f->cbResult.Enabled, resultEnabled);
}

// Creates a QCoreApplication but no GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(LawModesTest)
#include "law_modes_test.moc"
