// Undo and Redo keys in the measurements window step through its own rows, and in the main
// window through the main window's changes, neither touching the other's.
#include <QtTest>

#include <QAction>

#include "announcer.h"
#include "view_test.h"

// Records two rows with a change of law between them, so that the table and the main window each
// have something to undo, then sends the keys to one window after the other. After the keys it
// checks both what should have moved and what should have stayed. The steps are one sequence:
// later row counts rest on the keys before them.
class RowUndoTest : public ViewTest {
    Q_OBJECT

public:
    RowUndoTest() : ViewTest(Start::Shown) {}

private slots:
    void eachWindowUndoesItsOwn();
};

void RowUndoTest::eachWindowUndoesItsOwn() {
    kinetra::TfGases& g = f->gases();
    kinetra::TfMeasurements& m = f->measurements();
    auto* record = f->mainWindow()->findChild<QAction*>("acRecord");
    record->trigger();
    QTest::mouseClick(f->widget("rbBoyle"), Qt::LeftButton);
    record->trigger();
    QCOMPARE(m.Table.Rows().size(), std::size_t(2));

    f->dispatch([&m] { m.mViewMeasurements.Click(); });
    QWidget* table = nullptr;
    // When no top-level widget has this object name, table stays null and the check after the loop
    // ends the test.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "fMeasurements") table = w;
    }
    QVERIFY(table);
    QApplication::setActiveWindow(table);
    QVERIFY(QTest::qWaitForWindowActive(table));
    QStringList said;
    // Connected after both recordings, so the list holds nothing announced before the first undo
    // key.
    QObject::connect(f->mainWindow()->findChild<kinetra::Announcer*>(), &kinetra::Announcer::Said,
                     [&said](const QString& text) { said << text; });

    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m.Table.Rows().size(), std::size_t(1));
    // Boyle was picked between the two recordings; still checked, it shows the key took back a row
    // and not that choice.
    QVERIFY(g.rbBoyle.Checked());
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(m.Table.Rows().empty());
    // Both redo shortcuts are tried, one row each: 0 to 1, then 1 to 2.
    QTest::keyClick(table, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m.Table.Rows().size(), std::size_t(2));
    QCOMPARE(m.Table.Rows().back().Number, 2);
    // An undo that brings rows back makes no row new.
    QCOMPARE(said, (QStringList{"Undone", "Undone", "Redone", "Redone"}));

    QApplication::setActiveWindow(f->mainWindow());
    QVERIFY(QTest::qWaitForWindowActive(f->mainWindow()));
    QTest::keyClick(f->mainWindow(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(g.rbIdeal.Checked());
    QCOMPARE(m.Table.Rows().size(), std::size_t(2));
}

QTEST_MAIN(RowUndoTest)
#include "row_undo_test.moc"
