// What screen readers and keyboard users get: every widget's accessible name, also the list's
// once picked, the read-outs' texts whole, the canvas's description as it changes, the law
// buttons as one radio group, the sliders' values in units, the Tab order through the enabled
// controls and the slider keys.
#include <QtTest>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QToolTip>

#include "about_notice.h"
#include "announcer.h"
#include "canvas.h"
#include "designed_layout.h"
#include "help_window.h"
#include "pupil_actions.h"
#include "view_test.h"

namespace {

QString AccessibleText(QObject* object, QAccessible::Text kind) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(kind) : QString();
}

}  // namespace

class AccessibilityTest : public ViewTest {
    Q_OBJECT

private slots:
    void everyWidgetIsNamed_data();
    void everyWidgetIsNamed();
    void names_data();
    void names();
    void pickedListKeepsItsName();
    void readoutTextReadsWhole_data();
    void readoutTextReadsWhole();
    void aboutTextIsItsDescription();
    void canvasDescription_data();
    void canvasDescription();
    void redLabelIsSpokenOnItsSlider();
    void hintShowsOnKeyboardFocus();
    void actionsAreAnnounced_data();
    void actionsAreAnnounced();
    void recordIsAnnounced();
    void lawButtonsAreOneRadioGroup_data();
    void lawButtonsAreOneRadioGroup();
    void screenReaderChoosesALaw();
    void sliderValuesHaveUnits_data();
    void sliderValuesHaveUnits();
    void sliderValueInUnits();
    void tabOrder_data();
    void tabOrder();
    void sliderKeys_data();
    void sliderKeys();
    void keyboardOnlyBoyleExample();
    void arrowsChooseTheLaw_data();
    void arrowsChooseTheLaw();
    void disabledSliderIgnoresKeys_data();
    void disabledSliderIgnoresKeys();

private:
    // The widget with this object name in the main window, the help window or the notice.
    QWidget* anyWidget(const QString& name) const {
        for (QWidget* top : {f->mainWindow(), static_cast<QWidget*>(&f->view->HelpWindow()),
                             static_cast<QWidget*>(&f->view->Notice())}) {
            if (top->objectName() == name) return top;
            if (auto* w = top->findChild<QWidget*>(name)) return w;
        }
        return nullptr;
    }
    // Shows the main window, makes it active and gives the focus to the named widget.
    void focusOn(const char* name) {
        QVERIFY(f->showMain());
        QApplication::setActiveWindow(f->mainWindow());
        QWidget* w = f->widget(name);
        QVERIFY2(w, name);
        w->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), w);
    }
    void run(const QStringList& steps) {
        for (const QString& step : steps) {
            pupil::Act(*f, step);
            if (QTest::currentTestFailed()) return;
        }
    }
};

// A row per widget of both windows and the notice; painted controls have none and are
// described by the canvas.
void AccessibilityTest::everyWidgetIsNamed_data() {
    QTest::addColumn<QString>("object");
    ViewFixture listing;
    QStringList names{"fGases", "mMain", "mFile", "mHelp", "canvas", "fHelp", "popAbout",
                      "title", "text"};
    for (const kinetra::Form* form : {static_cast<const kinetra::Form*>(&listing.gases()),
                                      static_cast<const kinetra::Form*>(&listing.help())}) {
        for (const kinetra::Control* c : form->Controls()) {
            if (c->Kind() == kinetra::ControlKind::Shape ||
                c->Kind() == kinetra::ControlKind::Image) {
                continue;
            }
            names << QString::fromStdString(c->Name);
        }
    }
    for (const QString& name : names) QTest::newRow(qPrintable(name)) << name;
}

