// The large read-outs' window through its widgets: its values and marks after the main
// window's actions, digits that grow with the window and the zoom and always show whole, text
// readable on a light and a dark desktop, and the keys that close and toggle it.
#include <QtTest>

#include <QAccessible>
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "dark_palette.h"
#include "large_readouts.h"
#include "large_readouts_window.h"
#include "large_value.h"
#include "pupil_actions.h"
#include "readable_colours.h"
#include "text_fits.h"
#include "window_fits.h"
#include "view_test.h"
#include "view_zoom.h"

using namespace kinetra;

namespace {

// The main window's read-outs and the slider labels that turn red, for the four rows in order.
constexpr const char* kMainReadOuts[] = {"edVolume", "edPressure", "edTemperature", "edGas"};
constexpr const char* kRowNames[] = {"Volume", "Pressure", "Temperature", "Total gas"};

// The names of the rows whose value shows a mark, joined by commas.
QString Marked(const LargeReadoutsView& w, bool (*marked)(const LargeReadoutsView&, std::size_t)) {
    QStringList rows;
    for (std::size_t i = 0; i < kLargeReadouts.size(); ++i) {
        if (marked(w, i)) rows << QLatin1String(kRowNames[i]);
    }
    return rows.join(QStringLiteral(", "));
}

bool Awaiting(const LargeReadoutsView& w, std::size_t row) { return w.Value(row)->font().italic(); }
bool Boxed(const LargeReadoutsView& w, std::size_t row) {
    return w.Box(row)->frameShape() == QFrame::Box;
}

}  // namespace

class LargeReadoutsWindowTest : public ViewTest {
    Q_OBJECT

public:
    LargeReadoutsWindowTest() : ViewTest(Start::Shown) {}

private slots:
    void followsTheMainWindow_data();
    void followsTheMainWindow();
    void digitsGrowAndShowWhole_data();
    void digitsGrowAndShowWhole();
    void followsTheZoom();
    void readableOnEveryDesktop_data();
    void readableOnEveryDesktop();
    void keysCloseAndToggle_data();
    void keysCloseAndToggle();

private:
    LargeReadoutsView& window() const { return f->view->ViewOf<LargeReadoutsView>(); }
    TfLargeReadouts& form() const { return f->view->FormOf<TfLargeReadouts>(); }
    void open() {
        f->mainWindow()->findChild<QAction*>("mViewLargeReadouts")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }
    void act(const QString& steps) {
        for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
            pupil::Act(*f, step.trimmed());
            if (QTest::currentTestFailed()) return;
        }
    }
    // Every value, name and unit shows whole, inside the window, none over another; a value
    // also as it paints its characters.
    void checkWhole() {
        LargeReadoutsView& w = window();
        const QStringList faults = CutOrOverlapping({&w}, 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        for (std::size_t i = 0; i < kLargeReadouts.size(); ++i) {
            QVERIFY2(w.Value(i)->TextWidth() <= TextArea(*w.Value(i)).width(),
                     qPrintable(w.Value(i)->text()));
        }
    }
};

void LargeReadoutsWindowTest::followsTheMainWindow_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("awaiting");
    QTest::addColumn<QString>("outOfRange");
    QTest::newRow("standard state") << "" << "" << "";
    QTest::newRow("Boyle's law, volume up a page")
        << "click rbBoyle; track tbVolume +" << "" << "";
    QTest::newRow("ideal gas law, pressure moved: the volume awaits Calculate")
        << "pick Volume; key tbPressure Home" << "Volume" << "";
    // 0.28 atm at 702 °C: 285.8 L, far beyond the volume slider's 80 L.
    QTest::newRow("a calculated volume beyond its slider")
        << "pick Volume; key tbTemperature End; key tbPressure Home; press btCalc" << ""
        << "Volume";
    QTest::newRow("beyond its slider and awaiting the next Calculate")
        << "pick Volume; key tbTemperature End; key tbPressure Home; press btCalc; "
           "key tbPressure Right"
        << "Volume" << "Volume";
    QTest::newRow("Reset takes the marks away")
        << "pick Volume; key tbTemperature End; key tbPressure Home; press btCalc; "
           "menu mFile mFileReset"
        << "" << "";
    // 80 L at 2.24 atm and −197 °C would hold 28.68 mol, more than the gas sliders: Calculate
    // is refused, and the amount still awaits it.
    QTest::newRow("a refused Calculate")
        << "pick Gas quantity; key tbVolume End; key tbTemperature Home; key tbPressure End; "
           "press btCalc"
        << "Total gas" << "";
}

