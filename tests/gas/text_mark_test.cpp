// Filling a marked text with values: each %n in its place, anything else left as it is.
#include <QtTest>

#include <string>

#include "text_mark.h"

// Fills texts with zero, one or two values through FillText and compares the result with the
// expected text. Each row of fillText_data holds Qt strings, which fillText turns into standard
// strings and hands over as views.
class TextMarkTest : public QObject {
    Q_OBJECT

private slots:
    void fillText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("filled");
        QTest::newRow("one value") << "Technical reason: %1" << QStringList{"Division by zero"}
                                   << "Technical reason: Division by zero";
        QTest::newRow("values in another order than given")
            << "%2 of %1" << QStringList{"a", "b"} << "b of a";
        // Inserted values are not searched again: replacing %1 and then %2 in turn would give "x
        // and x".
        QTest::newRow("a value that holds a placeholder stays as it is")
            << "%1 and %2" << QStringList{"%2", "x"} << "%2 and x";
        QTest::newRow("% without a value's number, and at the end")
            << "100% of %3, %" << QStringList{"a"} << "100% of %3, %";
    }

    void fillText() {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QString, filled);
        // The views point into these strings, so owned must be complete before views is built; a
        // later push_back could move the strings.
        std::vector<std::string> owned;
        for (const QString& v : values) owned.push_back(v.toStdString());
        std::vector<std::string_view> views(owned.begin(), owned.end());
        const std::string result = [&] {
            // The values go in as a braced list, whose length is fixed in the source, so a row
            // with three values needs a case of its own.
            switch (views.size()) {
            case 1: return kinetra::FillText(text.toStdString(), {views[0]});
            case 2: return kinetra::FillText(text.toStdString(), {views[0], views[1]});
            default: return kinetra::FillText(text.toStdString(), {});
            }
        }();
        QCOMPARE(QString::fromStdString(result), filled);
    }
};

QTEST_APPLESS_MAIN(TextMarkTest)
#include "text_mark_test.moc"