void AccessibilityTest::everyWidgetIsNamed() {
    QFETCH(QString, object);
    QWidget* w = anyWidget(object);
    QVERIFY2(w, "no widget of that name");
    QVERIFY(!AccessibleText(w, QAccessible::Name).trimmed().isEmpty());
    // A menu's items, separators apart, are named by their captions.
    if (auto* menu = qobject_cast<QMenu*>(w)) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
        int items = 0;
        for (const designed::MenuItem& item : designed::kMenuItems) items += object == item.menu;
        QCOMPARE(iface->childCount(), items);
        for (int i = 0; i < iface->childCount(); ++i) {
            if (iface->child(i)->role() == QAccessible::Separator) continue;
            QVERIFY(!iface->child(i)->text(QAccessible::Name).isEmpty());
        }
    }
}

void AccessibilityTest::names_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::newRow("read-out, litres") << "edVolume" << "Volume in litres";
    QTest::newRow("read-out, atmospheres") << "edPressureATM" << "Pressure in atmospheres";
    QTest::newRow("read-out, partial pressure")
        << "edPressure2" << "Partial pressure of gas 2 in kilopascals";
    // Screen readers speak a slider's value without the unit its value text carries.
    QTest::newRow("slider, litres") << "tbVolume" << "Volume in litres";
    QTest::newRow("slider, degrees") << "tbTemperature" << "Temperature in degrees Celsius";
    QTest::newRow("law button, without the caption's leading blank")
        << "rbBoyle" << QString::fromUtf8("Law: Boyle\u2019s law");
    QTest::newRow("pick list") << "cbResult" << "Value to be calculated";
    QTest::newRow("button") << "btCalc" << "Calculate";
    QTest::newRow("law memo") << "memoLaw" << "Law statement";
    QTest::newRow("instructions memo") << "memoDescription" << "Instructions";
    QTest::newRow("slider label, its caption") << "laVolume" << "Volume (L)";
    QTest::newRow("scale mark") << "Label20" << QString::fromUtf8("Thermometer scale, 1000 °C");
    QTest::newRow("help text") << "memoHelp" << "Help text";
    QTest::newRow("help window's button") << "btClose" << "Close";
    QTest::newRow("the painted area")
        << "canvas" << "Molecule box, thermometer and barometer";
}

void AccessibilityTest::names() {
    QFETCH(QString, object);
    QFETCH(QString, name);
    QCOMPARE(AccessibleText(anyWidget(object), QAccessible::Name), name);
}

