// The decimal separator taken from a locale's decimal symbol.
#include <QtTest>

#include <QLocale>

#include "decimal_separator.h"

// Checks the bytes DecimalSeparatorFrom returns, first over a table of symbols and then for the
// symbols two real locales give. The table covers plain, multi-byte, overlong, empty and malformed
// input.
class DecimalSeparatorTest : public QObject {
    Q_OBJECT

private slots:
    void fromSymbol_data();
    void fromSymbol();
    void fromLocales();
};

void DecimalSeparatorTest::fromSymbol_data() {
    // fromSymbol fetches both columns by name and type, so a change here must be made there too.
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QByteArray>("separator");
    QTest::newRow("point") << "." << QByteArray(".");
    QTest::newRow("comma") << "," << QByteArray(",");
    QTest::newRow("empty: a point") << "" << QByteArray(".");
    QTest::newRow("Arabic decimal separator, two UTF-8 bytes")
        << QString(QChar(0x066B)) << QByteArray("\xD9\xAB");
    QTest::newRow("longer symbol: its first character") << ",." << QByteArray(",");
    // U+1D7D8 fills two UTF-16 units, D835 and DFD8, so taking one QChar would split it; the x
    // after it must be dropped.
    QTest::newRow("beyond the basic plane: one character, four bytes")
        << QString::fromUcs4(U"\U0001D7D8x") << QByteArray("\xF0\x9D\x9F\x98");
    // Each half of that pair alone is no character, so the point is expected.
    QTest::newRow("lone high surrogate: a point") << QString(QChar(0xD835)) << QByteArray(".");
    QTest::newRow("lone low surrogate: a point") << QString(QChar(0xDFD8)) << QByteArray(".");
}

void DecimalSeparatorTest::fromSymbol() {
    QFETCH(QString, symbol);
    QFETCH(QByteArray, separator);
    QCOMPARE(QByteArray::fromStdString(kinetra::DecimalSeparatorFrom(symbol)), separator);
}

void DecimalSeparatorTest::fromLocales() {
    QCOMPARE(kinetra::DecimalSeparatorFrom(QLocale(QLocale::German, QLocale::Germany).decimalPoint()), ",");
    QCOMPARE(kinetra::DecimalSeparatorFrom(QLocale::c().decimalPoint()), ".");
}

QTEST_GUILESS_MAIN(DecimalSeparatorTest)
#include "decimal_separator_test.moc"
