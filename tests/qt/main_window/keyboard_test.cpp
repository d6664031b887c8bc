// A pupil without a mouse: every law mode from the first state to its result with Tab and
// keys alone, the menus' access keys and shortcut keys, Escape and Return.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "about_notice.h"
#include "designed_layout.h"
#include "help_window.h"
#include "menu_keys.h"
#include "view_test.h"

namespace {

// Where keys go: the open drop-down of a list, or else the focused widget.
QWidget* KeyTarget() {
    // An open popup is asked first so that keys sent after "Alt+Down" land in the drop-down list.
    // A popup without a focused child takes the keys itself.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup->focusWidget() ? popup->focusWidget() : popup;
    }
    return QApplication::focusWidget();
}

}  // namespace

// Each test drives the real window with synthetic key presses and then checks two sides: what the
// widgets show, and the state of the forms behind them. run() plays a small script of steps, and
// KeyTarget() decides anew for each press where it goes, because a press can move the focus, open
// a list or switch windows.
class KeyboardTest : public ViewTest {
    Q_OBJECT

public:
    KeyboardTest() : ViewTest(Start::Shown) {}

private slots:
    void everyLawFromTheFirstState_data();
    void everyLawFromTheFirstState();
    void listReachedOnlyWhileEnabled();
    void accessKeys_data();
    void accessKeys();
    void menuBarKeys();
    void shortcutKeys();
    void escapeCloses();
    void returnAndEnterPress_data();
    void returnAndEnterPress();

private:
    // Keys go to the active window.
    void prepare() override {
        // Without an active window QApplication::focusWidget() is null and KeyTarget() would have
        // nothing to return, so activation is requested and waited for.
        QApplication::setActiveWindow(f->mainWindow());
        QVERIFY(QTest::qWaitForWindowActive(f->mainWindow()));
    }
    // "tab <name>" presses Tab until the named widget has the focus; "key <key> [times]"
    // presses a key (QKeySequence's name for it) where keys go.
    void run(const QStringList& steps) {
        // Steps run in order from wherever the focus is. "key PgUp 5" splits into three words and
        // presses five times; "key P" has no third word, so the count falls back to 1. A failed
        // check in here leaves only run(), so a caller that must not go on has to ask
        // QTest::currentTestFailed().
        for (const QString& step : steps) {
            const QStringList w = step.split(QLatin1Char(' '));
            if (w[0] == "tab") {
                int presses = 0;
                // A widget that already has the focus gets no Tab at all. The limit of 39 presses
                // turns an unreachable or misspelt name into a failure instead of an endless loop.
                while (!QApplication::focusWidget() ||
                       QApplication::focusWidget()->objectName() != w[1]) {
                    QVERIFY2(++presses < 40, qPrintable("Tab never reaches " + w[1]));
                    QTest::keyClick(KeyTarget(), Qt::Key_Tab);
                }
            } else {
                // The name may carry modifiers: "Alt+Down" yields the Down key with Alt, and both
                // parts are passed on to the click.
                const QKeyCombination key = QKeySequence(w[1])[0];
                for (int i = 0; i < w.value(2, "1").toInt(); ++i) {
                    QTest::keyClick(KeyTarget(), key.key(), key.keyboardModifiers());
                }
            }
        }
    }
};