// Once something is picked the list shows it, and is still named by its caption.
void AccessibilityTest::pickedListKeepsItsName() {
    QVERIFY(f->showMain());
    run({"pick Pressure"});
    QWidget* list = f->widget("cbResult");
    QCOMPARE(AccessibleText(list, QAccessible::Name), QStringLiteral("Value to be calculated"));
    QCOMPARE(AccessibleText(list, QAccessible::Value), QStringLiteral("Pressure"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    // Its text too, which screen readers read as what it shows when its items tell no pick.
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Pressure"));
    QCOMPARE(iface->childCount(), 1);  // the items
    QCOMPARE(iface->child(0)->object(), static_cast<QComboBox*>(list)->view());
}

void AccessibilityTest::readoutTextReadsWhole_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");
    QTest::newRow("volume") << "edVolume" << "22.4";
    QTest::newRow("pressure, three decimals") << "edPressure" << "101.325";
    QTest::newRow("one digit") << "edGas" << "1";
}

// A screen reader joins a text's attribute runs and asks for the line, word and sentence at
// the caret, which Tab leaves after the last character: each gives the whole read-out.
void AccessibilityTest::readoutTextReadsWhole() {
    QFETCH(QString, object);
    QFETCH(QString, text);
    QVERIFY(f->showMain());
    auto* edit = f->widget<QLineEdit>(qPrintable(object));
    QVERIFY(edit);
    QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(edit)->textInterface();
    QVERIFY(t);
    const int n = int(text.size());
    QCOMPARE(t->characterCount(), n);
    int start = -1, end = -1;
    for (int offset = 0; offset < n; ++offset) {
        t->attributes(offset, &start, &end);
        QCOMPARE(QPair(start, end), QPair(0, n));
    }
    for (QAccessible::TextBoundaryType type :
         {QAccessible::WordBoundary, QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
        for (int offset : {0, n - 1, n, -2}) {
            QCOMPARE(t->textAtOffset(offset, type, &start, &end), text);
            QCOMPARE(QPair(start, end), QPair(0, n));
        }
    }
    edit->selectAll();
    t->selection(0, &start, &end);
    QCOMPARE(t->text(start, end), text);
    QCOMPARE(t->cursorPosition(), n);
    // Each character where it is drawn, left to right inside the edit, and found there.
    const QRect inside(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    int left = inside.left();
    for (int offset = 0; offset < n; ++offset) {
        const QRect r = t->characterRect(offset);
        QVERIFY2(inside.contains(r) && r.left() >= left, qPrintable(QString::number(offset)));
        left = r.right();
        QCOMPARE(t->offsetAtPoint(r.center()), offset);
    }
}

// The About notice's text is its description, which screen readers read as it opens.
void AccessibilityTest::aboutTextIsItsDescription() {
    QVERIFY(f->showMain());
    f->dispatch([this] { f->gases().mHelpAbout.Click(); });
    const QString description =
        AccessibleText(&f->view->Notice(), QAccessible::Description);
    QVERIFY2(description.startsWith("Chemistry: Determination of gas properties"),
             qPrintable(description));
    QVERIFY(description.contains("Version 1.0"));
}

void AccessibilityTest::canvasDescription_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("description");
    QTest::newRow("start-up")
        << QStringList{}
        << "Molecule box: 90 blue circles (gas 1), 10 green circles (gas 2). Thermometer: 0 °C "
           "(273.15 K). Barometer: 1 atm (101.325 kPa).";
    QTest::newRow("gas 2, temperature and pressure a page up")
        << QStringList{"pick Volume", "key tbGas2 PgUp", "key tbTemperature PgUp",
                       "key tbPressure PgUp"}
        << "Molecule box: 90 blue circles (gas 1), 20 green circles (gas 2). Thermometer: 10 °C "
           "(283.15 K). Barometer: 1.1 atm (111.458 kPa).";
    // 3.57 mol · 8.314 · 975.15 K / 10 L = 2894.3408 kPa, 28.56 atm: exact, though the
    // thermometer's bar has 5 °C a pixel.
    QTest::newRow("calculated pressure above the scale")
        << QStringList{"pick Pressure", "key tbVolume Home", "key tbTemperature End",
                       "key tbGas1 End", "key tbGas2 End", "press btCalc"}
        << "Molecule box: 200 blue circles (gas 1), 157 green circles (gas 2). Thermometer: "
           "702 °C (975.15 K). Barometer: 28.56 atm (2894.341 kPa), above the scale, over 5 atm.";
    QTest::newRow("calculated temperature above the scale, no gas 2")
        << QStringList{"pick Temperature", "key tbVolume End", "key tbPressure End",
                       "key tbGas1 Home", "key tbGas2 Home", "press btCalc"}
        << "Molecule box: 45 blue circles (gas 1), 0 green circles (gas 2). Thermometer: "
           "4580.09 °C (4853.244 K), above the scale, over 1000 °C. Barometer: 2.24 atm "
           "(226.968 kPa).";
    // 0.28 atm · 101.325 = 28.371 kPa at the pressure slider's lowest position.
    QTest::newRow("calculated volume of 285.8 L, beyond the box")
        << QStringList{"pick Volume", "key tbTemperature End", "key tbPressure Home",
                       "press btCalc"}
        << "Molecule box: cannot be drawn. Thermometer: 702 °C (975.15 K). Barometer: 0.28 atm "
           "(28.371 kPa).";
}

// The description follows every redraw: each row starts from the start-up picture.
void AccessibilityTest::canvasDescription() {
    QFETCH(QStringList, steps);
    QFETCH(QString, description);
    QVERIFY(f->showMain());
    run(steps);
    QCOMPARE(AccessibleText(f->view->MainWindow().PaintArea(), QAccessible::Description),
             description);
}

void AccessibilityTest::redLabelIsSpokenOnItsSlider() {
    QVERIFY(f->showMain());
    run({"pick Volume", "key tbTemperature End", "key tbPressure Home", "press btCalc"});
    auto description = [this](const char* name) {
        return AccessibleText(f->widget(name), QAccessible::Description);
    };
    QVERIFY(description("tbVolume").contains("outside this slider's range"));
    QCOMPARE(description("tbPressure"), QString());
    run({"menu mFile mFileReset"});
    QCOMPARE(description("tbVolume"), QString());
}

namespace {

// What the announcement channel tells screen readers from its making on, in order.
struct Listening {
    explicit Listening(const kinetra::Announcer& announcer) : announcer(announcer) {
        QObject::connect(&announcer, &kinetra::Announcer::Said,
                         [this](const QString& text) { said << text; });
    }
    const kinetra::Announcer& announcer;
    QStringList said;
};

}  // namespace

// A law's formula shows when Tab brings the focus to its button, as when the pointer rests
// on it, and goes with the focus.
void AccessibilityTest::hintShowsOnKeyboardFocus() {
    focusOn("edPressure2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("rbIdeal"));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString::fromUtf8("P\u00b7V = n\u00b7R\u00b7T"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(!QToolTip::isVisible());
}

void AccessibilityTest::actionsAreAnnounced_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("said");  // by the last step
    // 22.4 L · 101.325 kPa over 27.4 L, through the pressure slider's quantisation: 82.882 kPa,
    // which is 0.82 atm.
    QTest::newRow("Boyle's law, volume a page up: the coupled pressure")
        << QStringList{"click rbBoyle", "key tbVolume PgUp"}
        << QStringList{"Pressure 82.882 kilopascals, 0.82 atmospheres"};
    QTest::newRow("a law chosen: its statement")
        << QStringList{"click rbCharles"}
        << QStringList{QString::fromUtf8(
               "Charles’s law: The volume of a given amount of gas is directly proportional "
               "to its temperature on the kelvin scale when the pressure is held constant.")};
    QTest::newRow("a pick") << QStringList{"pick Temperature"}
                            << QStringList{"Temperature to be calculated"};
    QTest::newRow("ideal gas law, a slider: nothing beyond the slider's own value")
        << QStringList{"pick Volume", "key tbPressure PgUp"} << QStringList{};
    // 1 mol · 8.314 · 273.15 K / 27.4 L = 82.88208 kPa.
    QTest::newRow("Calculate: the calculated property")
        << QStringList{"pick Pressure", "key tbVolume PgUp", "press btCalc"}
        << QStringList{"Pressure 82.882 kilopascals, 0.82 atmospheres"};
    // The reset's sliders run their law's chain, which leaves 101.383 kPa: the reset is said
    // for what it is.
    QTest::newRow("Reset after a change")
        << QStringList{"click rbBoyle", "key tbVolume PgUp", "menu mFile mFileReset"}
        << QStringList{"Standard conditions"};
    QTest::newRow("Reset at standard conditions: nothing changed")
        << QStringList{"menu mFile mFileReset"} << QStringList{};
    QTest::newRow("a law chosen again: nothing changed")
        << QStringList{"click rbIdeal"} << QStringList{};
}

// Each action tells screen readers what it changed through the one notification, shown anew.
void AccessibilityTest::actionsAreAnnounced() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, said);
    QVERIFY(f->showMain());
    run(steps.mid(0, steps.size() - 1));
    auto* announcer = f->mainWindow()->findChild<kinetra::Announcer*>();
    const Listening reader(*announcer);
    run(steps.mid(steps.size() - 1));
    QCOMPARE(reader.said, said);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(iface->role(), QAccessible::Notification);
    if (!said.isEmpty()) {
        QCOMPARE(iface->text(QAccessible::Name), said.last());
        QVERIFY(announcer->isVisible());
        QVERIFY(!iface->state().invisible);
    }
}

