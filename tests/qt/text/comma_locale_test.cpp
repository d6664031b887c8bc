// Under a comma locale (set in this test's environment) the read-outs use a comma, taken at
// start and again when the system announces a change; shown texts keep theirs until rewritten.
#include <QtTest>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include "decimal_separator.h"
#include "view_test.h"

class CommaLocaleTest : public ViewTest {
    Q_OBJECT

private slots:
    void initTestCase();

    void startUpReadOuts();
    void calculatedTemperature();
    void localeChangeEvent();

private:
    QString text(const char* name) const { return f->widget<QLineEdit>(name)->text(); }
};

void CommaLocaleTest::initTestCase() {
    ViewTest::initTestCase();
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
}

void CommaLocaleTest::startUpReadOuts() {
    QCOMPARE(f->gases().DecimalSeparator, ",");
    QCOMPARE(text("edVolume"), QStringLiteral("22,4"));
    QCOMPARE(text("edPressure"), QStringLiteral("101,325"));
    QCOMPARE(text("edPressure1"), QStringLiteral("91,193"));
    QCOMPARE(text("edGas1"), QStringLiteral("0,9"));
    QCOMPARE(text("edPressureATM"), QStringLiteral("1"));
    // Screen readers hear a slider's value as the read-outs write it.
    QAccessibleInterface* gas1 = QAccessible::queryAccessibleInterface(f->widget("tbGas1"));
    QCOMPARE(gas1->text(QAccessible::Value), QStringLiteral("0,9 mol"));
}

// Right after start, the ideal gas law's temperature from the three others.
void CommaLocaleTest::calculatedTemperature() {
    QVERIFY(f->showMain());
    auto* list = f->widget<QComboBox>("cbResult");
    for (int i = 0; i < 3; ++i) QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), QStringLiteral("Temperature"));
    QTest::mouseClick(f->widget("btCalc"), Qt::LeftButton);
    QCOMPARE(text("edTemperature"), QStringLiteral("272,995"));
    QCOMPARE(text("edTemperatureC"), QStringLiteral("-0,15"));
}

void CommaLocaleTest::localeChangeEvent() {
    kinetra::TfGases& g = f->gases();
    QAction* reset = f->mainWindow()->findChild<QAction*>("mFileReset");
    // A stale separator writes the next read-outs...
    f->dispatch([&g] { g.DecimalSeparator.assign(1, '.'); });
    reset->trigger();
    QCOMPARE(text("edVolume"), QStringLiteral("22.4"));
    // ...until the system's announcement brings the regional one back; the texts shown keep
    // theirs until they are written again.
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(f->mainWindow(), &change);
    QCOMPARE(g.DecimalSeparator, ",");
    QCOMPARE(text("edVolume"), QStringLiteral("22.4"));
    reset->trigger();
    QCOMPARE(text("edVolume"), QStringLiteral("22,4"));
}

QTEST_MAIN(CommaLocaleTest)
#include "comma_locale_test.moc"
