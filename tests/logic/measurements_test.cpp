// Recording the main window's state, the View menu, and the questions before measurements
// that were never saved are cleared or the program ends.
#include <QTest>

#include "diagram.h"
#include "gases_fixture.h"
#include "measurement_export.h"
#include "measurements.h"

using namespace kinetra;
using namespace kinetra::testing;

namespace {

// The program's four windows as it creates them, driven through the window logic.
struct Program : Window {
    Program() {
        app.CreateForm(diagram);
        app.CreateForm(measurements);
    }
    TfMeasurements& m() const { return *measurements; }
    TfDiagram* diagram = nullptr;
    TfMeasurements* measurements = nullptr;
};

// The read-outs that a recorded row's texts must equal, column by column.
const std::pair<Column, const Edit TfGases::*> kShown[] = {
    {Column::Volume, &TfGases::edVolume},         {Column::Pressure, &TfGases::edPressure},
    {Column::PressureATM, &TfGases::edPressureATM}, {Column::Temperature, &TfGases::edTemperature},
    {Column::TemperatureC, &TfGases::edTemperatureC}, {Column::Gas, &TfGases::edGas},
    {Column::Gas1, &TfGases::edGas1},             {Column::Gas2, &TfGases::edGas2},
    {Column::Pressure1, &TfGases::edPressure1},   {Column::Pressure2, &TfGases::edPressure2}};

}  // namespace

class MeasurementsTest : public QObject {
    Q_OBJECT

private slots:
    void recordTakesWhatTheReadoutsShow_data();
    void recordTakesWhatTheReadoutsShow();
    void copyUsesTheReadoutsSeparator();
    void clearAsks_data();
    void clearAsks();
    void deleteAsks_data();
    void deleteAsks();
    void closeQuery_data();
    void closeQuery();
    void viewMenuShowsTheWindows();
};

void MeasurementsTest::recordTakesWhatTheReadoutsShow_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<double>("temperature");  // K, set before the last step; 0 keeps it
    QTest::addColumn<QString>("law");
    QTest::addColumn<bool>("apart");  // the read-outs show other values than the state's
    QTest::newRow("at start-up") << "" << 0.0 << "Ideal gas law" << false;
    QTest::newRow("after a step under Boyle's law")
        << "rbBoyle, tbVolume=274" << 0.0 << "Boyle\u2019s law" << false;
    QTest::newRow("after Calculate") << "cbResult=Temperature, btCalc" << 0.0 << "Ideal gas law"
                                     << false;
    // Choosing Charles's law moves the temperature slider to 500 °C; the handlers that this
    // sets off show their own temperature, and the law's step then puts the unrounded 773.4 K
    // back into the state without writing the read-outs again.
    QTest::newRow("read-outs apart from the state after a law change")
        << "rbAmontons, rbCharles" << 773.4 << "Charles\u2019s law" << true;
}

void MeasurementsTest::recordTakesWhatTheReadoutsShow() {
    QFETCH(QString, script);
    QFETCH(double, temperature);
    QFETCH(QString, law);
    QFETCH(bool, apart);
    Program p;
    QStringList steps = script.split(',', Qt::SkipEmptyParts);
    const QString last = steps.isEmpty() ? QString() : steps.takeLast();
    QCOMPARE(p.Act(steps.join(',')), QString());
    if (temperature != 0.0) {
        GasState s = p.f->State();
        s.Temperature = temperature;
        p.f->SetState(s);
    }
    QCOMPARE(p.Act(last), QString());
    const GasState& s = p.f->State();
    const ReadoutValues fromState = ComputeReadouts(s.Volume, s.Pressure, s.Temperature,
                                                    s.Quantity, s.Quantity1, s.Quantity2);
    QCOMPARE(FormatReadouts(fromState, ".").Temperature != p.f->edTemperature.Text, apart);

    p.m().btRecordClick();
    QCOMPARE(p.m().Table.Rows().size(), std::size_t(1));
    const Measurement& row = p.m().Table.Rows()[0];
    QCOMPARE(QString::fromStdString(CellText(row, Column::Law, ".", p.m().Texts)), law);
    for (const auto& [column, edit] : kShown) {
        QCOMPARE(QString::fromStdString(CellText(row, column, ".", p.m().Texts)),
                 QString::fromStdString((p.f->*edit).Text));
    }
}