void AccessibilityTest::recordIsAnnounced() {
    QVERIFY(f->showMain());
    auto* record = f->mainWindow()->findChild<QAction*>("acRecord");
    QVERIFY(record);
    const Listening reader(*f->mainWindow()->findChild<kinetra::Announcer*>());
    record->trigger();
    record->trigger();
    // Deleted rows keep their numbers: the pupil hears the number the table shows.
    f->dispatch([this] { f->measurements().Table.Remove({0}); });
    record->trigger();
    QCOMPARE(reader.said, (QStringList{"Row 1 recorded", "Row 2 recorded", "Row 3 recorded"}));
}

void AccessibilityTest::lawButtonsAreOneRadioGroup_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("checked");  // position in the group
    QTest::newRow("start-up: the ideal gas law") << QStringList{} << 4;
    QTest::newRow("Boyle's law clicked") << QStringList{"click rbBoyle"} << 0;
    QTest::newRow("Avogadro's law, after Charles's")
        << QStringList{"click rbCharles", "click rbAvogadro"} << 3;
}

// Each law button is a radio button, placed in one group of five in the layout's order, and
// only the chosen law's is checked; the client area lists the group, not the buttons.
void AccessibilityTest::lawButtonsAreOneRadioGroup() {
    QFETCH(QStringList, steps);
    QFETCH(int, checked);
    QVERIFY(f->showMain());
    run(steps);
    const char* const laws[] = {"rbBoyle", "rbAmontons", "rbCharles", "rbAvogadro", "rbIdeal"};
    QAccessibleInterface* group = nullptr;
    QList<int> checkedAt;
    for (int i = 0; i < 5; ++i) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f->widget(laws[i]));
        QVERIFY2(iface, laws[i]);
        QCOMPARE(iface->role(), QAccessible::RadioButton);
        QVERIFY(iface->state().checkable);
        if (iface->state().checked) checkedAt << i;
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        if (!group) group = iface->parent();
        QCOMPARE(iface->parent(), group);
        QCOMPARE(group->indexOfChild(iface), i);
        QCOMPARE(group->child(i), iface);
    }
    QCOMPARE(checkedAt, QList<int>{checked});
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Gas law"));
    QCOMPARE(group->childCount(), 5);
    QVERIFY(group->rect().contains(
        QAccessible::queryAccessibleInterface(f->widget("rbIdeal"))->rect()));

    QAccessibleInterface* client =
        QAccessible::queryAccessibleInterface(f->view->MainWindow().Client());
    QCOMPARE(group->parent(), client);
    QVERIFY(client->indexOfChild(group) >= 0);
    QCOMPARE(client->child(client->indexOfChild(group)), group);
    for (int i = 0; i < client->childCount(); ++i) {
        QVERIFY(client->child(i)->role() != QAccessible::RadioButton);
        QCOMPARE(client->child(i)->parent(), client);
    }
}

