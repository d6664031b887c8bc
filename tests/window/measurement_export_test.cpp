// The measurements as text for spreadsheets: tab-separated for the clipboard, CSV for a file,
// compared byte for byte.
#include <QTest>

#include <string>
#include <vector>

#include "measurement_export.h"

using namespace kinetra;

// Builds small measurement tables, turns them into text with TabSeparated and Csv, and compares
// the result with literals written out here, so that separators, line ends and digits all count.
// The functions ending in _data supply row selections, decimal separators, CSV kinds and expected
// bytes; the test of the same name fetches them and runs once for each data row. Tables and words
// are made afresh in each test, so none depends on what another left behind. The metatype
// declarations let the test data carry a vector of row indices and a CsvKind.
Q_DECLARE_METATYPE(std::vector<std::size_t>)
Q_DECLARE_METATYPE(kinetra::CsvKind)

namespace {

// The read-outs at standard conditions and at the sliders' lowest settings.
constexpr ReadoutValues kStandard{.Volume = 22.4, .Pressure = 101.325, .PressureATM = 1.0,
    .Temperature = 273.15, .TemperatureC = 0.0, .Gas = 1.0, .Gas1 = 0.9, .Gas2 = 0.1,
    .Pressure1 = 91.193, .Pressure2 = 10.132};
constexpr ReadoutValues kLowest{.Volume = 10.0, .Pressure = 28.371, .PressureATM = 0.28,
    .Temperature = 76.15, .TemperatureC = -197.0, .Gas = 0.45, .Gas1 = 0.45, .Gas2 = 0.0,
    .Pressure1 = 28.371, .Pressure2 = 0.0};

// Fourteen titles in the order of the cells below. Lines of the tab-separated form end in a bare
// \n, those of the CSV form in \r\n.
const char* const kTabHeading =
    "No.\tLaw\tVolume (L)\tPressure (kPa)\tPressure (atm)\tTemperature (K)\t"
    "Temperature (\u00b0C)\tTotal gas (mol)\tGas 1 (mol)\tGas 2 (mol)\t"
    "Gas 1 pressure (kPa)\tGas 2 pressure (kPa)\tKept constant\tConstant\n";

// The English words, with the laws named as their buttons name them.
RecordTexts Texts() {
    RecordTexts t = EnglishTexts();
    // The names stand in the order of the Law values, which serve as indices into this list; a
    // name out of place would label rows with the wrong law.
    t.LawNames = {"Boyle\u2019s law", "Amontons\u2019s law", "Charles\u2019s law",
                  "Avogadro\u2019s law", "Ideal gas law"};
    return t;
}

// Three different laws make the last two columns differ from row to row, and only the middle row
// has the figures of kLowest, so mixed-up rows show. Add numbers the rows 1 to 3, while selections
// count from 0: index 1 is the row numbered 2.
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
    void csv_data();
    void csv();
    void csvQuotesWhatWouldSplitAField_data();
    void csvQuotesWhatWouldSplitAField();
    void emptyTableGivesTheHeadingsOnly();
};

