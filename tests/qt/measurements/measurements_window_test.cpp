// The measurements window through its widgets: Record from every window, the table following
// the rows, Copy, saving into good and bad places, and the question before unsaved rows go.
#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "focus_frame.h"
#include "diagram.h"
#include "diagram_window.h"
#include "file_saving.h"
#include "help_window.h"
#include "loop_and_boxes.h"
#include "measurement_export.h"
#include "measurement_cells.h"
#include "measurement_model.h"
#include "measurements.h"
#include "measurements_window.h"
#include "view_test.h"
#include "view_zoom.h"
#include "zoom.h"

using namespace kinetra;

namespace {

// Where a save is sent.
enum class Place {
    // In save() the places have three outcomes: NewFile and ExistingFile are written, Cancelled
    // ends without a box, and the other four must bring the error box and leave the target as it
    // was.
    NewFile,
    ExistingFile,
    ReadOnlyFolder,
    Folder,
    Cancelled,
    FileSizeLimit,
    FullFileSystem
};

// How the program is asked to end.
enum class Ending { Menu, TitleBar, ErrorBoxAbort };

// Takes away the rights of the superuser while it lives, so that a folder without write
// permission refuses writing as it does for a pupil's account.
class Unprivileged {
public:
    // The effective user id alone changes, which leaves the process able to return to id 0 later.
    // For an ordinary user both the constructor and the destructor do nothing.
    Unprivileged() : wasRoot_(geteuid() == 0) {
        // Going on as the superuser would let the write into the locked folder succeed, so a
        // failed switch ends the whole run instead.
        if (wasRoot_ && seteuid(65534) != 0) qFatal("cannot give up the superuser's rights");
    }
    // Has to run before anything that needs the first account's rights again, such as removing the
    // temporary folder that account owns.
    ~Unprivileged() {
        if (wasRoot_ && seteuid(0) != 0) qFatal("cannot take the superuser's rights back");
    }

private:
    // Noted before the switch, because geteuid() no longer answers 0 afterwards and the destructor
    // could not tell whether there is anything to take back.
    bool wasRoot_;
};

// Limits the size of every file the process writes while it lives, as `ulimit -f` does; a
// write beyond it fails with "File too large" instead of ending the process.
class FileSizeLimit {
public:
    // The default action of SIGXFSZ ends the process. It is ignored before the limit is lowered,
    // so that an oversized write comes back as the error EFBIG.
    explicit FileSizeLimit(rlim_t bytes) : oldSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Lowers the soft limit and leaves the hard one, because a process without special rights
        // may raise its soft limit again only up to the hard one.
        limit.rlim_cur = bytes;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) qFatal("cannot limit the file size");
    }
    // Undoes the constructor in reverse: the limit goes up first and the signal's old handling
    // returns after it, so the low limit is not in force while the signal could end the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    // Both limits as they were before, soft and hard. The constructor starts from this copy and
    // the destructor writes it back whole.
    rlimit old_{};
    void (*oldSignal_)(int);
};