// A screen reader's press goes the pupil's way: through the dispatch to the logic.
void AccessibilityTest::screenReaderChoosesALaw() {
    QVERIFY(f->showMain());
    QAccessibleInterface* charles = QAccessible::queryAccessibleInterface(f->widget("rbCharles"));
    QAccessibleActionInterface* actions = charles->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(f->gases().rbCharles.Checked());
    QVERIFY(charles->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(f->widget("rbIdeal"))->state().checked);
    QCOMPARE(f->widget<QSlider>("tbTemperature")->minimum(), -150);
}

void AccessibilityTest::sliderValuesHaveUnits_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("values");  // tbVolume, tbPressure, tbTemperature, tbGas1, tbGas2
    QTest::newRow("start-up")
        << QStringList{}
        << QStringList{"22.4 L", "1 atm", "0 °C", "0.9 mol", "0.1 mol"};
    QTest::newRow("a page down each, Volume picked")
        << QStringList{"pick Volume", "key tbPressure PgDown", "key tbTemperature PgDown",
                       "key tbGas1 PgDown", "key tbGas2 PgDown"}
        << QStringList{"22.4 L", "0.9 atm", "-10 °C", "0.8 mol", "0 mol"};
    // The slider's own position, not the value beyond it that its red label stands for.
    QTest::newRow("volume beyond the slider")
        << QStringList{"pick Volume", "key tbTemperature End", "key tbPressure Home",
                       "press btCalc"}
        << QStringList{"80 L", "0.28 atm", "702 °C", "0.9 mol", "0.1 mol"};
}

