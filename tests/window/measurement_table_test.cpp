// The table of recorded measurements: numbering, removing rows, what counts as unsaved.
#include <QTest>

#include <string>
#include <vector>

#include "measurement_table.h"

using namespace kinetra;

// Records rows with Add, then checks what Rows, Unsaved and Version report after saving, removing
// and clearing, and what CellText and ColumnTitle write. Three counters are told apart: a row's
// number is the one displayed and starts again after Clear, its serial keeps rising even then, and
// the table's version changes when rows are added or removed but not when they are saved. Each
// test that needs a table builds its own, so the order of the tests does not matter.
Q_DECLARE_METATYPE(std::vector<std::size_t>)

namespace {

// The read-outs at standard conditions.
constexpr ReadoutValues kStandard{.Volume = 22.4, .Pressure = 101.325, .PressureATM = 1.0,
    .Temperature = 273.15, .TemperatureC = 0.0, .Gas = 1.0, .Gas1 = 0.9, .Gas2 = 0.1,
    .Pressure1 = 91.193, .Pressure2 = 10.132};

// The English words, with the laws named as their buttons name them.
RecordTexts Texts() {
    RecordTexts t = EnglishTexts();
    t.LawNames = {"Boyle\u2019s law", "Amontons\u2019s law", "Charles\u2019s law",
                  "Avogadro\u2019s law", "Ideal gas law"};
    return t;
}

// The rows' numbers, in table order, as "1 2 4".
QString Numbers(const MeasurementTable& t) {
    // Joined into one string, so that a single comparison checks both which rows are left and
    // their order; an empty table gives an empty string.
    QStringList out;
    for (const Measurement& m : t.Rows()) out << QString::number(m.Number);
    return out.join(' ');
}

// A table of five rows, the first two saved.
MeasurementTable FiveRows() {
    MeasurementTable t;
    for (int i = 0; i < 2; ++i) t.Add(Law::Boyle, kStandard);
    // Marks only the rows present now. The three added afterwards start unsaved, so indices 0 and
    // 1 are saved and Unsaved gives 3.
    t.MarkSaved();
    for (int i = 0; i < 3; ++i) t.Add(Law::Charles, kStandard);
    return t;
}

}  // namespace

class MeasurementTableTest : public QObject {
    Q_OBJECT

private slots:
    void recordedRowsAreNumberedAndUnsaved();
    void remove_data();
    void remove();
    void clearStartsTheNumbersAgain();
    void cellTexts_data();
    void cellTexts();
    void columnTitles();
};

void MeasurementTableTest::recordedRowsAreNumberedAndUnsaved() {
    MeasurementTable t;
    const auto v0 = t.Version();
    // The reference is read only before the next Add, so nothing here relies on it staying valid
    // once the table grows.
    const Measurement& first = t.Add(Law::Ideal, kStandard);
    QCOMPARE(first.Number, 1);
    QCOMPARE(first.LawCode, Law::Ideal);
    QVERIFY(!first.Saved);
    t.Add(Law::Boyle, kStandard);
    QCOMPARE(Numbers(t), QStringLiteral("1 2"));
    QVERIFY(t.Rows()[0].Serial != t.Rows()[1].Serial);
    QCOMPARE(t.Unsaved(), std::size_t(2));
    QVERIFY(t.Version() != v0);

    // Saving changes no row that a view shows, so the version stays.
    const auto v2 = t.Version();
    t.MarkSaved();
    QCOMPARE(t.Unsaved(), std::size_t(0));
    QVERIFY(t.Rows()[0].Saved && t.Rows()[1].Saved);
    QCOMPARE(t.Version(), v2);
}

void MeasurementTableTest::remove_data() {
    // These are indices from 0, while the column "left" lists numbers from 1: removing index 1
    // takes out number 2. Of the three unsaved rows, at indices 2 to 4, {4, 2} leaves one, and {3,
    // 3} leaves two because a repeated index counts once.
    QTest::addColumn<std::vector<std::size_t>>("rows");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("unsaved");
    QTest::addColumn<bool>("changed");
    QTest::newRow("one saved row") << std::vector<std::size_t>{1} << "1 3 4 5" << 3 << true;
    QTest::newRow("unsaved rows, out of order")
        << std::vector<std::size_t>{4, 2} << "1 2 4" << 1 << true;
    QTest::newRow("a row named twice") << std::vector<std::size_t>{3, 3} << "1 2 3 5" << 2 << true;
    // Index 5 is the first one past five rows; the valid index 0 in the same call still takes
    // effect.
    QTest::newRow("past the end, ignored")
        << std::vector<std::size_t>{0, 5, 99} << "2 3 4 5" << 3 << true;
    // A call that removes nothing must leave the version alone, as does the empty selection below.
    QTest::newRow("only past the end") << std::vector<std::size_t>{7} << "1 2 3 4 5" << 3 << false;
    QTest::newRow("none") << std::vector<std::size_t>{} << "1 2 3 4 5" << 3 << false;
    // Emptying the table this way does not restart the numbers, unlike Clear: the next row is
    // still number 6.
    QTest::newRow("all") << std::vector<std::size_t>{0, 1, 2, 3, 4} << "" << 0 << true;
}