// A file system of 8 KiB mounted on a folder while it lives; only where the process may mount
// one (as the superuser, in a container that allows it).
class SmallFileSystem {
public:
    // The path is kept as bytes because the destructor needs the same one to unmount.
    explicit SmallFileSystem(const QString& folder) : folder_(folder.toLocal8Bit()) {
        // A refused mount is no error here: mounted_ stays false, the destructor leaves the folder
        // alone and save() skips its row of data.
        mounted_ = mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=8k,mode=0755") == 0;
    }
    // MNT_DETACH takes the file system out of the folder tree even if a file on it is still in
    // use, so that the temporary folder around it can be deleted afterwards.
    ~SmallFileSystem() {
        if (mounted_) umount2(folder_.constData(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    // Writes a file that takes what space is left.
    void FillUp() const {
        QFile filler(QDir(QString::fromLocal8Bit(folder_)).filePath("filler"));
        // Unbuffered, so that each write reaches the file system and reports there and then that
        // it is full. A buffered write would succeed in memory and the loop below would learn of
        // the failure late.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(512, 'f');
        // Ends at the first write that stores nothing, whether it returns 0 or -1. With memory
        // pages of 4 KiB the 5000-byte file that save() puts there first takes two pages, the
        // whole 8 KiB, so even the first block may be refused.
        while (filler.write(block) > 0) {
        }
    }

private:
    QByteArray folder_;
    // Decides whether the destructor unmounts, so it must be true only after a mount that
    // succeeded.
    bool mounted_ = false;
};

// Hidden entries are listed too, so that a leftover temporary file whose name begins with a dot is
// noticed. Without "." and ".." an empty folder gives an empty list, which the tests compare with.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

// The test data columns hold their values as QVariant, which needs the enum known to the meta-type
// system. The macro has to stand at global scope, outside the unnamed namespace, and before the
// first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(Ending)

class MeasurementsWindowTest : public ViewTest {
    Q_OBJECT

public:
    MeasurementsWindowTest() : ViewTest(Start::Shown) {}

private slots:
    void recordFromEveryWindow();
    void recordAnswers_data();
    void recordAnswers();
    void titleCountsTheRows();
    void tableFollowsTheRows();
    void buttonsFollowTheRows();
    void clearAsksFirst();
    void deleteAsksFirst();
    void numbersFitTheirColumn();
    void copy();
    void save_data();
    void save();
    void suggestedFolder_data();
    void suggestedFolder();
    void exitQuestion_data();
    void exitQuestion();
    void saveDialogLeavesNoSettings();
    void keyboardLeavesAndCloses_data();
    void keyboardLeavesAndCloses();
    void currentCellIsFramed();

private:
    // Asked of f on each call, as m() does too, so that no pointer is held here beside the
    // fixture's own.
    MeasurementsWindowView& window() const { return f->view->ViewOf<MeasurementsWindowView>(); }
    TfMeasurements& m() const { return f->measurements(); }
    // Calls the handler itself and not the button, so it works while the measurements window is
    // closed, as in recordAnswers(). Each row gets a dispatch of its own, as separate clicks
    // would.
    void record(int times) {
        for (int i = 0; i < times; ++i) f->dispatch([this] { m().btRecordClick(); });
    }
    // Goes through the main window's menu action and then waits until the window is active, since
    // the shortcuts and focus checks that follow depend on that.
    void open() {
        f->mainWindow()->findChild<QAction*>("mViewMeasurements")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }
    // Takes positions in the table counted from 0, not the numbers in the first column: on a fresh
    // table of five rows, {0, 3} selects the rows numbered 1 and 4. An earlier selection is
    // dropped first.
    void select(std::initializer_list<int> rows) {
        QItemSelectionModel* s = window().Table()->selectionModel();
        s->clearSelection();
        for (int row : rows) {
            // The index names one cell and the Rows flag widens it to the whole row. Select adds
            // to what the loop has chosen so far, where ClearAndSelect would keep the last row
            // alone.
            s->select(window().Model()->index(row, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    // Gives null for an unknown name, and the callers use the result at once, so the names must
    // match the buttons' object names.
    QPushButton* button(const char* name) const { return window().findChild<QPushButton*>(name); }
};

// Ctrl+R is sent to four windows in turn and must add one row each time, which gives 1, 2, 3 and 4
// rows. A click on the Record button then makes the fifth.
void MeasurementsWindowTest::recordFromEveryWindow() {
    QWidget* main = f->mainWindow();
    QWidget* help = &f->view->HelpWindow();
    QWidget* diagram = &f->view->ViewOf<DiagramWindowView>();
    // All the windows are opened before the first key, so each Ctrl+R is pressed while the others
    // are open as well.
    f->dispatch([this] {
        fHelp->Show();
        f->diagram().Show();
        m().Show();
    });
    int expected = 0;
    for (QWidget* w : {main, help, diagram, static_cast<QWidget*>(&window())}) {
        // A shortcut is matched against the active window, so each window must have become active
        // before its key is sent.
        QApplication::setActiveWindow(w);
        QVERIFY2(QTest::qWaitForWindowActive(w), qPrintable(w->objectName()));
        QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(m().Table.Rows().size(), std::size_t(++expected));
    }
    QTest::mouseClick(button("btRecord"), Qt::LeftButton);
    // Counts the rows in the model and not in the table behind it, which shows that the rows
    // recorded from the other windows reached the view as well.
    QCOMPARE(window().Model()->rowCount(), expected + 1);
}

void MeasurementsWindowTest::keyboardLeavesAndCloses_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The keys travel as plain int, which needs no meta-type declaration, and are turned back into
    // Qt's types where the key is pressed.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("its menu key, Ctrl+M") << int(Qt::Key_M) << int(Qt::ControlModifier);
    QTest::newRow("the desktop's Close key") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

// Tab goes from the table on to the buttons instead of through its cells; the arrows move
// within the table; the key closes the window, which Ctrl+M brings back.
void MeasurementsWindowTest::keyboardLeavesAndCloses() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    record(3);
    open();
    QTableView* table = window().Table();
    table->setFocus(Qt::TabFocusReason);
    // The focus can arrive only once pending events are handled, hence a check that is repeated
    // until it holds or times out.
    QTRY_COMPARE(QApplication::focusWidget(), table);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), table);
    QTest::keyClick(table, Qt::Key_Tab);
    // Which button comes first is left open; it only has to be a button and not the next cell of
    // the table.
    QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
    // A frame everyone sees goes round the focused button.
    auto* frame = window().findChild<FocusFrame*>();
    QVERIFY(frame && frame->isVisible());
    QCOMPARE(frame->Framed(), QApplication::focusWidget());
    // The key goes to the focused button, so the shortcut must work from a child widget and not
    // just from the table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The window's state in the program changes during the key press, while the widget is given
    // time to follow, so the first is checked at once and the second is waited for.
    QVERIFY(!m().Visible);
    QTRY_VERIFY(window().isHidden());
    // The closed window was the active one, so the main window has to be made active before its
    // Ctrl+M can answer.
    QApplication::setActiveWindow(f->mainWindow());
    QVERIFY(QTest::qWaitForWindowActive(f->mainWindow()));
    QTest::keyClick(f->mainWindow(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(m().Visible);
}

// The focused table frames its current cell, which the arrow keys move, selected or not.
void MeasurementsWindowTest::currentCellIsFramed() {
    record(3);
    open();
    QTableView* table = window().Table();
    table->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), table);
    // From the first cell, (0, 0), Down leads to (1, 0) and Right to (1, 1), the position compared
    // below.
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Right);
    const QModelIndex current = table->currentIndex();
    QCOMPARE(QPair(current.row(), current.column()), QPair(1, 1));
    // Reads the pixel one step in from the cell's top left corner, where a frame would be drawn if
    // the cell had one. visualRect() answers in the viewport's coordinates, so the viewport is
    // grabbed and not the whole table.
    const auto cornerColour = [table](const QModelIndex& index) {
        const QRect cell = table->visualRect(index);
        return table->viewport()->grab().toImage().pixelColor(cell.topLeft() + QPoint(1, 1));
    };
    // Describes the state in which the current cell is painted (enabled, active, focused and
    // selected), so that FocusColour() is asked about the same situation as the one on the screen.
    QStyleOptionViewItem selected;
    selected.palette = table->palette();
    selected.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus |
                     QStyle::State_Selected;
    QCOMPARE(cornerColour(current), MeasurementCells::FocusColour(selected));
    // The row's other cells are selected but not current: no frame.
    QCOMPARE(cornerColour(current.siblingAtColumn(0)),
             table->palette().color(QPalette::Active, QPalette::Highlight));
}

void MeasurementsWindowTest::recordAnswers_data() {
    QTest::addColumn<int>("percent");
    QTest::newRow("at 100 %") << 100;
    QTest::newRow("at 60 %") << 60;
}

// Record from the main window's File menu and by its key: a note below the read-outs tells
// each new row's number for a moment, and neither the focus nor a click is taken from the
// pupil.
void MeasurementsWindowTest::recordAnswers() {
    QFETCH(int, percent);
    // Set before any position is read, because the checks of the note's place must hold for the
    // layout at this zoom.
    f->view->WindowZoom().Set(Zoom(percent));
    QWidget* main = f->mainWindow();
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    auto* note = main->findChild<QLabel*>("recordNote");
    QVERIFY(note);
    QVERIFY(note->isHidden());

    // Alt+F opens the File menu, whose first item is Record with C as its key.
    auto* file = main->findChild<QMenu*>("mFile");
    QTest::keyClick(main, Qt::Key_F, Qt::AltModifier);
    QVERIFY(QTest::qWaitForWindowExposed(file));
    QCOMPARE(file->actions().value(0)->objectName(), QStringLiteral("acRecord"));
    // Sent to the open menu and not to the main window, since the letter alone is the item's key
    // only within the menu.
    QTest::keyClick(file, Qt::Key_C);
    QCOMPARE(m().Table.Rows().size(), std::size_t(1));
    QTRY_VERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Row 1 recorded"));

    // Deleted rows leave their numbers behind: the note tells the number the table shows.
    record(2);
    // The menu's row and two more carry the numbers 1 to 3. Remove() takes their positions 0 to 2,
    // and the next row is still number 4, although it is the only one in the table.
    f->dispatch([this] { m().Table.Remove({0, 1, 2}); });
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(note->text(), QStringLiteral("Row 4 recorded"));
    QCOMPARE(QApplication::focusWidget(), focused);
    // Without a focus policy neither Tab nor a click can move the focus to the note, and the
    // attribute below lets mouse events through to what lies beneath it.
    QCOMPARE(note->focusPolicy(), Qt::NoFocus);
    QVERIFY(note->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Beside the read-outs: below their last row, above the law buttons, inside the window.
    const QRect place = note->geometry();
    QVERIFY(place.top() > f->widget("edPressure2")->geometry().bottom());
    QVERIFY(place.bottom() < f->widget("rbIdeal")->geometry().top());
    QCOMPARE(place.left(), f->widget("Label14")->geometry().left());
    QVERIFY(note->parentWidget()->rect().contains(place));
    // At least as wide as its size hint, so the text is not cut off at either zoom.
    QVERIFY(place.width() >= note->sizeHint().width());

    auto* lifetime = note->findChild<QTimer*>("lifetime");
    QVERIFY(lifetime->isActive());
    // In milliseconds, so the note stays for four seconds.
    QCOMPARE(lifetime->interval(), 4000);
    // Sets off the end of the note by hand instead of waiting the four seconds. The signal is
    // called by name because QTimer keeps it private to itself.
    QMetaObject::invokeMethod(lifetime, "timeout");
    QVERIFY(note->isHidden());
}

// The title tells how many rows the table holds, in the shown language's plural.
void MeasurementsWindowTest::titleCountsTheRows() {
    open();
    // Zero takes the plural as two does, and one takes the singular, so the counts 0, 1 and 2 try
    // both forms and the change back.
    QCOMPARE(window().windowTitle(), QStringLiteral("Measurements (0 rows)"));
    QTest::keyClick(window().Table(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(window().windowTitle(), QStringLiteral("Measurements (1 row)"));
    QTest::mouseClick(button("btRecord"), Qt::LeftButton);
    QCOMPARE(window().windowTitle(), QStringLiteral("Measurements (2 rows)"));
    select({0});
    // Prepared before the click, because the question opens while the click is being handled. The
    // string is the object name of the button to press in the box.
    AnswerNextBox("deleteRows", [](QMessageBox*) {});
    QTest::mouseClick(button("btDelete"), Qt::LeftButton);
    QCOMPARE(window().windowTitle(), QStringLiteral("Measurements (1 row)"));
}

void MeasurementsWindowTest::tableFollowsTheRows() {
    open();
    MeasurementModel* model = window().Model();
    record(5);
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->headerData(int(Column::Volume), Qt::Horizontal).toString(),
             QStringLiteral("Volume (L)"));
    // Positions count from 0 and the numbers shown from 1, so the row at position 4 shows "5".
    QCOMPARE(model->data(model->index(4, int(Column::Number))).toString(), QStringLiteral("5"));
    QCOMPARE(model->data(model->index(0, int(Column::Law))).toString(),
             QStringLiteral("Ideal gas law"));
    QCOMPARE(model->data(model->index(0, int(Column::Volume))).toString(), QStringLiteral("22.4"));

    // Deleting two rows in the middle keeps the others selected and the view's place.
    select({0, 3});
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    f->dispatch([this] { m().Table.Remove({1, 2}); });
    // The two neighbouring rows must be reported as one removal, first position 1 and last
    // position 2, without a reset, because a reset makes the view drop its selection.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed[0][1].toInt(), 1);
    QCOMPARE(removed[0][2].toInt(), 2);
    QCOMPARE(reset.count(), 0);
    QStringList numbers;
    // The row numbered 4 has moved from position 3 to position 1 and must still be selected, which
    // is why numbers are compared and not positions.
    for (const QModelIndex& i : window().Table()->selectionModel()->selectedRows()) {
        numbers << model->data(i.siblingAtColumn(int(Column::Number))).toString();
    }
    QCOMPARE(numbers, (QStringList{"1", "4"}));

    // A new row is told as one inserted at the end, and the table scrolls to it.
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    // Rows 1, 4 and 5 are left, so the new one goes to position 3 and gets the number 6, one after
    // the highest number given.
    QTest::keyClick(window().Table(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted[0][1].toInt(), 3);
    QCOMPARE(model->data(model->index(3, int(Column::Number))).toString(), QStringLiteral("6"));

    // The read-outs' new separator rewrites the shown cells.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    f->dispatch([] { fGases->DecimalSeparator = ','; });
    // One change report has to cover the cells, and the volume recorded as 22.4 now reads 22,4:
    // the separator is applied when a cell is shown.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model->data(model->index(0, int(Column::Volume))).toString(), QStringLiteral("22,4"));

    AnswerNextBox("clearAll", [](QMessageBox*) {});
    f->dispatch([this] { m().btClearClick(); });
    QCOMPARE(model->rowCount(), 0);
    // Clearing restarts the numbering at 1, unlike deleting rows, after which it runs on.
    record(1);
    QCOMPARE(model->data(model->index(0, int(Column::Number))).toString(), QStringLiteral("1"));
}

void MeasurementsWindowTest::buttonsFollowTheRows() {
    open();
    for (const char* name : {"btDelete", "btClear", "btCopy", "btSave"}) {
        QVERIFY2(!button(name)->isEnabled(), name);
    }
    // Record depends on no row, so it is open to use even while the table is empty.
    QVERIFY(button("btRecord")->isEnabled());
    QTest::mouseClick(button("btRecord"), Qt::LeftButton);
    QTest::mouseClick(button("btRecord"), Qt::LeftButton);
    for (const char* name : {"btClear", "btCopy", "btSave"}) QVERIFY2(button(name)->isEnabled(), name);
    // Rows alone are not enough for Delete: it needs a selection, and recording does not make one.
    QVERIFY(!button("btDelete")->isEnabled());
    select({1});
    QVERIFY(button("btDelete")->isEnabled());
    AnswerNextBox("deleteRows", [](QMessageBox*) {});
    QTest::mouseClick(button("btDelete"), Qt::LeftButton);
    QCOMPARE(m().Table.Rows().size(), std::size_t(1));
    // Position 1 held number 2, so number 1 is the row that stays.
    QCOMPARE(m().Table.Rows()[0].Number, 1);
    // The selection went with the deleted row, so the button must be disabled again although a row
    // is left.
    QVERIFY(!button("btDelete")->isEnabled());
    // The Delete key deletes the selected rows too, once the window is active again after
    // the question.
    QApplication::setActiveWindow(&window());
    select({0});
    AnswerNextBox("deleteRows", [](QMessageBox*) {});
    QTest::keyClick(window().Table(), Qt::Key_Delete);
    QVERIFY(m().Table.Rows().empty());
    QVERIFY(!button("btCopy")->isEnabled());
}

// Clear all with rows not yet saved asks first, Cancel the default and keeping every row;
// with every row saved it clears at once.
void MeasurementsWindowTest::clearAsksFirst() {
    open();
    record(3);
    int asked = 0;
    // Shared by both rounds below. It counts the questions and checks their parent, text and
    // buttons, with Cancel answering both Enter and Escape, so that a hasty key keeps the rows.
    const auto look = [this, &asked](QMessageBox* box) {
        ++asked;
        QCOMPARE(box->objectName(), QStringLiteral("clearQuestion"));
        QCOMPARE(box->parentWidget(), &window());
        QVERIFY(box->informativeText().startsWith(QStringLiteral("3 recorded measurements have not been saved.")));
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
        QCOMPARE(box->escapeButton(), box->button(QMessageBox::Cancel));
        // The button in the question carries the same words as the one clicked in the window,
        // whatever they are.
        QCOMPARE(box->findChild<QAbstractButton*>("clearAll")->text(), button("btClear")->text());
    };
    AnswerNextBox(QMessageBox::Cancel, look);
    QTest::mouseClick(button("btClear"), Qt::LeftButton);
    QCOMPARE(asked, 1);
    QCOMPARE(m().Table.Rows().size(), std::size_t(3));
    // A cancelled question must not mark the rows as saved either, or the next Clear all would
    // drop them without asking.
    QCOMPARE(m().Table.Unsaved(), std::size_t(3));
    QCOMPARE(window().Model()->rowCount(), 3);

    AnswerNextBox("clearAll", look);
    QTest::mouseClick(button("btClear"), Qt::LeftButton);
    QCOMPARE(asked, 2);
    QVERIFY(m().Table.Rows().empty());
    QCOMPARE(window().Model()->rowCount(), 0);

    // Saved rows go without a question: a box left unanswered would fail the test's loop.
    record(2);
    // Marks the rows directly, so this test needs no file and no chooser.
    f->dispatch([this] { m().Table.MarkSaved(); });
    QTest::mouseClick(button("btClear"), Qt::LeftButton);
    QCOMPARE(asked, 2);
    QVERIFY(m().Table.Rows().empty());
}

// Delete of rows not yet saved asks as Clear all does, Cancel the default and keeping them;
// saved rows go at once.
void MeasurementsWindowTest::deleteAsksFirst() {
    open();
    record(3);
    int asked = 0;
    const auto look = [this, &asked](QMessageBox* box) {
        ++asked;
        QCOMPARE(box->objectName(), QStringLiteral("deleteQuestion"));
        QCOMPARE(box->parentWidget(), &window());
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
        QCOMPARE(box->escapeButton(), box->button(QMessageBox::Cancel));
        QCOMPARE(box->findChild<QAbstractButton*>("deleteRows")->text(), button("btDelete")->text());
    };
    // Two rows that are not neighbours, so that the deletion has to handle more than one range.
    select({0, 2});
    AnswerNextBox(QMessageBox::Cancel, look);
    QTest::keyClick(window().Table(), Qt::Key_Delete);
    QCOMPARE(asked, 1);
    QCOMPARE(m().Table.Rows().size(), std::size_t(3));
    // The question took the activation from the window. It is given back, and the rows are chosen
    // afresh, before the next attempt.
    QApplication::setActiveWindow(&window());
    select({0, 2});
    AnswerNextBox("deleteRows", look);
    QTest::mouseClick(button("btDelete"), Qt::LeftButton);
    QCOMPARE(asked, 2);
    QCOMPARE(m().Table.Rows().size(), std::size_t(1));
    // Positions 0 and 2 held the numbers 1 and 3, so number 2 is left.
    QCOMPARE(m().Table.Rows()[0].Number, 2);
    // With its last row saved, the same Delete key must work without a question, and asked stays
    // at 2.
    f->dispatch([this] { m().Table.MarkSaved(); });
    QApplication::setActiveWindow(&window());
    select({0});
    QTest::keyClick(window().Table(), Qt::Key_Delete);
    QCOMPARE(asked, 2);
    QVERIFY(m().Table.Rows().empty());
}

// The number column widens as the numbers grow, so that row 10000 shows all five digits.
void MeasurementsWindowTest::numbersFitTheirColumn() {
    open();
    const int column = int(Column::Number);
    const QFontMetrics metrics = window().Table()->fontMetrics();
    // Adds straight to the table with one set of read-outs and within one dispatch, which avoids
    // ten thousand separate ones. The numbers are what counts here, not the measured values.
    f->dispatch([this] {
        const ReadoutValues values = f->gases().ShownReadouts;
        for (int i = 0; i < 10000; ++i) m().Table.Add(Law::Boyle, values);
    });
    QCOMPARE(window().Model()->data(window().Model()->index(9999, column)).toString(),
             QStringLiteral("10000"));
    // The cell's text fits with the cell's margins to spare.
    QVERIFY2(window().Table()->columnWidth(column) >=
                 metrics.horizontalAdvance(QStringLiteral("10000")) + 2 * metrics.averageCharWidth(),
             qPrintable(QString::number(window().Table()->columnWidth(column))));
}

void MeasurementsWindowTest::copy() {
    open();
    TfGases& g = f->gases();
    record(1);
    // Row 1 keeps the standard state and the decimal point of its time; rows 2 and 3 are recorded
    // under another law, volume and separator.
    f->dispatch([&g] {
        g.rbBoyle.SetChecked(true);
        g.tbVolume.SetPosition(400);
        g.DecimalSeparator = ',';
    });
    record(2);
    QClipboard* clipboard = QGuiApplication::clipboard();

    select({0, 2});
    QTest::keyClick(window().Table(), Qt::Key_C, Qt::ControlModifier);
    const QString selected = clipboard->text();
    // The 0 and 2 are positions again, so the rows numbered 1 and 3 are copied and the one between
    // them is left out.
    QCOMPARE(selected, QString::fromStdString(TabSeparated(m().Table, {0, 2}, ",", m().Texts)));
    QStringList lines = selected.split('\n');
    QCOMPARE(lines.size(), 4);  // the headings, two rows, and the end of the last line
    QVERIFY(lines[0].startsWith(QStringLiteral("No.\tLaw\tVolume (L)\t")));
    // Row 1 was recorded while the point was in use, yet it is copied as 22,4, because the
    // separator in force at the moment of copying counts.
    QVERIFY2(lines[1].startsWith(QStringLiteral("1\tIdeal gas law\t22,4\t101,325\t")),
             qPrintable(lines[1]));

    // Nothing selected: the Copy button copies every row.
    window().Table()->selectionModel()->clearSelection();
    // The empty list given to TabSeparated() below stands for every row. The headings and three
    // rows each end in a line break, which makes four.
    QTest::mouseClick(button("btCopy"), Qt::LeftButton);
    QCOMPARE(clipboard->text(), QString::fromStdString(TabSeparated(m().Table, {}, ",", m().Texts)));
    QCOMPARE(clipboard->text().count('\n'), 4);
}

void MeasurementsWindowTest::suggestedFolder_data() {
    QTest::addColumn<QString>("home");  // HOME during the save; "<temp>" for a folder that exists
    QTest::addColumn<bool>("lastRemoved");  // a first save went to a folder since removed
    QTest::addColumn<QString>("folder");  // where the dialog starts: "<temp>" or "<working>"
    QTest::newRow("home") << "<temp>" << false << "<temp>";
    // The dialog once offered "nonexistent/x/measurements.csv", which a save put under the
    // working folder.
    QTest::newRow("a home that does not exist") << "/nonexistent/x" << false << "<working>";
    // An entry without a leading slash would be taken relative to the working folder, so it counts
    // as no home at all.
    QTest::newRow("a relative home") << "nonexistent/x" << false << "<working>";
    // The folder of the last save would be the first choice; once it is gone, the suggestion falls
    // back to the home folder.
    QTest::newRow("the last folder, removed since") << "<temp>" << true << "<temp>";
}

void MeasurementsWindowTest::suggestedFolder() {
    QFETCH(QString, home);
    QFETCH(bool, lastRemoved);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // HOME belongs to the whole process, so its value is kept and put back after the last save.
    const QByteArray before = qgetenv("HOME");
    qputenv("HOME", home == "<temp>" ? dir.path().toLocal8Bit() : home.toLocal8Bit());
    open();
    record(1);
    if (lastRemoved) {
        // Lives only within this block: its destructor deletes the folder at the closing brace,
        // after the save has gone there and before the next suggestion is made.
        QTemporaryDir last;
        const QString path = last.filePath(QStringLiteral("lesson.csv"));
        window().SetFileChooser(
            [&path](QWidget*, const QString&, const QStringList&, int&) { return path; });
        QTest::mouseClick(button("btSave"), Qt::LeftButton);
        QVERIFY(QFile::exists(path));
    }
    QString suggested;
    // Replaces the first chooser, whose captured path is gone by now. It notes the suggestion and
    // returns an empty name, which counts as cancelling, so nothing is written.
    window().SetFileChooser([&](QWidget*, const QString& s, const QStringList&, int&) {
        suggested = s;
        return QString();
    });
    QTest::mouseClick(button("btSave"), Qt::LeftButton);
    // Put back ahead of the checks below, since a failing one leaves the function at once.
    qputenv("HOME", before);

    QVERIFY2(QFileInfo(suggested).isAbsolute(), qPrintable(suggested));
    QCOMPARE(QFileInfo(suggested).absolutePath(),
             folder == "<temp>" ? QDir(dir.path()).absolutePath() : QDir::currentPath());
    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("measurements.csv"));
}

void MeasurementsWindowTest::save_data() {
    QTest::addColumn<Place>("place");
    // False for the cancelled dialog too, so save() tells that case from the failures by its
    // place.
    QTest::addColumn<bool>("written");
    QTest::newRow("a new file") << Place::NewFile << true;
    QTest::newRow("over a longer file: replaced whole") << Place::ExistingFile << true;
    QTest::newRow("into a folder without write permission") << Place::ReadOnlyFolder << false;
    QTest::newRow("a path that is a folder") << Place::Folder << false;
    QTest::newRow("the dialog cancelled") << Place::Cancelled << false;
    QTest::newRow("over a file, cut short by a file-size limit") << Place::FileSizeLimit << false;
    QTest::newRow("over a file on a full file system") << Place::FullFileSystem << false;
}

void MeasurementsWindowTest::save() {
    QFETCH(Place, place);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // QTemporaryDir makes a folder that only its owner may enter. Others get the right to read and
    // enter, so that the account taken on by Unprivileged can reach the locked folder inside.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther));
    const QString small = dir.filePath("small");
    // Declared after dir and so destroyed before it: the file system is unmounted before the
    // temporary folder is deleted.
    std::optional<SmallFileSystem> disk;
    if (place == Place::FullFileSystem) {
        QVERIFY(QDir().mkdir(small));
        disk.emplace(small);
        // Skips this row of data alone; the other places are still tested.
        if (!disk->Mounted()) QSKIP("no small file system can be mounted here");
    }
    QString path = QDir(disk ? small : dir.path()).filePath("lesson.csv");
    // Meant to be longer than the two-row CSV, so that a save which overwrote the file without
    // shortening it would leave a tail of x behind and fail the comparison.
    const QByteArray old(5000, 'x');
    const bool over = place == Place::ExistingFile || place == Place::FileSizeLimit ||
                      place == Place::FullFileSystem;
    if (over) {
        // The file is closed at the end of this block, so its bytes are on the disk before
        // FillUp() takes the rest of the space.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    const QString locked = dir.filePath("locked");
    if (place == Place::ReadOnlyFolder) {
        QVERIFY(QDir().mkdir(locked));
        // Read and enter but no write, for the owner as well, so the save is refused even when the
        // tests run as an ordinary user.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
        path = QDir(locked).filePath("lesson.csv");
    }
    // The chosen name itself becomes a folder, which a file cannot replace.
    if (place == Place::Folder) QVERIFY(QDir().mkdir(path));
    if (disk) disk->FillUp();

    open();
    record(2);
    // Made before the save, both as the expected content and for its length, from which the
    // file-size limit is worked out.
    const std::string csv = Csv(m().Table, m().Texts);
    std::optional<Unprivileged> user;
    std::optional<FileSizeLimit> limit;
    QString suggested;
    window().SetFileChooser([&](QWidget*, const QString& s, const QStringList&, int&) {
        suggested = s;
        // The restrictions begin inside the chooser, the last step before writing, so that opening
        // the window and recording run under ordinary conditions.
        if (place == Place::ReadOnlyFolder) user.emplace();
        // Half the length lets the writing start and then breaks it off: a text of 300 bytes would
        // be stopped at 150.
        if (place == Place::FileSizeLimit) limit.emplace(csv.size() / 2);
        return place == Place::Cancelled ? QString() : path;
    });
    QString error, detail;
    // An answer is prepared only where a box must appear. A cancelled dialog has to end quietly,
    // and there error stays empty.
    if (!written && place != Place::Cancelled) {
        AnswerNextBox(QMessageBox::Ok, [&](QMessageBox* box) {
            // The box's object name goes in front of its text, so one comparison below checks
            // both.
            error = box->objectName() + ": " + box->text();
            detail = box->informativeText();
        });
    }
    QTest::mouseClick(button("btSave"), Qt::LeftButton);
    // Lifted straight after the click, because the checks below read files and the folder is
    // deleted at the end, which need the ordinary rights.
    user.reset();
    limit.reset();

    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("measurements.csv"));
    QCOMPARE(m().Table.Rows().size(), std::size_t(2));
    // The rows count as saved only after a completed write; after a failure or Cancel both are
    // still unsaved, so the program goes on asking about them.
    QCOMPARE(m().Table.Unsaved(), std::size_t(written ? 0 : 2));
    QCOMPARE(window().Model()->rowCount(), 2);
    if (written) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray::fromStdString(csv));
        QCOMPARE(Entries(dir.path()), QStringList{"lesson.csv"});  // no temporary file left
        return;
    }
    if (place == Place::Cancelled) {
        QVERIFY(error.isEmpty());
        QVERIFY(Entries(dir.path()).isEmpty());
        return;
    }
    // The box names the path and the reason, and nothing was left behind.
    QCOMPARE(error, "saveError: The measurements could not be saved to " +
                        QDir::toNativeSeparators(path) + ".");
    QVERIFY2(detail.endsWith(QStringLiteral("\nThe table is kept as it was.")), qPrintable(detail));
    // Being longer than the closing sentence shows that a reason stands before it, whatever the
    // system's wording is.
    QVERIFY2(detail.size() > QStringLiteral("\nThe table is kept as it was.").size(),
             "no reason given");
    if (place == Place::ReadOnlyFolder) QVERIFY(Entries(locked).isEmpty());
    if (place == Place::Folder) QVERIFY(QFileInfo(path).isDir());
    if (place == Place::FileSizeLimit || place == Place::FullFileSystem) {
        // The system's own reason, and the old file whole with nothing beside it.
        const char* reason = std::strerror(place == Place::FileSizeLimit ? EFBIG : ENOSPC);
        // The expected reason is taken from the system, as EFBIG or ENOSPC, so the check holds in
        // whatever language the system words it.
        QVERIFY2(detail.startsWith(QString::fromLocal8Bit(reason) + '\n'), qPrintable(detail));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QStringList left = Entries(QFileInfo(path).absolutePath());
        // The filler is the test's own file; what remains must be the old file alone, without a
        // half-written copy beside it.
        left.removeAll("filler");
        QCOMPARE(left, QStringList{"lesson.csv"});
    }
}

void MeasurementsWindowTest::exitQuestion_data() {
    // Stored as int and turned back into a standard button where it is used.
    QTest::addColumn<int>("answer");
    QTest::addColumn<Ending>("ending");
    QTest::newRow("File › Exit, Cancel keeps running") << int(QMessageBox::Cancel) << Ending::Menu;
    QTest::newRow("title-bar close, Discard ends with 0")
        << int(QMessageBox::Discard) << Ending::TitleBar;
    QTest::newRow("File › Exit, Save writes the file and ends")
        << int(QMessageBox::Save) << Ending::Menu;
    QTest::newRow("error box's Abort, Cancel returns to the program")
        << int(QMessageBox::Cancel) << Ending::ErrorBoxAbort;
    QTest::newRow("error box's Abort, Discard ends with 0")
        << int(QMessageBox::Discard) << Ending::ErrorBoxAbort;
    QTest::newRow("error box's Abort, Save writes the file and ends")
        << int(QMessageBox::Save) << Ending::ErrorBoxAbort;
}

void MeasurementsWindowTest::exitQuestion() {
    QFETCH(int, answer);
    QFETCH(Ending, ending);
    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.csv");
    // Set for each row of data, but asked only when the answer is Save, so the file's existence at
    // the end tells whether saving took place.
    window().SetFileChooser(
        [&path](QWidget*, const QString&, const QStringList&, int&) { return path; });
    QWidget* main = f->mainWindow();
    int asked = 0;
    QString detail;
    const auto look = [&asked, &detail](QMessageBox* box) {
        ++asked;
        QCOMPARE(box->objectName(), QStringLiteral("saveQuestion"));
        detail = box->informativeText();
    };
    // Asks the program to end and answers the question with reply; after an Abort, the error
    // box comes first.
    const auto end = [&](QMessageBox::StandardButton reply) {
        switch (ending) {
        case Ending::Menu:
            // As with the other boxes, the answer is prepared first, because the question opens
            // while the action is being triggered.
            AnswerNextBox(reply, look);
            main->findChild<QAction*>("mFileExit")->trigger();
            break;
        case Ending::TitleBar:
            AnswerNextBox(reply, look);
            main->close();
            break;
        case Ending::ErrorBoxAbort:
            // Two boxes follow one another here. The answer to the question is prepared from
            // within the error box's own callback, so that it is not used up on the error box.
            AnswerNextBox(QMessageBox::Abort, [&look, reply](QMessageBox* box) {
                QCOMPARE(box->objectName(), QStringLiteral("errorBox"));
                AnswerNextBox(reply, look);
            });
            // The calculation was set up to fail before the loop began, so this click brings up
            // the error box.
            QTest::mouseClick(f->widget("btCalc"), Qt::LeftButton);
            break;
        }
    };
    if (ending == Ending::ErrorBoxAbort) ArmFailingCalculate(*f->view, f->gases());
    // The steps run inside the program's own event loop, whose end and exit code are then checked
    // from outside.
    const LoopRun run = RunLoop(*f->view, [&] {
        record(2);
        end(QMessageBox::StandardButton(answer));
        QCOMPARE(asked, 1);
        QVERIFY(detail.startsWith(QStringLiteral("2 recorded measurements have not been saved.")));
        // Save and Discard have already asked the program to end, so only Cancel goes on to show
        // that it still works.
        if (answer != QMessageBox::Cancel) return;
        QVERIFY(!f->app.Terminated());
        QVERIFY(main->isVisible());
        // Back in the program, the failed action undone and the rows kept.
        QCOMPARE(f->widget<QLineEdit>("edVolume")->text(), QStringLiteral("22.4"));
        QCOMPARE(window().Model()->rowCount(), 2);
        record(1);
        QCOMPARE(window().Model()->rowCount(), 3);
        // The cancelled rows of data must end as well, or the loop would run into its time limit.
        // They do so by the same way of ending, this time with Discard.
        end(QMessageBox::Discard);
    });
    QVERIFY(!run.timedOut);
    QCOMPARE(run.exitCode, 0);
    // Both ways end the loop with exit code 0, but after an Abort the application object is not
    // marked as terminated.
    QCOMPARE(f->app.Terminated(), ending != Ending::ErrorBoxAbort);
    QCOMPARE(QFileInfo::exists(path), answer == QMessageBox::Save);
}

void MeasurementsWindowTest::saveDialogLeavesNoSettings() {
    QTemporaryDir config;
    // An unset variable gives a null array and one set to nothing an empty one. The difference is
    // needed below to put back the same state.
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    // Qt's file dialog keeps its state in a settings file under this folder. Pointing it at an
    // empty temporary folder makes such a file visible to the check at the end.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // AskCsvFileName() returns only once its dialog is closed, so a timer that fires in the
    // meantime has to close it. The timer is on the heap and deletes itself after that.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The dialog may not be up at the first tick, so the timer goes on looking every 10 ms.
        if (!dialog) return;
        poll->stop();
        poll->deleteLater();
        dialog->reject();
    });
    poll->start(10);
    int type = 0;
    // A rejected dialog gives an empty name, the same value that the choosers above return for a
    // cancelled save.
    QCOMPARE(AskCsvFileName(f->mainWindow(), config.filePath("measurements.csv"), {"CSV"}, type),
             QString());
    // Setting the variable to an empty value would not be the same as leaving it unset, so the two
    // cases are restored separately.
    if (before.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", before);
    }
    QCOMPARE(Entries(config.path()), QStringList());
}

QTEST_MAIN(MeasurementsWindowTest)
#include "measurements_window_test.moc"