void AccessibilityTest::sliderValuesHaveUnits() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, values);
    QVERIFY(f->showMain());
    run(steps);
    QStringList shown;
    for (const char* name : {"tbVolume", "tbPressure", "tbTemperature", "tbGas1", "tbGas2"}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f->widget(name));
        QCOMPARE(iface->role(), QAccessible::Slider);
        shown << iface->text(QAccessible::Value);
    }
    QCOMPARE(shown, values);
}

// The numbers a screen reader gets are in the same units, and setting one moves the slider
// the way a pupil's move does, with the chain of the law behind it.
void AccessibilityTest::sliderValueInUnits() {
    QVERIFY(f->showMain());
    run({"click rbBoyle"});
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(f->widget("tbVolume"))->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toDouble(), 22.4);
    QCOMPARE(value->minimumValue().toDouble(), 10.0);
    QCOMPARE(value->maximumValue().toDouble(), 80.0);
    QCOMPARE(value->minimumStepSize().toDouble(), 0.1);  // one position, a key step is 1 L
    value->setCurrentValue(27.4);
    QCOMPARE(f->widget<QSlider>("tbVolume")->value(), 273);
    QCOMPARE(f->widget<QSlider>("tbPressure")->value(), 82);
    QCOMPARE(f->widget<QLineEdit>("edPressure")->text(), QStringLiteral("82.882"));
}

void AccessibilityTest::tabOrder_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("visited");
    const QStringList readOuts{"edVolume", "edPressure", "edPressureATM", "edTemperature",
                               "edTemperatureC", "edGas", "edGas1", "edPressure1", "edGas2",
                               "edPressure2"};
    QTest::newRow("start-up: sliders and Calculate disabled")
        << QStringList{} << "memoDescription"
        << readOuts + QStringList{"rbIdeal", "memoLaw", "cbResult", "memoDescription"};
    QTest::newRow("ideal gas law, Volume picked")
        << QStringList{"pick Volume"} << "memoDescription"
        << QStringList{"btCalc"} + readOuts +
               QStringList{"rbIdeal", "memoLaw", "tbPressure", "tbTemperature", "tbGas1",
                           "tbGas2", "cbResult", "memoDescription"};
    QTest::newRow("Boyle's law: Calculate hidden, the list still enabled")
        << QStringList{"click rbBoyle"} << "memoDescription"
        << readOuts + QStringList{"rbBoyle", "memoLaw", "tbVolume", "tbPressure", "cbResult",
                                  "memoDescription"};
}

void AccessibilityTest::tabOrder() {
    QFETCH(QStringList, steps);
    QFETCH(QString, start);
    QFETCH(QStringList, visited);
    QVERIFY(f->showMain());
    run(steps);
    focusOn(start.toLatin1());
    QStringList seen;
    for (qsizetype i = 0; i < visited.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, visited);
}

void AccessibilityTest::sliderKeys_data() {
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("readOut");
    QTest::addColumn<QString>("text");
    QTest::newRow("tbVolume Right: a line of 10") << "tbVolume" << int(Qt::Key_Right) << 234
                                                  << "edVolume" << "23.4";
    QTest::newRow("tbVolume Left") << "tbVolume" << int(Qt::Key_Left) << 214 << "edVolume"
                                   << "21.4";
    QTest::newRow("tbVolume Page Up: a page of 50") << "tbVolume" << int(Qt::Key_PageUp) << 274
                                                    << "edVolume" << "27.4";
    QTest::newRow("tbVolume Page Down") << "tbVolume" << int(Qt::Key_PageDown) << 174
                                        << "edVolume" << "17.4";
    QTest::newRow("tbVolume End") << "tbVolume" << int(Qt::Key_End) << 800 << "edVolume"
                                  << "80";
    QTest::newRow("tbTemperature Right: a line of 1")
        << "tbTemperature" << int(Qt::Key_Right) << 1 << "edTemperatureC" << "1";
    QTest::newRow("tbTemperature Page Down: a page of 10")
        << "tbTemperature" << int(Qt::Key_PageDown) << -10 << "edTemperatureC" << "-10";
}