void MeasurementExportTest::tabSeparated_data() {
    QTest::addColumn<std::vector<std::size_t>>("rows");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QByteArray>("body");
    // The constants to five digits: 101.325·22.4/(1·273.15) = 8.30928…, 28.371·10 = 283.71,
    // 22.4/273.15 = 0.0820062….
    const QByteArray standardComma =
        "\t22,4\t101,325\t1\t273,15\t0\t1\t0,9\t0,1\t91,193\t10,132";
    // The last two cells depend on the law, so they are kept apart from the figures that rows 1
    // and 3 share. The five digits count from the first one that is not zero: 8.30928 gives 8,3093
    // and 0.0820062 gives 0,082006.
    const QByteArray idealComma =
        "\tP\u00b7V/(n\u00b7T) (kPa\u00b7L\u00b7mol\u207b\u00b9\u00b7K\u207b\u00b9)\t8,3093\n";
    const QByteArray charlesComma = "\tV/T (L/K)\t0,082006\n";
    const QByteArray lowestComma =
        "2\tBoyle\u2019s law\t10\t28,371\t0,28\t76,15\t-197\t0,45\t0,45\t0\t28,371\t0"
        "\tP\u00b7V (kPa\u00b7L)\t283,71\n";
    QTest::newRow("nothing selected: every row, German separator")
        << std::vector<std::size_t>{} << ","
        << "1\tIdeal gas law" + standardComma + idealComma + lowestComma +
               "3\tCharles\u2019s law" + standardComma + charlesComma;
    QTest::newRow("selected rows in table order, whatever the order picked")
        << std::vector<std::size_t>{2, 1} << ","
        << lowestComma + "3\tCharles\u2019s law" + standardComma + charlesComma;
    // A selected row keeps its number from the table: index 1 on its own still begins with 2.
    QTest::newRow("one row, point")
        << std::vector<std::size_t>{1} << "."
        << QByteArray("2\tBoyle\u2019s law\t10\t28.371\t0.28\t76.15\t-197\t0.45\t0.45\t0\t28.371\t0"
                      "\tP\u00b7V (kPa\u00b7L)\t283.71\n");
}

void MeasurementExportTest::tabSeparated() {
    QFETCH(std::vector<std::size_t>, rows);
    QFETCH(QString, separator);
    QFETCH(QByteArray, body);
    const std::string text = TabSeparated(ThreeRows(), rows, separator.toStdString(), Texts());
    // The heading is expected before any selection, even a single row.
    QCOMPARE(QByteArray::fromStdString(text), kTabHeading + body);
}

void MeasurementExportTest::csv_data() {
    QTest::addColumn<CsvKind>("kind");
    QTest::addColumn<QByteArray>("expected");  // after the byte-order mark
    // The kind sets the delimiter and the decimal separator together: with commas between fields,
    // a decimal comma would split 22,4 in two.
    QTest::newRow("commas and decimal points")
        << CsvKind::Comma
        << QByteArray("No.,Law,Volume (L),Pressure (kPa),Pressure (atm),Temperature (K),"
                      "Temperature (\u00b0C),Total gas (mol),Gas 1 (mol),Gas 2 (mol),"
                      "Gas 1 pressure (kPa),Gas 2 pressure (kPa),Kept constant,Constant\r\n"
                      "1,Ideal gas law,22.4,101.325,1,273.15,0,1,0.9,0.1,91.193,10.132,"
                      "P\u00b7V/(n\u00b7T) (kPa\u00b7L\u00b7mol\u207b\u00b9\u00b7K\u207b\u00b9),8.3093\r\n"
                      "2,Boyle\u2019s law,10,28.371,0.28,76.15,-197,0.45,0.45,0,28.371,0,"
                      "P\u00b7V (kPa\u00b7L),283.71\r\n"
                      "3,Charles\u2019s law,22.4,101.325,1,273.15,0,1,0.9,0.1,91.193,10.132,"
                      "V/T (L/K),0.082006\r\n");
    // Here the decimal comma is not the delimiter, so 22,4 stays one field and needs no quotes.
    QTest::newRow("semicolons and decimal commas")
        << CsvKind::Semicolon
        << QByteArray("No.;Law;Volume (L);Pressure (kPa);Pressure (atm);Temperature (K);"
                      "Temperature (\u00b0C);Total gas (mol);Gas 1 (mol);Gas 2 (mol);"
                      "Gas 1 pressure (kPa);Gas 2 pressure (kPa);Kept constant;Constant\r\n"
                      "1;Ideal gas law;22,4;101,325;1;273,15;0;1;0,9;0,1;91,193;10,132;"
                      "P\u00b7V/(n\u00b7T) (kPa\u00b7L\u00b7mol\u207b\u00b9\u00b7K\u207b\u00b9);8,3093\r\n"
                      "2;Boyle\u2019s law;10;28,371;0,28;76,15;-197;0,45;0,45;0;28,371;0;"
                      "P\u00b7V (kPa\u00b7L);283,71\r\n"
                      "3;Charles\u2019s law;22,4;101,325;1;273,15;0;1;0,9;0,1;91,193;10,132;"
                      "V/T (L/K);0,082006\r\n");
}