void MeasurementsTest::copyUsesTheReadoutsSeparator() {
    Program p;
    p.f->DecimalSeparator = ',';
    p.m().btRecordClick();
    const std::string text = p.m().CopyText({});
    QVERIFY2(text.find("\n1\tIdeal gas law\t22,4\t101,325\t1\t273,15\t") != std::string::npos,
             text.c_str());
}

void MeasurementsTest::clearAsks_data() {
    QTest::addColumn<QString>("steps");  // record, save
    QTest::addColumn<bool>("clear");     // the answer to the question: Clear, or Cancel
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("rows");       // left after Clear all
    QTest::newRow("no rows: nothing asked") << "" << false << 0 << 0;
    QTest::newRow("unsaved, Clear") << "record record" << true << 1 << 0;
    QTest::newRow("unsaved, Cancel keeps every row") << "record record" << false << 1 << 2;
    QTest::newRow("all saved: cleared at once") << "record save" << false << 0 << 0;
    QTest::newRow("saved, then one more") << "record save record" << false << 1 << 2;
}

void MeasurementsTest::clearAsks() {
    QFETCH(QString, steps);
    QFETCH(bool, clear);
    QFETCH(int, asked);
    QFETCH(int, rows);
    Program p;
    TfMeasurements& m = p.m();
    int askedCount = 0;
    m.OnAskClear = [&] {
        ++askedCount;
        return clear;
    };
    m.OnSave = [](const CsvFiles&) { return true; };
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == "record") m.btRecordClick();
        if (step == "save") QVERIFY(m.btSaveClick());
    }
    m.btClearClick();
    QCOMPARE(askedCount, asked);
    QCOMPARE(m.Table.Rows().size(), std::size_t(rows));
}

void MeasurementsTest::deleteAsks_data() {
    QTest::addColumn<QString>("steps");  // record, save
    QTest::addColumn<QString>("rows");   // the indices deleted
    QTest::addColumn<bool>("remove");    // the answer: Delete, or Cancel
    QTest::addColumn<int>("unsaved");    // told to the question; 0: not asked
    QTest::addColumn<int>("left");
    QTest::newRow("unsaved, Delete") << "record record" << "1" << true << 1 << 1;
    QTest::newRow("unsaved, Cancel keeps them") << "record record" << "0 1" << false << 2 << 2;
    QTest::newRow("saved rows go at once") << "record record save" << "0 1" << false << 0 << 0;
    QTest::newRow("a saved and an unsaved one: asked about one")
        << "record save record" << "0 1" << false << 1 << 2;
    QTest::newRow("a row picked twice counts once") << "record record" << "1 1" << true << 1 << 1;
    QTest::newRow("past the end: nothing asked") << "record save" << "5" << false << 0 << 1;
}

void MeasurementsTest::deleteAsks() {
    QFETCH(QString, steps);
    QFETCH(QString, rows);
    QFETCH(bool, remove);
    QFETCH(int, unsaved);
    QFETCH(int, left);
    Program p;
    TfMeasurements& m = p.m();
    int told = 0;
    m.OnAskDelete = [&](std::size_t n) {
        told = int(n);
        return remove;
    };
    m.OnSave = [](const CsvFiles&) { return true; };
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == "record") m.btRecordClick();
        if (step == "save") QVERIFY(m.btSaveClick());
    }
    std::vector<std::size_t> picked;
    for (const QString& row : rows.split(' ', Qt::SkipEmptyParts)) picked.push_back(row.toULong());
    m.DeleteRows(picked);
    QCOMPARE(told, unsaved);
    QCOMPARE(m.Table.Rows().size(), std::size_t(left));
}

