// The large read-outs' values: the main window's texts and marks as they stand, each slider's red
// label marking the value of its property, either gas's marking the total amount.
#include <QtTest>

#include "form.h"
#include "gases.h"
#include "large_readouts.h"

using namespace kinetra;

class LargeReadoutsTest : public QObject {
    Q_OBJECT

private slots:
    void marksOfTheSliders_data();
    void marksOfTheSliders();
    void textsAndAwaiting();
};

void LargeReadoutsTest::marksOfTheSliders_data() {
    QTest::addColumn<QString>("red");  // the slider label in red
    // The rows marked: V, P, T and A for volume, pressure, temperature and total amount.
    QTest::addColumn<QString>("outOfRange");
    QTest::newRow("none") << "" << "";
    QTest::newRow("volume") << "laVolume" << "V";
    QTest::newRow("pressure, whose slider counts atmospheres") << "laPressure" << "P";
    QTest::newRow("temperature, whose slider counts degrees Celsius") << "laTemperature" << "T";
    QTest::newRow("gas 1: the total amount") << "laGas1" << "A";
    QTest::newRow("gas 2: the total amount") << "laGas2" << "A";
}

void LargeReadoutsTest::marksOfTheSliders() {
    QFETCH(QString, red);
    QFETCH(QString, outOfRange);
    Application app;
    app.CreateForm(fGases);
    for (Label* label : {&fGases->laVolume, &fGases->laPressure, &fGases->laTemperature,
                         &fGases->laGas1, &fGases->laGas2}) {
        if (QString::fromStdString(label->Name) == red) label->FontColor = clRed;
    }
    QString marked;
    const auto shown = LargeReadoutsOf(*fGases);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].outOfRange) marked += QLatin1Char("VPTA"[i]);
    }
    QCOMPARE(marked, outOfRange);
}

// The texts are the main read-outs' own, whatever they say; an awaiting read-out brings its
// reason along.
void LargeReadoutsTest::textsAndAwaiting() {
    Application app;
    app.CreateForm(fGases);
    TfGases& g = *fGases;
    g.edVolume.Text = "1020.2";
    g.edGas.Text = "not a number";
    g.edPressure.Stale = true;
    g.edPressure.AwaitingHint = "why";
    g.edTemperature.Stale = true;
    g.edTemperature.AwaitingHint = nullptr;
    const auto shown = LargeReadoutsOf(g);
    QCOMPARE(shown[0].text, std::string("1020.2"));
    QCOMPARE(shown[1].text, g.edPressure.Text);
    QCOMPARE(shown[3].text, std::string("not a number"));
    QCOMPARE(shown[0].quantity->unit, "L");
    QCOMPARE(shown[3].quantity->unit, "mol");
    QVERIFY(!shown[0].awaiting && !shown[0].awaitingHint);
    QVERIFY(shown[1].awaiting);
    QCOMPARE(shown[1].awaitingHint, "why");
    // Without a reason of its own, the main window's default one.
    QVERIFY(shown[2].awaiting);
    QCOMPARE(shown[2].awaitingHint, "Out of date: press Calculate");
}

QTEST_MAIN(LargeReadoutsTest)
#include "large_readouts_test.moc"