void MeasurementTableTest::remove() {
    QFETCH(std::vector<std::size_t>, rows);
    QFETCH(QString, left);
    QFETCH(int, unsaved);
    QFETCH(bool, changed);
    MeasurementTable t = FiveRows();
    const auto before = t.Version();
    t.Remove(rows);
    QCOMPARE(Numbers(t), left);
    QCOMPARE(t.Unsaved(), std::size_t(unsaved));
    QCOMPARE(t.Version() != before, changed);
    // The next row continues the numbers; the numbers of removed rows are not given again.
    QCOMPARE(t.Add(Law::Ideal, kStandard).Number, 6);
}

void MeasurementTableTest::clearStartsTheNumbersAgain() {
    MeasurementTable t = FiveRows();
    // Copied before Clear, which takes away the row it is read from.
    const auto serial = t.Rows().back().Serial;
    t.Clear();
    QVERIFY(t.Rows().empty());
    QCOMPARE(t.Unsaved(), std::size_t(0));
    const Measurement& next = t.Add(Law::Avogadro, kStandard);
    QCOMPARE(next.Number, 1);
    // A view that still shows the old row must not take the new one for it.
    QVERIFY(next.Serial > serial);
}

void MeasurementTableTest::cellTexts_data() {
    // The column travels as an int, and the test casts it back to Column.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("number") << int(Column::Number) << "," << "1";
    QTest::newRow("law") << int(Column::Law) << "," << "Boyle\u2019s law";
    QTest::newRow("volume, comma") << int(Column::Volume) << "," << "22,4";
    QTest::newRow("volume, point") << int(Column::Volume) << "." << "22.4";
    // 1.0 is written without a separator or trailing zeros.
    QTest::newRow("atm, a whole number") << int(Column::PressureATM) << "," << "1";
    QTest::newRow("celsius zero") << int(Column::TemperatureC) << "," << "0";
    QTest::newRow("gas 1 pressure") << int(Column::Pressure1) << "," << "91,193";
    QTest::newRow("gas 2 pressure") << int(Column::Pressure2) << "." << "10.132";
    // Boyle's law keeps P·V: 101.325 kPa · 22.4 L = 2269.68, to five digits.
    QTest::newRow("what the law keeps") << int(Column::KeptConstant) << "," << "P\u00b7V (kPa\u00b7L)";
    // Four of the five digits stand before the separator, which leaves one after it: 2269.68 gives
    // 2269,7.
    QTest::newRow("its value") << int(Column::Constant) << "," << "2269,7";
}

void MeasurementTableTest::cellTexts() {
    QFETCH(int, column);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    MeasurementTable t;
    const Measurement& row = t.Add(Law::Boyle, kStandard);
    QCOMPARE(QString::fromStdString(CellText(row, Column(column), separator.toStdString(), Texts())), text);
}

void MeasurementTableTest::columnTitles() {
    QStringList titles;
    // Running to kColumnCount makes the expected list fix the number of columns as well as their
    // order; a new column without a title below makes the lists differ in length.
    for (int c = 0; c < kColumnCount; ++c) titles << QString::fromStdString(ColumnTitle(Column(c), Texts()));
    QCOMPARE(titles, (QStringList{"No.", "Law", "Volume (L)", "Pressure (kPa)", "Pressure (atm)",
                                  "Temperature (K)", "Temperature (\u00b0C)", "Total gas (mol)",
                                  "Gas 1 (mol)", "Gas 2 (mol)", "Gas 1 pressure (kPa)",
                                  "Gas 2 pressure (kPa)", "Kept constant", "Constant"}));
}

QTEST_APPLESS_MAIN(MeasurementTableTest)
#include "measurement_table_test.moc"
