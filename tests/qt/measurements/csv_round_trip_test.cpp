// Both kinds of CSV file, saved through the measurements window in every shipped language and
// read back with Python's csv module as a spreadsheet in that language reads them: the
// headings in the language shown, every number cell a number equal to the read-out.
#include <QtTest>

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>

#include "measurement_export.h"
#include "measurements.h"
#include "measurements_window.h"
#include "translation.h"
#include "view_fixture.h"

using namespace kinetra;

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
    QTest::newRow("English") << "en" << QStringList{"CSV (comma, decimal point)"};
    QTest::newRow("German")
        << "de"
        << QStringList{"CSV (Komma, Dezimalpunkt)",
                       "CSV f\u00fcr Tabellenkalkulationen auf Deutsch (Semikolon, Dezimalkomma)"};
    QTest::newRow("French")
        << "fr"
        << QStringList{"CSV (virgule, point d\u00e9cimal)",
                       "CSV pour tableurs en fran\u00e7ais (point-virgule, virgule d\u00e9cimale)"};
    QTest::newRow("Spanish")
        << "es"
        << QStringList{"CSV (coma, punto decimal)",
                       "CSV para hojas de c\u00e1lculo en espa\u00f1ol (punto y coma, coma decimal)"};
}

void CsvRoundTripTest::bothKinds() {
    QFETCH(QString, language);
    QFETCH(QStringList, types);
    const Translations translations(language);
    ViewFixture f;
    f.showMain();
    f.mainWindow()->findChild<QAction*>(QStringLiteral("mViewMeasurements"))->trigger();
    // The standard state, then one under Boyle's law with a longer volume and pressure.
    f.dispatch([] { fMeasurements->btRecordClick(); });
    f.widget<QRadioButton>("rbBoyle")->click();
    f.widget<QSlider>("tbVolume")->setValue(333);
    f.dispatch([] { fMeasurements->btRecordClick(); });
    QCOMPARE(fMeasurements->Table.Rows().size(), std::size_t(2));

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
        f.dispatch([] { fMeasurements->btSaveClick(); });
        QCOMPARE(offered, types);
        // The type that a spreadsheet in the language reads as numbers comes first to hand.
        QCOMPARE(preselected, int(types.size()) - 1);

        const bool comma = kind == 0;
        QProcess python;
        python.start(QStringLiteral(KINETRA_PYTHON),
                     {QStringLiteral(KINETRA_CSV_READ), path, comma ? "," : ";", comma ? "." : ","});
        QVERIFY(python.waitForFinished(30000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        QVERIFY(read.value("bom").toBool());
        const QJsonArray rows = read.value("rows").toArray();
        QCOMPARE(rows.size(), 3);

        const RecordTexts& texts = fMeasurements->Texts;
        for (int c = 0; c < kColumnCount; ++c) {
            QCOMPARE(rows[0].toArray()[c].toString(),
                     QString::fromStdString(ColumnTitle(Column(c), texts)));
        }
        for (int r = 0; r < 2; ++r) {
            const Measurement& m = fMeasurements->Table.Rows()[std::size_t(r)];
            const QJsonArray cells = rows[r + 1].toArray();
            QCOMPARE(cells.size(), kColumnCount);
            QCOMPARE(cells[int(Column::Law)].toString(),
                     QString::fromStdString(texts.LawNames[std::size_t(m.LawCode)]));
            for (int c = 0; c < kColumnCount; ++c) {
                if (Column(c) == Column::Law) continue;
                const QString shown = QString::fromStdString(CellText(m, Column(c), ".", texts));
                QVERIFY2(cells[c].isDouble(),
                         qPrintable(QStringLiteral("row %1, column %2: \"%3\" is no number")
                                        .arg(r + 1)
                                        .arg(c)
                                        .arg(cells[c].toString())));
                QCOMPARE(cells[c].toDouble(), shown.toDouble());
            }
        }
    }
}

QTEST_MAIN(CsvRoundTripTest)
#include "csv_round_trip_test.moc"