void MeasurementsTest::closeQuery_data() {
    QTest::addColumn<QString>("steps");  // record, save, delete (the first row), clear
    QTest::addColumn<int>("answer");     // SaveAnswer given to the question
    QTest::addColumn<bool>("written");   // whether writing the file succeeds
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("offered");    // texts given to be written
    QTest::addColumn<bool>("ends");
    QTest::addColumn<int>("unsaved");
    const int save = int(SaveAnswer::Save), discard = int(SaveAnswer::Discard),
              cancel = int(SaveAnswer::Cancel);
    QTest::newRow("no rows: nothing asked") << "" << cancel << true << 0 << 0 << true << 0;
    QTest::newRow("unsaved, Cancel keeps running")
        << "record record" << cancel << true << 1 << 0 << false << 2;
    QTest::newRow("unsaved, Discard ends") << "record" << discard << true << 1 << 0 << true << 1;
    QTest::newRow("unsaved, Save written, ends") << "record" << save << true << 1 << 1 << true << 0;
    QTest::newRow("unsaved, Save failed, keeps running")
        << "record" << save << false << 1 << 1 << false << 1;
    QTest::newRow("all saved: nothing asked") << "record save" << cancel << true << 0 << 1 << true << 0;
    QTest::newRow("saved, then one more") << "record save record" << cancel << true << 1 << 1
                                          << false << 1;
    QTest::newRow("the unsaved row deleted") << "record delete" << cancel << true << 0 << 0
                                             << true << 0;
    QTest::newRow("cleared") << "record record clear" << cancel << true << 0 << 0 << true << 0;
}

void MeasurementsTest::closeQuery() {
    QFETCH(QString, steps);
    QFETCH(int, answer);
    QFETCH(bool, written);
    QFETCH(int, asked);
    QFETCH(int, offered);
    QFETCH(bool, ends);
    QFETCH(int, unsaved);
    Program p;
    TfMeasurements& m = p.m();
    int askedCount = 0;
    QStringList texts;  // what was given to be written, each the whole table at that moment
    m.OnAskSave = [&] {
        ++askedCount;
        return SaveAnswer(answer);
    };
    m.OnSave = [&](const CsvFiles& files) {
        texts << QString::fromStdString(files.comma);
        // The read-outs write decimal points here: no semicolon file is offered.
        return files.comma == Csv(m.Table, m.Texts) && files.semicolon.empty() && written;
    };
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == "record") m.btRecordClick();
        if (step == "save") QVERIFY(m.btSaveClick());
        if (step == "delete") m.DeleteRows({0});
        if (step == "clear") m.btClearClick();
    }
    p.f->mFileExit.Click();
    QCOMPARE(askedCount, asked);
    QCOMPARE(texts.size(), offered);
    QCOMPARE(p.app.Terminated(), ends);
    QCOMPARE(m.Table.Unsaved(), std::size_t(unsaved));
}

void MeasurementsTest::viewMenuShowsTheWindows() {
    Program p;
    TfDiagram& d = *p.diagram;
    TfMeasurements& m = p.m();
    QVERIFY(!d.Visible && !m.Visible);
    d.mViewDiagram.Click();
    QVERIFY(d.Visible && !m.Visible);
    m.mViewMeasurements.Click();
    QVERIFY(m.Visible);
    // Choosing it again while it is open behind another window brings it forward; while it is
    // in front, closes it.
    const unsigned shown = d.ShowCount;
    d.InFront = false;
    d.mViewDiagram.Click();
    QCOMPARE(d.ShowCount, shown + 1);
    QVERIFY(d.Visible);
    d.InFront = true;
    d.mViewDiagram.Click();
    QVERIFY(!d.Visible);
    QCOMPARE(d.ShowCount, shown + 1);
    QVERIFY(!p.app.Terminated());
}

QTEST_APPLESS_MAIN(MeasurementsTest)
#include "measurements_test.moc"
