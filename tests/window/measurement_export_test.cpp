// The measurements as text for spreadsheets: tab-separated for the clipboard, CSV for a file,
// compared byte for byte.
#include <QTest>

#include <string>
#include <vector>

#include "measurement_export.h"

using namespace kinetra;

// Builds small tables of recorded read-outs, turns them into text with TabSeparated and Csv, and
// compares the results with literal bytes. ThreeRows supplies the rows and Texts the wording, so
// the data-driven clipboard cases and the CSV case describe the same three records. Two further
// tests cover law names that need quoting and a table with no rows. Each test builds its own
// table, so none depends on the order in which they run.
Q_DECLARE_METATYPE(std::vector<std::size_t>)

namespace {

// The read-outs at standard conditions and at the sliders' lowest settings.
constexpr ReadoutValues kStandard{22.4, 101.325, 1.0, 273.15, 0.0, 1.0, 0.9, 0.1, 91.193, 10.132};
// Differs from kStandard in nearly every value, so a row written from the wrong record shows up.
// It also brings in a negative number (76.15 K is -197 °C) and zeros for gas 2.
constexpr ReadoutValues kLowest{10.0, 28.371, 0.28, 76.15, -197.0, 0.45, 0.45, 0.0, 28.371, 0.0};

// The heading is the same for both decimal separators, because the separator only affects the
// numbers below it.
const char* const kTabHeading =
    "No.\tLaw\tVolume (L)\tPressure (kPa)\tPressure (atm)\tTemperature (K)\t"
    "Temperature (\u00b0C)\tTotal gas (mol)\tGas 1 (mol)\tGas 2 (mol)\t"
    "Gas 1 pressure (kPa)\tGas 2 pressure (kPa)\n";

// The English words, with the laws named as their buttons name them.
RecordTexts Texts() {
    RecordTexts t = EnglishTexts();
    // The order must follow the values of Law, since the names are looked up by std::size_t(Law).
    // Swapping two entries would label rows with the wrong law.
    t.LawNames = {"Boyle\u2019s law", "Amontons\u2019s law", "Charles\u2019s law",
                  "Avogadro\u2019s law", "Ideal gas law"};
    return t;
}

// Row indices count from 0 and the printed numbers from 1, so index 1 is the Boyle row numbered 2.
// Rows 1 and 3 share their values and differ only in number and law.
MeasurementTable ThreeRows() {
    MeasurementTable t;
    t.Add(Law::Ideal, kStandard);
    t.Add(Law::Boyle, kLowest);
    t.Add(Law::Charles, kStandard);
    return t;
}

}  // namespace

class MeasurementExportTest : public QObject {
    Q_OBJECT

private slots:
    void tabSeparated_data();
    void tabSeparated();
    void csv();
    void csvQuotesWhatWouldSplitAField();
    void emptyTableGivesTheHeadingsOnly();
};

void MeasurementExportTest::tabSeparated_data() {
    QTest::addColumn<std::vector<std::size_t>>("rows");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QByteArray>("body");
    // Starts with a tab because the number and law are put in front of it, which lets rows 1 and 3
    // share it. Whole values print without decimals: 1.0 gives "1" and 0.0 gives "0".
    const QByteArray standardComma =
        "\t22,4\t101,325\t1\t273,15\t0\t1\t0,9\t0,1\t91,193\t10,132\n";
    const QByteArray lowestComma =
        "2\tBoyle\u2019s law\t10\t28,371\t0,28\t76,15\t-197\t0,45\t0,45\t0\t28,371\t0\n";
    QTest::newRow("nothing selected: every row, German separator")
        << std::vector<std::size_t>{} << ","
        << "1\tIdeal gas law" + standardComma + lowestComma + "3\tCharles\u2019s law" +
               standardComma;
    // Indices 2 and 1 are picked in that order, yet the row numbered 2 must come out before the
    // row numbered 3.
    QTest::newRow("selected rows in table order, whatever the order picked")
        << std::vector<std::size_t>{2, 1} << ","
        << lowestComma + "3\tCharles\u2019s law" + standardComma;
    // The explicit QByteArray is needed: QTest stores a bare literal as a QString, which would not
    // match the type of the "body" column.
    QTest::newRow("one row, point")
        << std::vector<std::size_t>{1} << "."
        << QByteArray("2\tBoyle\u2019s law\t10\t28.371\t0.28\t76.15\t-197\t0.45\t0.45\t0\t28.371\t0\n");
}