// After each row's actions the window shows the main read-outs' texts and marks them as the
// main window does: awaiting in italics, beyond a slider boxed (the slider's label framed).
void LargeReadoutsWindowTest::followsTheMainWindow() {
    QFETCH(QString, steps);
    QFETCH(QString, awaiting);
    QFETCH(QString, outOfRange);
    open();
    act(steps);
    LargeReadoutsView& w = window();
    for (std::size_t i = 0; i < kLargeReadouts.size(); ++i) {
        const auto* main = f->widget<QLineEdit>(kMainReadOuts[i]);
        QCOMPARE(w.Value(i)->text(), main->text());
        QCOMPARE(w.Value(i)->accessibleName(), main->accessibleName());
        QCOMPARE(Awaiting(w, i), main->font().italic());
        // The words of a mark go to screen readers; without a mark there are none.
        QCOMPARE(w.Value(i)->accessibleDescription().isEmpty(), !Awaiting(w, i) && !Boxed(w, i));
        // Read whole as the main read-out: one run of attributes, and the items at the end of
        // the text, where Tab leaves the caret, answered.
        QAccessibleTextInterface* t =
            QAccessible::queryAccessibleInterface(w.Value(i))->textInterface();
        const int n = int(main->text().size());
        int start = -1, end = -1;
        t->attributes(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(0, n));
        QCOMPARE(t->textAtOffset(n, QAccessible::LineBoundary, &start, &end), main->text());
        QVERIFY(!t->textAtOffset(n, QAccessible::WordBoundary, &start, &end).isEmpty());
    }
    QCOMPARE(Marked(w, Awaiting), awaiting);
    QCOMPARE(Marked(w, Boxed), outOfRange);
    for (const char* label : {"laVolume", "laPressure", "laTemperature", "laGas1", "laGas2"}) {
        const bool red = f->widget<QLabel>(label)->frameShape() == QFrame::Box;
        const bool gas = QByteArray(label).startsWith("laGas");
        QVERIFY2(!red || outOfRange.contains(gas ? "Total gas" : QString(label).mid(2)), label);
    }
}

void LargeReadoutsWindowTest::digitsGrowAndShowWhole_data() {
    QTest::addColumn<QString>("steps");
    QTest::newRow("standard state") << "";
    // 3.57 mol at 702 °C and 0.28 atm: 1020.2 L, wider than the row is sized for.
    QTest::newRow("a volume of more than 1000 L")
        << "pick Volume; key tbGas1 End; key tbGas2 End; key tbTemperature End; "
           "key tbPressure Home; press btCalc";
}

// From the least size the window may take to a projector's screen, wide, high or both, the
// digits grow with the room and every text shows whole.
void LargeReadoutsWindowTest::digitsGrowAndShowWhole() {
    QFETCH(QString, steps);
    open();
    act(steps);
    LargeReadoutsView& w = window();
    const QSize least = w.minimumSize();
    QVERIFY(!least.isEmpty());
    int before = 0;
    for (const QSize size : {least, QSize(480, 360), QSize(640, 440), QSize(640, 1000),
                             QSize(1000, 1000), QSize(1900, 1000)}) {
        w.resize(size);
        QCOMPARE(w.size(), size.expandedTo(least));
        checkWhole();
        QVERIFY2(w.DigitPixels() > before || size == least,
                 qPrintable(QStringLiteral("%1 px at %2 × %3")
                                .arg(w.DigitPixels())
                                .arg(size.width())
                                .arg(size.height())));
        before = w.DigitPixels();
    }
    // Far larger than the window's own font on a projector-sized window.
    QVERIFY(w.DigitPixels() >= 10 * QFontInfo(QApplication::font()).pixelSize());
    // A window made smaller than the least size is held at it.
    w.resize(least / 2);
    QCOMPARE(w.size(), least);
    checkWhole();
}