void MeasurementExportTest::csv() {
    QFETCH(CsvKind, kind);
    QFETCH(QByteArray, expected);
    // Csv takes no selection; it writes the whole table.
    const QByteArray got = QByteArray::fromStdString(Csv(ThreeRows(), Texts(), kind));
    // UTF-8 after a byte-order mark, which tells spreadsheets the character set.
    QCOMPARE(got, "\xef\xbb\xbf" + expected);
    // The degree sign and the typographic apostrophe as their multi-byte sequences.
    QVERIFY(got.contains("\xc2\xb0" "C") && got.contains("Boyle\xe2\x80\x99s"));
}

void MeasurementExportTest::csvQuotesWhatWouldSplitAField_data() {
    QTest::addColumn<CsvKind>("kind");
    QTest::addColumn<QByteArray>("first");   // the start of the first row
    QTest::addColumn<QByteArray>("second");  // and of the second
    // A quote mark inside a field is doubled and the whole field quoted. Each expected piece
    // starts with the \r\n that ends the line before and runs on to the volume, which shows that
    // the field closes where it should. The line break within the quoted name stays a bare \n and
    // does not end the row.
    QTest::newRow("commas") << CsvKind::Comma << QByteArray("\r\n1,\"Boyle, \"\"the law\"\"\",22.4,")
                            << QByteArray("\r\n2,\"two\nlines\",22.4,");
    // The comma in the first name would need no quotes here, but its quote marks still do.
    QTest::newRow("semicolons") << CsvKind::Semicolon
                                << QByteArray("\r\n1;\"Boyle, \"\"the law\"\"\";22,4;")
                                << QByteArray("\r\n2;\"two\nlines\";22,4;");
}

void MeasurementExportTest::csvQuotesWhatWouldSplitAField() {
    QFETCH(CsvKind, kind);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    RecordTexts texts = Texts();
    texts.LawNames[std::size_t(Law::Boyle)] = "Boyle, \"the law\"";
    texts.LawNames[std::size_t(Law::Amontons)] = "two\nlines";
    texts.LawNames[std::size_t(Law::Charles)] = "semi;colon";
    MeasurementTable t;
    t.Add(Law::Boyle, kStandard);
    t.Add(Law::Amontons, kStandard);
    t.Add(Law::Charles, kStandard);
    const QByteArray got = QByteArray::fromStdString(Csv(t, texts, kind));
    // The full text is printed on failure, since a failed search alone would not show what was
    // written instead.
    QVERIFY2(got.contains(first), got.constData());
    QVERIFY2(got.contains(second), got.constData());
    // The other kind's delimiter splits nothing and stays as it is.
    QVERIFY2(got.contains(kind == CsvKind::Comma ? "\r\n3,semi;colon," : "\r\n3;\"semi;colon\";"),
             got.constData());
}

void MeasurementExportTest::emptyTableGivesTheHeadingsOnly() {
    const MeasurementTable empty;
    QCOMPARE(QByteArray::fromStdString(TabSeparated(empty, {}, ",", Texts())), QByteArray(kTabHeading));
    const std::string csv = Csv(empty, Texts());
    QVERIFY(csv.starts_with("\xef\xbb\xbfNo.,Law,") && csv.ends_with(",Constant\r\n"));
    // One line break in all, the heading's own, so no blank row follows it.
    QCOMPARE(std::count(csv.begin(), csv.end(), '\n'), 1);
}

// Runs without an application object, as the tests handle only data and text.
QTEST_APPLESS_MAIN(MeasurementExportTest)
#include "measurement_export_test.moc"
