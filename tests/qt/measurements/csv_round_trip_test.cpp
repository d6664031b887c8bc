// Both kinds of CSV file, saved through the measurements window in every shipped language and
// read back with Python's csv module and with LibreOffice Calc as a spreadsheet in that
// language reads them: the headings in the language shown, every number cell a number equal
// to the read-out.
#include <QtTest>

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "measurement_export.h"
#include "measurements.h"
#include "measurements_window.h"
#include "translation.h"
#include "view_fixture.h"

using namespace kinetra;

namespace {

// The rows of a CSV file as Python's csv module reads them, each cell a number where it reads
// as one with that decimal mark; an empty array when the reader failed.
QJsonArray PythonRows(const QString& path, bool comma, bool& bom) {
    QProcess python;
    python.start(QStringLiteral(KINETRA_PYTHON), {QStringLiteral(KINETRA_CSV_READ), path,
                                                   comma ? "," : ";", comma ? "." : ","});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning("%s", python.readAllStandardError().constData());
        return {};
    }
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    bom = read.value("bom").toBool();
    return read.value("rows").toArray();
}

#ifdef KINETRA_SOFFICE
// The rows of a CSV file as LibreOffice Calc imports it in a language (its language number:
// 1033 English, 1031 German ...), read from the flat spreadsheet it converts the file to:
// each cell a number where Calc took it for one, otherwise its text.
QJsonArray CalcRows(const QString& path, bool comma, int language, const QString& work) {
    QProcess calc;
    // A profile of its own, so that no other office running on the machine is disturbed.
    calc.start(QStringLiteral(KINETRA_SOFFICE),
               {"--headless", "--norestore", "-env:UserInstallation=file://" + work + "/profile",
                QStringLiteral("--infilter=CSV:%1,34,76,1,,%2").arg(comma ? 44 : 59).arg(language),
                "--convert-to", "fods", "--outdir", work, path});
    if (!calc.waitForFinished(120000) || calc.exitCode() != 0) {
        qWarning("%s", calc.readAllStandardError().constData());
        return {};
    }
    QFile file(work + "/" + QFileInfo(path).completeBaseName() + ".fods");
    if (!file.open(QIODevice::ReadOnly)) return {};
    QJsonArray rows, row;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("table-row") && !row.isEmpty()) {
            rows.append(row);
            row = QJsonArray();
        }
        if (!xml.isStartElement() || xml.name() != QLatin1String("table-cell")) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (a.value("office:value-type") == QLatin1String("float")) {
            row.append(a.value("office:value").toDouble());
            xml.skipCurrentElement();
        } else if (!a.hasAttribute("office:value-type")) {
            xml.skipCurrentElement();  // the empty cells after the table's last column
        } else {
            row.append(xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
        }
    }
    return rows;
}
#endif

}  // namespace

class CsvRoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareToolkit(); }
    void bothKinds_data();
    void bothKinds();
};

void CsvRoundTripTest::bothKinds_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("types");  // as the save dialog offers them
    QTest::addColumn<int>("calcLanguage");    // LibreOffice's number of the language
    QTest::newRow("English") << "en" << QStringList{"CSV (comma, decimal point)"} << 1033;
    QTest::newRow("German")
        << "de"
        << QStringList{"CSV (Komma, Dezimalpunkt)",
                       "CSV f\u00fcr Tabellenkalkulationen auf Deutsch (Semikolon, Dezimalkomma)"}
        << 1031;
    QTest::newRow("French")
        << "fr"
        << QStringList{"CSV (virgule, point d\u00e9cimal)",
                       "CSV pour tableurs en fran\u00e7ais (point-virgule, virgule d\u00e9cimale)"}
        << 1036;
    QTest::newRow("Spanish")
        << "es"
        << QStringList{"CSV (coma, punto decimal)",
                       "CSV para hojas de c\u00e1lculo en espa\u00f1ol (punto y coma, coma decimal)"}
        << 3082;
}

void CsvRoundTripTest::bothKinds() {
    QFETCH(QString, language);
    QFETCH(QStringList, types);
    QFETCH(int, calcLanguage);
    const Translations translations(language);
    ViewFixture f;
    f.showMain();
    f.mainWindow()->findChild<QAction*>(QStringLiteral("mViewMeasurements"))->trigger();
    // The standard state, then one under Boyle's law with a longer volume and pressure.
    f.dispatch([&f] { f.measurements().btRecordClick(); });
    f.widget<QRadioButton>("rbBoyle")->click();
    f.widget<QSlider>("tbVolume")->setValue(333);
    f.dispatch([&f] { f.measurements().btRecordClick(); });
    QCOMPARE(f.measurements().Table.Rows().size(), std::size_t(2));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    auto& window = f.view->ViewOf<MeasurementsWindowView>();
    for (int kind = 0; kind < types.size(); ++kind) {
        const QString path = folder.filePath(QStringLiteral("%1.csv").arg(kind));
        QStringList offered;
        int preselected = -1;
        window.SetFileChooser([&](QWidget*, const QString&, const QStringList& t, int& type) {
            offered = t;
            preselected = type;
            type = kind;
            return path;
        });
        f.dispatch([&f] { f.measurements().btSaveClick(); });
        QCOMPARE(offered, types);
        // The type that a spreadsheet in the language reads as numbers comes first to hand.
        QCOMPARE(preselected, int(types.size()) - 1);

        const bool comma = kind == 0;
        bool bom = false;
        QList<std::pair<const char*, QJsonArray>> readers{
            {"Python's csv module", PythonRows(path, comma, bom)}};
#ifdef KINETRA_SOFFICE
        // Commas and decimal points are read as a spreadsheet in English reads them; the
        // other kind as one in the language shown.
        readers.append({"LibreOffice Calc", CalcRows(path, comma, comma ? 1033 : calcLanguage,
                                                     folder.filePath(QString::number(kind)))});
#endif
        QVERIFY(bom);
        for (const auto& [reader, rows] : readers) {
            QVERIFY2(rows.size() == 3, reader);
            const RecordTexts& texts = f.measurements().Texts;
            for (int c = 0; c < kColumnCount; ++c) {
                QCOMPARE(rows[0].toArray()[c].toString(),
                         QString::fromStdString(ColumnTitle(Column(c), texts)));
            }
            for (int r = 0; r < 2; ++r) {
                const Measurement& m = f.measurements().Table.Rows()[std::size_t(r)];
                const QJsonArray cells = rows[r + 1].toArray();
                QCOMPARE(cells.size(), kColumnCount);
                QCOMPARE(cells[int(Column::Law)].toString(),
                         QString::fromStdString(texts.LawNames[std::size_t(m.LawCode)]));
                QCOMPARE(cells[int(Column::KeptConstant)].toString(),
                         QString::fromUtf8(LawConstantName(m.LawCode)));
                for (int c = 0; c < kColumnCount; ++c) {
                    if (Column(c) == Column::Law || Column(c) == Column::KeptConstant) continue;
                    const QString shown =
                        QString::fromStdString(CellText(m, Column(c), ".", texts));
                    QVERIFY2(cells[c].isDouble(),
                             qPrintable(QStringLiteral("%1, row %2, column %3: \"%4\" is no number")
                                            .arg(QLatin1String(reader))
                                            .arg(r + 1)
                                            .arg(c)
                                            .arg(cells[c].toString())));
                    QCOMPARE(cells[c].toDouble(), shown.toDouble());
                }
            }
        }
    }
}

QTEST_MAIN(CsvRoundTripTest)
#include "csv_round_trip_test.moc"
