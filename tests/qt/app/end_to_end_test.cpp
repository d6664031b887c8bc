// Lesson steps acted out as a pupil would: clicks and keys on the real widgets, then the
// read-outs, slider positions, the list and the label colours read back from the widgets; and
// a read-out that awaits Calculate.
#include <QtTest>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "pupil_actions.h"
#include "view_test.h"

namespace {

// These are the widgets' object names. Their order is that of the positions in each row of
// lessonSteps_data(), so a change here means changing the rows as well.
const char* const kSliders[] = {"tbVolume", "tbPressure", "tbTemperature", "tbGas1", "tbGas2"};
// Labels found red are collected in this order, and a row's redLabels must follow it.
const char* const kLabels[] = {"laVolume", "laPressure", "laTemperature", "laGas1", "laGas2"};
// The last two values are the partial pressures, which share out the total by gas quantity: 0.9 ×
// 101.325 = 91.193 and 0.1 × 101.325 = 10.132.
const QStringList kStandard{"22.4", "101.325", "1", "273.15", "0", "1", "0.9", "0.1", "91.193",
                            "10.132"};

}  // namespace

class EndToEndTest : public ViewTest {
    Q_OBJECT

public:
    EndToEndTest() : ViewTest(Start::Shown) {}

private slots:
    void lessonSteps_data();
    void lessonSteps();
    void pickingGasQuantity();
    void readOutAwaitingCalculation();
};

// Positions are whole slider units: 224 is 22.4 litres, 100 is 1 atmosphere, 27 is 27 °C and 90 is
// a gas quantity of 0.9. Read-outs can be finer than the slider beside them.
void EndToEndTest::lessonSteps_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("positions");  // in the order of kSliders
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("resultEnabled");
    QTest::addColumn<QStringList>("readOuts");  // in the order of kReadOuts
    QTest::addColumn<QStringList>("redLabels");

    // Page up takes the volume from 224 to 274. The pressure follows as 8.314 × 273.15 / 27.4 =
    // 82.882, and its slider rounds to 82. That position gives the volume back as 22.4 / 0.82,
    // about 27.3, so the volume slider ends at 273.
    QTest::newRow("Boyle's law, tbVolume page up: the chain ends at 273 and 82")
        << QStringList{"click rbBoyle", "track tbVolume +"} << QList<int>{273, 82, 0, 90, 10}
        << "Pressure" << false
        << QStringList{"27.3", "82.882", "0.82", "273.15", "0", "1", "0.9", "0.1", "74.594",
                       "8.288"}
        << QStringList{};
    // At 1.1 atmospheres the temperature is 111.4575 × 22.4 / 8.314 = 300.294, or 27.14 °C. Its
    // slider can only stand at 27, and from there the pressure is worked out again: 8.314 × 300.15
    // / 22.4 = 111.404.
    QTest::newRow("Amontons's law, tbPressure page up: tbTemperature to 27")
        << QStringList{"click rbAmontons", "track tbPressure +"}
        << QList<int>{224, 110, 27, 90, 10} << "Temperature" << false
        << QStringList{"22.4", "111.404", "1.1", "300.294", "27.14", "1", "0.9", "0.1",
                       "100.264", "11.14"}
        << QStringList{};
    // The larger volume needs a gas quantity of 1.22. The increase of 0.22 is split evenly between
    // the gases, so the sliders go from 90 and 10 to 101 and 21.
    QTest::newRow("Avogadro's law, tbVolume page up: both gas sliders follow")
        << QStringList{"click rbAvogadro", "track tbVolume +"}
        << QList<int>{274, 100, 0, 101, 21} << "Gas quantity" << false
        << QStringList{"27.4", "101.325", "1", "273.15", "0", "1.22", "1.01", "0.21", "83.884",
                       "17.441"}
        << QStringList{};
    // 285.8 L would not fit the box; the volume slider's end would mix two states.
    QTest::newRow("Boyle's law at 702 °C, tbPressure to its minimum: refused")
        << QStringList{"pick Volume", "key tbTemperature End", "click rbBoyle",
                       "key tbPressure Home"}
        << QList<int>{224, 100, 702, 90, 10} << "" << true
        << QStringList{"22.4", "101.325", "1", "975.15", "702", "1", "0.9", "0.1", "91.193",
                       "10.132"}
        << QStringList{};
    // Each page step is 10 units, so ten steps reach 100 °C and five reach 1.5 atmospheres.
    // Calculate then gives 8.314 × 373.15 / 151.988 = 20.4 litres.
    QTest::newRow("ideal gas law, Calculate the volume at 100 °C and 1.5 atm")
        << QStringList{"pick Volume", "track tbTemperature + 10", "track tbPressure + 5",
                       "press btCalc"}
        << QList<int>{204, 150, 100, 90, 10} << "Volume" << true
        << QStringList{"20.4", "151.988", "1.5", "373.15", "100", "1", "0.9", "0.1", "136.789",
                       "15.199"}
        << QStringList{};
    QTest::newRow("ideal gas law, File › Reset after two moves: exactly standard")
        << QStringList{"pick Volume", "track tbTemperature + 10", "track tbPressure + 5",
                       "menu mFile mFileReset"}
        << QList<int>{224, 100, 0, 90, 10} << "Volume" << true << kStandard << QStringList{};
    // The pressure is not the exact standard 101.325 here, because the law computes it from the
    // reset volume: 8.314 × 273.15 / 22.4 = 101.383.
    QTest::newRow("Boyle's law, File › Reset after a page up: recomputed by the law")
        << QStringList{"click rbBoyle", "track tbVolume +", "menu mFile mFileReset"}
        << QList<int>{224, 100, 0, 90, 10} << "Pressure" << false
        << QStringList{"22.4", "101.383", "1", "273.15", "0", "1", "0.9", "0.1", "91.245",
                       "10.138"}
        << QStringList{};
}