void MeasurementExportTest::tabSeparated() {
    QFETCH(std::vector<std::size_t>, rows);
    QFETCH(QString, separator);
    QFETCH(QByteArray, body);
    const std::string text = TabSeparated(ThreeRows(), rows, separator.toStdString(), Texts());
    QCOMPARE(QByteArray::fromStdString(text), kTabHeading + body);
}

void MeasurementExportTest::csv() {
    // Csv takes no separator argument: numbers keep the decimal point, because a decimal comma
    // would split 22.4 into two fields. Lines end in \r\n here, but in \n in the clipboard text.
    const QByteArray expected =
        "No.,Law,Volume (L),Pressure (kPa),Pressure (atm),Temperature (K),"
        "Temperature (\u00b0C),Total gas (mol),Gas 1 (mol),Gas 2 (mol),"
        "Gas 1 pressure (kPa),Gas 2 pressure (kPa)\r\n"
        "1,Ideal gas law,22.4,101.325,1,273.15,0,1,0.9,0.1,91.193,10.132\r\n"
        "2,Boyle\u2019s law,10,28.371,0.28,76.15,-197,0.45,0.45,0,28.371,0\r\n"
        "3,Charles\u2019s law,22.4,101.325,1,273.15,0,1,0.9,0.1,91.193,10.132\r\n";
    const QByteArray got = QByteArray::fromStdString(Csv(ThreeRows(), Texts()));
    QCOMPARE(got, expected);
    // UTF-8: the degree sign and the typographic apostrophe as their multi-byte sequences.
    QVERIFY(got.contains("\xc2\xb0" "C") && got.contains("Boyle\xe2\x80\x99s"));
}

// A field holding a comma, a quote or a line break must be wrapped in quotes, with inner quotes
// doubled. Boyle, "the law" therefore becomes "Boyle, ""the law""".
void MeasurementExportTest::csvQuotesWhatWouldSplitAField() {
    RecordTexts texts = Texts();
    texts.LawNames[std::size_t(Law::Boyle)] = "Boyle, \"the law\"";
    texts.LawNames[std::size_t(Law::Amontons)] = "two\nlines";
    MeasurementTable t;
    t.Add(Law::Boyle, kStandard);
    t.Add(Law::Amontons, kStandard);
    const QByteArray got = QByteArray::fromStdString(Csv(t, texts));
    // The search text runs from the preceding line end to the next value, so a missing or extra
    // quote at either edge of the field fails too. On failure the whole output is printed.
    QVERIFY2(got.contains("\r\n1,\"Boyle, \"\"the law\"\"\",22.4,"), got.constData());
    // The line break inside the name stays a bare \n and is not turned into the \r\n that ends a
    // record.
    QVERIFY2(got.contains("\r\n2,\"two\nlines\",22.4,"), got.constData());
}

void MeasurementExportTest::emptyTableGivesTheHeadingsOnly() {
    const MeasurementTable empty;
    // With no rows in the table, the empty selection that otherwise means every row yields just
    // the heading line.
    QCOMPARE(QByteArray::fromStdString(TabSeparated(empty, {}, ",", Texts())), QByteArray(kTabHeading));
    const std::string csv = Csv(empty, Texts());
    QVERIFY(csv.starts_with("No.,Law,") && csv.ends_with("(kPa)\r\n"));
    // The start and end checks say nothing about what lies between them; a single newline shows
    // that the heading is the only line.
    QCOMPARE(std::count(csv.begin(), csv.end(), '\n'), 1);
}

QTEST_APPLESS_MAIN(MeasurementExportTest)
#include "measurement_export_test.moc"