// The window keeps its size in designed pixels through the zoom, and its digits grow with it.
void LargeReadoutsWindowTest::followsTheZoom() {
    open();
    LargeReadoutsView& w = window();
    w.resize(500, 360);
    const int actual = w.DigitPixels();
    f->view->WindowZoom().Set(Zoom(150));
    QCOMPARE(w.size(), QSize(750, 540));
    QVERIFY2(w.DigitPixels() >= actual * 14 / 10, qPrintable(QString::number(w.DigitPixels())));
    checkWhole();
    f->view->WindowZoom().Set(Zoom(100));
    QCOMPARE(w.size(), QSize(500, 360));
    QCOMPARE(w.DigitPixels(), actual);
}

void LargeReadoutsWindowTest::readableOnEveryDesktop_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

// Every text at 4.5:1 against what it stands on, with the volume awaiting and then beyond its
// slider, the other values plain; the box round that value at 3:1 against the window.
void LargeReadoutsWindowTest::readableOnEveryDesktop() {
    QFETCH(bool, dark);
    const QPalette light = QApplication::palette();
    if (dark) QApplication::setPalette(DarkPalette());
    open();
    LargeReadoutsView& w = window();
    const QColor background = QApplication::palette().color(QPalette::Window);
    std::vector<QColor> volume;  // its colour plain, awaiting, beyond its slider
    for (const char* steps : {"", "pick Volume; key tbPressure Home",
                              "key tbTemperature End; press btCalc"}) {
        act(QString::fromLatin1(steps));
        volume.push_back(w.Value(0)->palette().color(QPalette::Text));
        struct Pair {
            QString what;
            QColor colour, background;
            double least;
        };
        std::vector<Pair> pairs;
        for (std::size_t i = 0; i < kLargeReadouts.size(); ++i) {
            const QString row = QLatin1String(kRowNames[i]);
            const QPalette value = w.Value(i)->palette();
            pairs.push_back({row + " value", value.color(QPalette::Text),
                             value.color(QPalette::Base), 4.5});
            pairs.push_back({row + " name", w.Name(i)->palette().color(QPalette::WindowText),
                             background, 4.5});
            pairs.push_back({row + " unit", w.Unit(i)->palette().color(QPalette::WindowText),
                             background, 4.5});
        }
        pairs.push_back({"box", w.Box(0)->palette().color(QPalette::WindowText), background, 3.0});
        for (const Pair& p : pairs) {
            const double ratio = ContrastRatio(Over(p.colour, p.background), p.background);
            qInfo("%s, after \"%s\", %s: %s on %s, %.2f:1", QTest::currentDataTag(), steps,
                  qPrintable(p.what), qPrintable(p.colour.name()),
                  qPrintable(p.background.name()), ratio);
            QVERIFY2(ratio >= p.least, qPrintable(p.what));
        }
    }
    QVERIFY(Awaiting(w, 0) == false && Boxed(w, 0));
    // The box's red is its line's alone: the units keep the window's text colour.
    for (std::size_t i = 0; i < kLargeReadouts.size(); ++i) {
        QCOMPARE(w.Unit(i)->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
    }
    // Each mark its own colour, so that the class sees which it is.
    QVERIFY(volume[0] != volume[1] && volume[1] != volume[2] && volume[0] != volume[2]);
    QApplication::setPalette(light);
}

void LargeReadoutsWindowTest::keysCloseAndToggle_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("the desktop's Close key") << int(Qt::Key_W) << int(Qt::ControlModifier);
    QTest::newRow("its menu key, Ctrl+L") << int(Qt::Key_L) << int(Qt::ControlModifier);
}

// Its key opens it from the main window; in front, the key, Escape and Ctrl+W close it.
void LargeReadoutsWindowTest::keysCloseAndToggle() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QApplication::setActiveWindow(f->mainWindow());
    QVERIFY(QTest::qWaitForWindowActive(f->mainWindow()));
    QTest::keyClick(f->mainWindow(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(form().Visible);
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window(),
                    Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!form().Visible);
    QTRY_VERIFY(window().isHidden());
    QVERIFY(f->gases().Visible);
}

QTEST_MAIN(LargeReadoutsWindowTest)
#include "large_readouts_window_test.moc"