void EndToEndTest::lessonSteps() {
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, positions);
    QFETCH(QString, result);
    QFETCH(bool, resultEnabled);
    QFETCH(QStringList, readOuts);
    QFETCH(QStringList, redLabels);

    for (const QString& step : steps) {
        pupil::Act(*f, step);
        // A check that fails inside Act() leaves only that function, so the loop has to stop by
        // itself before later steps act on a wrong state.
        if (QTest::currentTestFailed()) return;
    }

    QList<int> shownPositions;
    for (const char* name : kSliders) shownPositions << f->widget<QSlider>(name)->value();
    QCOMPARE(shownPositions, positions);

    auto* list = f->widget<QComboBox>("cbResult");
    QCOMPARE(list->currentText(), result);
    QCOMPARE(list->isEnabled(), resultEnabled);

    QCOMPARE(f->readOutTexts(), readOuts);

    // Red darkened to 4.5:1 on Fusion's window, #efefef (4.55:1 by the WCAG formula).
    const QColor red(0xdb, 0, 0);
    const QColor normal = f->view->MainWindow().Client()->palette().color(QPalette::WindowText);
    // Were the normal colour this same red, each normal label would be counted as red below.
    QVERIFY(normal != red);
    QStringList shownRed;
    for (const char* name : kLabels) {
        const QColor colour = f->widget<QLabel>(name)->palette().color(QPalette::WindowText);
        if (colour == red) {
            shownRed << name;
        } else {
            // A label may have one of two colours; a third one fails here.
            QCOMPARE(colour, normal);
        }
    }
    QCOMPARE(shownRed, redLabels);
}

// The drop-down shows the four names in 20-pixel rows; picking "Gas quantity" frees every
// slider but the two gas sliders and enables Calculate.
void EndToEndTest::pickingGasQuantity() {
    auto* list = f->widget<QComboBox>("cbResult");
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    // The row heights are read from the list as laid out on screen, so its popup window must be
    // showing first.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    QCOMPARE(view->model()->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(view->visualRect(view->model()->index(row, 0)).height(), 20);
    }
    // The popup is closed again so that PickItem() starts from a closed list.
    list->hidePopup();

    QVERIFY(pupil::PickItem(list, "Gas quantity"));
    QCOMPARE(list->currentText(), QStringLiteral("Gas quantity"));
    QVERIFY(list->isEnabled());
    QStringList enabled;
    for (const char* name : kSliders) {
        if (f->widget(name)->isEnabled()) enabled << name;
    }
    QCOMPARE(enabled, (QStringList{"tbVolume", "tbPressure", "tbTemperature"}));
    QVERIFY(f->widget("btCalc")->isEnabled());
}

// Under the ideal gas law the volume's read-out keeps its text after a temperature step but
// is greyed, in italics and explained, for the eye and for screen readers, until Calculate.
void EndToEndTest::readOutAwaitingCalculation() {
    auto* volume = f->widget<QLineEdit>("edVolume");
    auto* pressure = f->widget<QLineEdit>("edPressure");
    // The pressure is an input in this test, so its read-out stays up to date and serves as the
    // normal look to compare with.
    const QColor normal = pressure->palette().color(QPalette::Text);
    auto description = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    };

    for (const char* step : {"pick Volume", "track tbTemperature +"}) pupil::Act(*f, step);
    QCOMPARE(volume->text(), QStringLiteral("22.4"));
    QVERIFY(volume->font().italic());
    QVERIFY(volume->palette().color(QPalette::Text) != normal);  // greyed, how far: contrast_test
    QCOMPARE(volume->toolTip(), QStringLiteral("Out of date: press Calculate"));
    QCOMPARE(description(volume), volume->toolTip());
    // Only the quantity to be calculated is marked; the pressure must keep its usual look.
    QVERIFY(!pressure->font().italic());
    QCOMPARE(pressure->palette().color(QPalette::Text), normal);
    QCOMPARE(pressure->toolTip(), QString());

    pupil::Act(*f, "press btCalc");
    // One page step makes 10 °C, so the volume is 8.314 × 283.15 / 101.325 = 23.2.
    QCOMPARE(volume->text(), QStringLiteral("23.2"));
    QVERIFY(!volume->font().italic());
    QCOMPARE(volume->palette().color(QPalette::Text), normal);
    QCOMPARE(volume->toolTip(), QString());
    QCOMPARE(description(volume), QString());
}

QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