void KeyboardTest::everyLawFromTheFirstState_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("readOuts");  // in the order of kReadOuts

    // The law buttons are one Tab stop, entered at the checked rbIdeal. Left then walks back
    // through them: one press reaches Avogadro's law, two Charles's, three Amontons's and four
    // Boyle's.
    QTest::newRow("Boyle's law, tbVolume a page up")
        << QStringList{"tab rbIdeal", "key Left 4", "tab tbVolume", "key PgUp"} << "Pressure"
        << QStringList{"27.3", "82.882", "0.82", "273.15", "0", "1", "0.9", "0.1", "74.594",
                       "8.288"};
    QTest::newRow("Amontons's law, tbPressure a page up")
        << QStringList{"tab rbIdeal", "key Left 3", "tab tbPressure", "key PgUp"}
        << "Temperature"
        << QStringList{"22.4", "111.404", "1.1", "300.294", "27.14", "1", "0.9", "0.1",
                       "100.264", "11.14"};
    // A page up adds 5 L to 22.4 L. At constant pressure the temperature follows as 101.325 × 27.4
    // / (1 × 8.314) = 333.931 K, which is 60.78 °C.
    QTest::newRow("Charles's law, tbVolume a page up")
        << QStringList{"tab rbIdeal", "key Left 2", "tab tbVolume", "key PgUp"} << "Temperature"
        << QStringList{"27.4", "101.325", "1", "333.931", "60.78", "1", "0.9", "0.1", "91.193",
                       "10.132"};
    // The amount grows by 27.4 / 22.4 to 1.22 mol, and both gases gain the same 0.11 mol: 0.9
    // becomes 1.01 and 0.1 becomes 0.21. The partial pressures match the rounded amounts, as in
    // 101.325 × 1.01 / 1.22 = 83.884.
    QTest::newRow("Avogadro's law, tbVolume a page up")
        << QStringList{"tab rbIdeal", "key Left 1", "tab tbVolume", "key PgUp"}
        << "Gas quantity"
        << QStringList{"27.4", "101.325", "1", "273.15", "0", "1.22", "1.01", "0.21", "83.884",
                       "17.441"};
    // Ten pages of 10 degrees give 373.15 K and five pages of 0.1 atm give 151.988 kPa, so the
    // volume is 8.314 × 373.15 / 151.988 = 20.4 L.
    QTest::newRow("ideal gas law, Volume by the arrow key, at 100 °C and 1.5 atm")
        << QStringList{"tab cbResult", "key Down",     "tab tbTemperature", "key PgUp 10",
                       "tab tbPressure", "key PgUp 5", "tab btCalc",        "key Return"}
        << "Volume"
        << QStringList{"20.4", "151.988", "1.5", "373.15", "100", "1", "0.9", "0.1", "136.789",
                       "15.199"};
    // The first Return goes to the open list and takes the entry there; only the second one, after
    // Tab has moved on, presses btCalc.
    QTest::newRow("ideal gas law, Temperature from the opened list, at once")
        << QStringList{"tab cbResult", "key Alt+Down", "key Down 2", "key Return", "tab btCalc",
                       "key Return"}
        << "Temperature"
        << QStringList{"22.4", "101.325", "1", "272.995", "-0.15", "1", "0.9", "0.1", "91.193",
                       "10.132"};
    // Calculating without moving a slider still changes the pressure, from 101.325 to 8.314 ×
    // 273.15 / 22.4 = 101.383. That small difference proves the button did its work.
    QTest::newRow("ideal gas law, Pressure by its initial, at once")
        << QStringList{"tab cbResult", "key P", "tab btCalc", "key Enter"} << "Pressure"
        << QStringList{"22.4", "101.383", "1", "273.15", "0", "1", "0.9", "0.1", "91.245",
                       "10.138"};
}

void KeyboardTest::everyLawFromTheFirstState() {
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    QFETCH(QStringList, readOuts);
    run(steps);
    // A failure inside run() does not end this function, and comparing read-outs after a broken
    // script would only add misleading messages.
    if (QTest::currentTestFailed()) return;
    QCOMPARE(f->widget<QComboBox>("cbResult")->currentText(), result);
    QCOMPARE(f->readOutTexts(), readOuts);
}

// Under a proportional law the slider handlers disable the list, and Tab passes it by.
void KeyboardTest::listReachedOnlyWhileEnabled() {
    // Reaching cbResult in the third step shows that the list is still a Tab stop after the law is
    // chosen; the page up on the slider is what takes it out.
    run({"tab rbIdeal", "key Left 4", "tab cbResult", "tab tbVolume", "key PgUp"});
    QVERIFY(!f->widget("cbResult")->isEnabled());
    // Round from the volume slider: the laws are one stop, at the checked one.
    const QStringList expected{"tbPressure",    "memoDescription", "edVolume",    "edPressure",
                               "edPressureATM", "edTemperature",   "edTemperatureC", "edGas",
                               "edGas1",        "edPressure1",     "edGas2",      "edPressure2",
                               "rbBoyle",       "memoLaw",         "tbVolume"};
    QStringList visited;
    // The last expected name is the slider the round began at, so a match shows a closed circle
    // with no extra stop.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(KeyTarget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void KeyboardTest::accessKeys_data() {
    QTest::addColumn<QStringList>("captions");  // siblings, in their order
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<bool>("lastAdded");  // the last caption joins a menu marked before
    QTest::newRow("first letters") << QStringList{"File", "View", "Help"}
                                   << QStringList{"&File", "&View", "&Help"} << false;
    // "Help" takes h, so "hide" moves on to i. "Hh" has only the taken h left and stays without a
    // mark.
    QTest::newRow("a taken letter moves on, whatever its case")
        << QStringList{"Help", "hide", "Hh"} << QStringList{"&Help", "h&ide", "Hh"} << false;
    QTest::newRow("a caption's own mark is kept and taken")
        << QStringList{"E&xit", "Extra"} << QStringList{"E&xit", "&Extra"} << false;
    QTest::newRow("a doubled ampersand is no mark")
        << QStringList{"&&Co", "Copy"} << QStringList{"&&&Co", "C&opy"} << false;
    QTest::newRow("no letter or digit") << QStringList{"..."} << QStringList{"..."} << false;
    QTest::newRow("a translated caption") << QStringList{QString::fromUtf8("Ärger"), "Datei"}
                                          << QStringList{QString::fromUtf8("&Ärger"), "&Datei"} << false;
    // R belongs to "Reset" and E to "Exit", so the added "&Record" loses its own mark and gets the
    // first free letter, c.
    QTest::newRow("an added item's own mark, already taken")
        << QStringList{"Reset", "Exit", "&Record"} << QStringList{"&Reset", "&Exit", "Re&cord"}
        << true;
    QTest::newRow("an added item's own mark, still free")
        << QStringList{"Reset", "Beenden", "&Erfassen"}
        << QStringList{"&Reset", "&Beenden", "&Erfassen"} << true;
    // The doubled ampersand stands for a literal one and must survive when the mark after it moves
    // from the taken C to o.
    QTest::newRow("an added item keeps a doubled ampersand")
        << QStringList{"Copy", "&&&Copy"} << QStringList{"&Copy", "&&C&opy"} << true;
}

