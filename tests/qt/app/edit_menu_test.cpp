// Edit › Undo and Redo through the real widgets: their keys, when they are enabled, what the
// widgets show after them and what screen readers are told.
#include <QtTest>

#include <QAction>
#include <QMainWindow>
#include <QSlider>

#include "announcer.h"
#include "view_test.h"

class EditMenuTest : public ViewTest {
    Q_OBJECT

public:
    EditMenuTest() : ViewTest(Start::Shown) {}

private slots:
    void keysStepThroughTheActions_data();
    void keysStepThroughTheActions();
    void enabledOnlyWithAStepToTake();

private:
    void prepare() override {
        QApplication::setActiveWindow(f->mainWindow());
        QVERIFY(QTest::qWaitForWindowActive(f->mainWindow()));
    }
    QAction* action(const char* name) const {
        return f->mainWindow()->findChild<QAction*>(QString::fromLatin1(name));
    }
    // The read-outs and the five sliders' positions as the widgets show them.
    QStringList shown() const {
        QStringList s = f->readOutTexts();
        for (const char* name : {"tbVolume", "tbPressure", "tbTemperature", "tbGas1", "tbGas2"}) {
            s << QString::number(f->widget<QSlider>(name)->value());
        }
        return s;
    }
};

void EditMenuTest::keysStepThroughTheActions_data() {
    QTest::addColumn<QKeySequence>("redo");
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
}

// Two actions undone with Ctrl+Z and redone with either Redo key: the widgets show each
// state again, and each step is announced with what it changed.
void EditMenuTest::keysStepThroughTheActions() {
    QFETCH(QKeySequence, redo);
    QList<QStringList> states{shown()};
    QTest::mouseClick(f->widget("rbBoyle"), Qt::LeftButton);
    states << shown();
    QSlider* volume = f->widget<QSlider>("tbVolume");
    volume->setFocus();
    QTest::keyClick(volume, Qt::Key_PageUp);
    states << shown();
    QCOMPARE(states[2][0], QStringLiteral("27.3"));

    QStringList said;
    auto* announcer = f->mainWindow()->findChild<kinetra::Announcer*>();
    QObject::connect(announcer, &kinetra::Announcer::Said,
                     [&said](const QString& text) { said << text; });
    QWidget* keys = f->mainWindow();
    QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(), states[1]);
    QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(), states[0]);
    QVERIFY(f->gases().rbIdeal.Checked());
    QTest::keyClick(keys, redo[0].key(), redo[0].keyboardModifiers());
    QCOMPARE(shown(), states[1]);
    QTest::keyClick(keys, redo[0].key(), redo[0].keyboardModifiers());
    QCOMPARE(shown(), states[2]);
    // The law's statement for a law change, the values for a slider move.
    QCOMPARE(said.size(), 4);
    QCOMPARE(said[0], "Undone. Volume 22.4 litres. Pressure 101.325 kilopascals, 1 atmosphere");
    QVERIFY2(said[1].startsWith("Undone. Ideal gas law: "), qPrintable(said[1]));
    QVERIFY2(said[2].startsWith("Redone. Boyle\u2019s law: "), qPrintable(said[2]));
    QCOMPARE(said[3], "Redone. Volume 27.3 litres. Pressure 82.882 kilopascals, 0.82 atmospheres");
}

// Undo and Redo are greyed while there is nothing to undo or redo: at the start, and for
// Redo again after a new action.
void EditMenuTest::enabledOnlyWithAStepToTake() {
    QAction* undo = action("mEditUndo");
    QAction* redo = action("mEditRedo");
    QVERIFY(undo && redo);
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QTest::mouseClick(f->widget("rbCharles"), Qt::LeftButton);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    undo->trigger();
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    QTest::mouseClick(f->widget("rbAmontons"), Qt::LeftButton);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
}

QTEST_MAIN(EditMenuTest)
#include "edit_menu_test.moc"