// Under the ideal gas law with Pressure picked, a key on the focused slider moves it through
// the dispatch: the logic's slider, the widget and the read-out agree.
void AccessibilityTest::sliderKeys() {
    QFETCH(QString, slider);
    QFETCH(int, key);
    QFETCH(int, position);
    QFETCH(QString, readOut);
    QFETCH(QString, text);
    QVERIFY(f->showMain());
    run({"pick Pressure"});
    focusOn(slider.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    const kinetra::TfGases& g = f->gases();
    const kinetra::TrackBar& bar = slider == "tbVolume" ? g.tbVolume : g.tbTemperature;
    QCOMPARE(bar.Position(), position);
    QCOMPARE(f->widget<QSlider>(slider.toLatin1())->value(), position);
    QCOMPARE(f->widget<QLineEdit>(readOut.toLatin1())->text(), text);
}

// Boyle's law from the keyboard alone: Tab to the laws, the arrows to Boyle's, Tab to tbVolume,
// Page Up.
void AccessibilityTest::keyboardOnlyBoyleExample() {
    focusOn("edPressure2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("rbIdeal"));
    // The arrow keys choose among the laws, each through the logic.
    for (const char* next : {"rbAvogadro", "rbCharles", "rbAmontons", "rbBoyle"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
    QVERIFY(f->gases().rbBoyle.Checked());
    QVERIFY(!f->gases().rbIdeal.Checked());
    for (const char* next : {"memoLaw", "tbVolume"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    QCOMPARE(f->widget<QSlider>("tbVolume")->value(), 273);
    QCOMPARE(f->widget<QSlider>("tbPressure")->value(), 82);
    QCOMPARE(f->widget<QComboBox>("cbResult")->currentText(), QStringLiteral("Pressure"));
    QCOMPARE(f->widget<QLineEdit>("edPressure")->text(), QStringLiteral("82.882"));
}

void AccessibilityTest::arrowsChooseTheLaw_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("Up in the row: the one before") << "rbIdeal" << int(Qt::Key_Up) << "rbAvogadro";
    QTest::newRow("Down in the row: the one after") << "rbCharles" << int(Qt::Key_Down)
                                                    << "rbAvogadro";
    QTest::newRow("Right from the last: the first") << "rbIdeal" << int(Qt::Key_Right)
                                                    << "rbBoyle";
    QTest::newRow("Left from the first: the last") << "rbBoyle" << int(Qt::Key_Left) << "rbIdeal";
}

// Every arrow key chooses as in a standard group, in the laws' order and round; the law is
// the logic's, and its button takes the focus.
void AccessibilityTest::arrowsChooseTheLaw() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    QVERIFY(f->showMain());
    run({"click " + from});
    focusOn(qPrintable(from));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    for (const kinetra::RadioButton* rb : f->gases().Laws.Buttons()) {
        QCOMPARE(rb->Checked(), QString::fromStdString(rb->Name) == to);
    }
}

void AccessibilityTest::disabledSliderIgnoresKeys_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("start-up: all sliders disabled") << QStringList{};
    QTest::newRow("Volume picked: its slider disabled") << QStringList{"pick Volume"};
}

void AccessibilityTest::disabledSliderIgnoresKeys() {
    QFETCH(QStringList, steps);
    QVERIFY(f->showMain());
    run(steps);
    auto* slider = f->widget<QSlider>("tbVolume");
    QVERIFY(!slider->isEnabled());
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home}) {
        QTest::keyClick(slider, key);
    }
    QCOMPARE(slider->value(), 224);
    QCOMPARE(f->gases().tbVolume.Position(), 224);
    QCOMPARE(f->gases().State().Volume, 22.4);
    QCOMPARE(f->widget<QLineEdit>("edVolume")->text(), QStringLiteral("22.4"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