void KeyboardTest::accessKeys() {
    QFETCH(QStringList, captions);
    QFETCH(QStringList, marked);
    QFETCH(bool, lastAdded);
    // One object serves the whole row because it remembers the letters already taken; the captions
    // must therefore be passed in their order.
    kinetra::AccessKeys keys;
    QStringList shown;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const bool added = lastAdded && i == captions.size() - 1;
        shown << (added ? keys.MarkFree(captions[i]) : keys.Mark(captions[i]));
    }
    QCOMPARE(shown, marked);
}

// Alt and the marked letter open a menu; the marked letter of an item then chooses it.
void KeyboardTest::menuBarKeys() {
    auto* bar = static_cast<QMainWindow*>(f->mainWindow())->menuBar();
    QStringList captions;
    // Menus and their items are flattened into one list, items indented by two spaces, so a single
    // comparison covers captions, order and which menu an item belongs to.
    for (QAction* menu : bar->actions()) {
        captions << menu->text();
        for (QAction* item : menu->menu()->actions()) captions << "  " + item->text();
    }
    QStringList expected;
    for (const designed::Menu& menu : designed::kMenus) {
        expected << QString::fromUtf8(menu.caption);
        for (const designed::MenuItem& item : designed::kMenuItems) {
            if (QLatin1String(item.menu) != menu.name) continue;
            expected << "  " + QString::fromUtf8(item.caption);
        }
    }
    QCOMPARE(captions, expected);

    auto* help = bar->findChild<QMenu*>("mHelp");
    QTest::keyClick(KeyTarget(), Qt::Key_H, Qt::AltModifier);
    // The letter A is meant for the opened menu, so the test waits until that menu is on screen
    // before sending it.
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTest::keyClick(help, Qt::Key_A);
    QVERIFY(f->gases().popAbout.Visible);
    // The form's flag is checked at once, but the notice's window is given time to appear.
    QTRY_VERIFY(f->view->Notice().isVisible());
}

void KeyboardTest::shortcutKeys() {
    QWidget& help = f->view->HelpWindow();
    QTest::keyClick(KeyTarget(), Qt::Key_F1);
    QVERIFY(f->help().Visible);
    // KeyTarget() follows the active window; without this wait the second F1 could still go to the
    // main window and would not test the help window's own shortcut.
    QVERIFY(QTest::qWaitForWindowActive(&help));
    // From the help window itself, F1 puts it away again.
    QTest::keyClick(KeyTarget(), Qt::Key_F1);
    QVERIFY(!f->help().Visible);
    QVERIFY(help.isHidden());

    // Checked before Ctrl+Q so that the end of the program can be put down to that key and not to
    // closing the help window.
    QVERIFY(!f->app.Terminated());
    QApplication::setActiveWindow(f->mainWindow());
    QTest::keyClick(f->mainWindow(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(f->app.Terminated());
}

void KeyboardTest::escapeCloses() {
    QWidget& help = f->view->HelpWindow();
    QTest::keyClick(KeyTarget(), Qt::Key_F1);
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QTest::keyClick(KeyTarget(), Qt::Key_Escape);
    QVERIFY(!f->help().Visible);
    QVERIFY(help.isHidden());

    QWidget& notice = f->view->Notice();
    // The action is triggered directly since only the closing matters here; menuBarKeys() covers
    // opening the notice by keys.
    f->mainWindow()->findChild<QAction*>("mHelpAbout")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(&notice));
    QTest::keyClick(KeyTarget(), Qt::Key_Escape);
    QVERIFY(!f->gases().popAbout.Visible);
    QVERIFY(notice.isHidden());
}

void KeyboardTest::returnAndEnterPress_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// Both keys press Calculate and the help window's Close button when they have the focus.
void KeyboardTest::returnAndEnterPress() {
    QFETCH(int, key);
    // Picking "Pressure" first gives btCalc a quantity to work out, and the result 101.383 differs
    // from the 101.325 shown at the start, so a key that did nothing would fail.
    run({"tab cbResult", "key P", "tab btCalc"});
    QTest::keyClick(KeyTarget(), Qt::Key(key));
    QCOMPARE(f->widget<QLineEdit>("edPressure")->text(), QStringLiteral("101.383"));

    QWidget& help = f->view->HelpWindow();
    QTest::keyClick(KeyTarget(), Qt::Key_F1);
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QWidget* close = help.findChild<QWidget*>("btClose");
    close->setFocus(Qt::TabFocusReason);
    // The focus change may take effect late, so it is awaited before the key is sent to the
    // button.
    QTRY_COMPARE(QApplication::focusWidget(), close);
    QTest::keyClick(close, Qt::Key(key));
    QVERIFY(!f->help().Visible);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
