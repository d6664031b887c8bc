// Random sequences of a pupil's mouse clicks and key presses, sent as real Qt input events to
// the real widgets: nothing crashes or hangs, every widget shows what its control holds, and
// what they show is a state that can exist and, unless marked as awaiting Calculate, obeys the
// gas law.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyleOptionButton>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>

#include "action_arguments.h"
#include "readable_colours.h"
#include "action_guard.h"
#include "drift.h"
#include "slider_handle.h"
#include <QChart>
#include <QClipboard>
#include <QLineSeries>
#include <QTableView>

#include "about_notice.h"
#include "app_view.h"
#include "float_error.h"
#include "form.h"
#include "gases.h"
#include "help.h"
#include "diagram.h"
#include "diagram_window.h"
#include "diagram_canvas.h"
#include "help_window.h"
#include "law_diagram.h"
#include "measurement_model.h"
#include "measurements.h"
#include "measurements_window.h"
#include "main_window.h"
#include "qt/loop_and_boxes.h"

using namespace kinetra;

namespace {

long long g_actions = 2000;  // per row; the first command-line argument
// The second command-line argument. The row of drifted states runs on this number plus one, so to
// replay a printed seed of that row, pass the number less one.
unsigned long long g_seed = 20261222;

// Answers every error box with a click on OK, once the box's own loop runs, and keeps what
// it said. The program's questions are answered where they are asked.
class ErrorBoxAnswerer : public QObject {
public:
    // A filter on the application object sees the events of all widgets, so a box is caught
    // without the test knowing when or by whom it will be made.
    ErrorBoxAnswerer() { qApp->installEventFilter(this); }
    ~ErrorBoxAnswerer() override { qApp->removeEventFilter(this); }

    int answered = 0;
    QStringList messages;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Show arrives before the box's modal loop has begun, so the click is put off to a zero
        // timer, which that loop then runs. Checking the object name leaves the program's question
        // boxes alone.
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) &&
            watched->objectName() == QLatin1String("errorBox")) {
            QTimer::singleShot(0, this, [this] {
                // The box is looked up again when the timer fires instead of keeping the watched
                // pointer, which might no longer be valid by then.
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                messages << box->text();
                ++answered;
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
        }
        // The event is passed on, so the box still shows as usual.
        return QObject::eventFilter(watched, event);
    }
};


// The part of a radio button that takes a click: its indicator and its caption.
QPoint RadioTarget(const QRadioButton& rb) {
    // initFrom copies the widget's size, state and font but not its caption. The text has to be
    // set by hand, or the style would measure the click area without it.
    QStyleOptionButton opt;
    opt.initFrom(&rb);
    opt.text = rb.text();
    return rb.style()->subElementRect(QStyle::SE_RadioButtonClickRect, &opt, &rb).center();
}

QColor ShownTextColour(const QLabel& label) { return label.palette().color(QPalette::WindowText); }

// The kinds of action, so that the end can tell that each of them reached the logic.
enum Kind { TrackClick, HandleDrag, Key, Radio, ListPopup, ListKey, Calculate, MenuBar,
            MenuAction, HelpClose, NoticeClick, Record, TableAction, ViewWindow, KindCount };
// Indexed by Kind, so the names must stay in the order of the enum. A kind added without a name
// would leave a null pointer here, and the messages below would read it.
const char* const kKindNames[KindCount] = {
    "track click", "handle drag", "slider key", "radio click", "list popup pick",
    "list key",    "Calculate",   "menu bar",   "menu action", "Help's Close", "notice click",
    "Record",      "table action", "view window"};

}  // namespace

// Each data row builds a new program, seeds the generator and repeats one cycle: act sends input
// to the widgets, pending events are handled, then the logic's state is checked and mismatch
// compares it with the widgets. Because every choice is drawn from rng_ in order, adding, removing
// or moving a draw changes the whole sequence that a seed stands for.
class GuiEventsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void widgetsFollowTheLogic_data();
    void widgetsFollowTheLogic();

private:
    struct Program {
        Program() {
            // The windows must exist before the view, which is given *fGases and *fHelp; hence the
            // view is made in the body and not in an initialiser.
            CreateWindows(app);
            view = std::make_unique<AppView>(app, *fGases, *fHelp);
        }
        Application app;  // declared first: the views go before the windows
        std::unique_ptr<AppView> view;
    };

    // One random action; returns its kind, and whether it reached the logic.
    Kind act(bool& tookEffect);
    // Ctrl+R in one of the shown windows, or the Record button.
    void record();
    // A row clicked, then Delete, Copy (whose text is checked) or, rarely, Clear; tookEffect
    // is set when the clipboard got the rows.
    void tableAction(bool& tookEffect);
    // The diagram or the measurements window opened by its key or closed by the window system.
    void viewWindow();
    MeasurementsWindowView& table() const { return p_->view->ViewOf<MeasurementsWindowView>(); }
    DiagramWindowView& diagram() const { return p_->view->ViewOf<DiagramWindowView>(); }
    TfMeasurements& measurements() const { return p_->view->FormOf<TfMeasurements>(); }
    TfDiagram& diagramForm() const { return p_->view->FormOf<TfDiagram>(); }
    void drift();
    // Empty when every widget shows its control's state, else what differs.
    QString mismatch() const;

    // Gives 0 to n - 1. n must be above zero, since a remainder by zero is undefined; callers
    // guard empty lists and zero widths before they draw.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    QWidget& main() const { return p_->view->MainWindow(); }
    template <class W>
    W* w(const Control& c) const {
        // Gives null when no widget of type W bears the control's name. The actions use the result
        // unchecked, so the controls they name must have widgets of the expected class.
        return main().findChild<W*>(QString::fromStdString(c.Name));
    }
    // A click where the widget lies, delivered to whatever widget the pupil would hit there.
    void clickAt(QWidget* target, QPoint local);
    std::uint64_t logicSnapshot() const;

    std::optional<Program> p_;
    std::mt19937_64 rng_;
};

void GuiEventsTest::initTestCase() {
    PrepareToolkit();
    // Passing nullptr hands back the handler in use until now. It is static so that the lambda can
    // reach it without a capture, because a lambda that captures cannot become the plain function
    // pointer Qt wants.
    static const QtMessageHandler next = qInstallMessageHandler(nullptr);
    // The offscreen platform warns at every show that it cannot raise a window.
    qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& m) {
        if (t == QtWarningMsg && m.startsWith(QLatin1String("This plugin does not support")))
            return;
        next(t, c, m);
    });
}

// Qt Test calls this after each data row, also when a failed check has left the test early, so no
// program outlives its row.
void GuiEventsTest::cleanup() { p_.reset(); }

void GuiEventsTest::widgetsFollowTheLogic_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<bool>("drifting");
    QTest::newRow("from the first state") << quint64(g_seed) << false;
    QTest::newRow("from drifted states") << quint64(g_seed + 1) << true;
}

void GuiEventsTest::widgetsFollowTheLogic() {
    QFETCH(quint64, seed);
    QFETCH(bool, drifting);
    p_.emplace();
    // Seeding per row makes a row's choices independent of how many draws the row before it made.
    rng_.seed(seed);
    // It must be in place before the first action: an error box runs its own loop inside the
    // action, and without an answer the test would wait there.
    ErrorBoxAnswerer answerer;
    p_->view->Dispatch([] { fGases->Show(); });
    QVERIFY(QTest::qWaitForWindowExposed(&main()));
    if (drifting) drift();

    int effective[KindCount] = {};
    for (long long i = 0; i < g_actions; ++i) {
        const QByteArray at = "seed " + QByteArray::number(seed) + ", action " +
                              QByteArray::number(i);
        // The draw is made in the drifting row alone, where about one action in forty starts from
        // a newly drifted state.
        if (drifting && pick(40) == 0) drift();
        bool tookEffect = false;
        const Kind kind = act(tookEffect);
        effective[kind] += tookEffect;
        // Events still queued by the action are handled before the checks, so that the widgets are
        // compared once they have settled.
        QCoreApplication::processEvents();
        // None of the actions chooses Exit or closes the main window, so an ended program is a
        // failure here.
        QVERIFY2(!p_->app.Terminated(), at);
        QVERIFY2(CheckState(fGases->State()) == StateFault::None,
                 (at + " (" + kKindNames[kind] + "): shows a state that cannot exist").constData());
        // After a pick the values may disagree until Calculate is pressed. Such a state passes as
        // long as the logic says that it is awaiting; one that does not say so is held to the law.
        QVERIFY2(fGases->AwaitingCalculation() || ObeysGasLaw(fGases->State()),
                 (at + " (" + kKindNames[kind] + "): shows, unmarked, a state off the gas law")
                     .constData());
        const QString differs = mismatch();
        QVERIFY2(differs.isEmpty(), (at + " (" + kKindNames[kind] + "): " + differs.toUtf8()).constData());
    }

    // Every way in must have reached the logic, or the sequence tested less than it claims;
    // Calculate takes effect only after a pick under the ideal gas law, so short runs may
    // never get there.
    for (int k = 0; g_actions >= 2000 && k < KindCount; ++k) {
        // Actions that found their target hidden or disabled were counted as without effect, so
        // this fails when a way in was tried but never once changed anything.
        QVERIFY2(effective[k] > 0, (QByteArray("never took effect: ") + kKindNames[k]).constData());
    }
    // The only error a pupil can raise is the floating-point one, and it is told as an undone
    // change.
    QStringList expected;
    for (auto kind : {FloatError::Kind::DivisionByZero, FloatError::Kind::InvalidOperation,
                      FloatError::Kind::Overflow}) {
        const FloatError error(kind);
        expected << QString::fromStdString(UndoneActionText(&error));
    }
    for (const QString& m : answerer.messages) QVERIFY2(expected.contains(m), qPrintable(m));
    // From the first state the sliders give ordinary values, so not even an expected error may
    // appear; error boxes are allowed in the drifting row alone.
    if (!drifting) QCOMPARE(answerer.answered, 0);
    QString reached;
    for (int k = 0; k < KindCount; ++k) reached += QStringLiteral(", %1 %2").arg(kKindNames[k]).arg(effective[k]);
    qInfo("%lld actions from seed %llu, %d error boxes answered; took effect%s", g_actions,
          static_cast<unsigned long long>(seed), answerer.answered, qPrintable(reached));
}

void GuiEventsTest::drift() {
    GasState s = fGases->State();
    // DriftState leaves s as it was when it refuses a state. The round is then skipped, though its
    // random numbers are used up.
    if (!DriftState(s, rng_)) return;
    fGases->SetState(s);
    // SetState changes the logic without passing the dispatch point. The empty action sent through
    // it lets the widgets catch up before they are compared.
    p_->view->Dispatch([] {});
}

void GuiEventsTest::clickAt(QWidget* target, QPoint local) {
    if (!target->isVisible()) return;  // a hidden control is not where the pupil clicks
    const QPoint inWindow = target->mapTo(&main(), local);
    // childAt finds the topmost visible child at the point, so whatever covers the target takes
    // the click in its place. Where no child lies there, the window itself gets it.
    QWidget* hit = main().childAt(inWindow);
    if (!hit) hit = &main();
    // The point is turned back into the coordinates of the widget that was hit, which need not be
    // the target.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&main(), inWindow));
}

std::uint64_t GuiEventsTest::logicSnapshot() const {
    // Enough of the logic's state to see that an action did something.
    const TfGases& g = *fGases;
    std::uint64_t h = 1469598103934665603ull;
    // Multiplying after each XOR makes the order count, so two values that change places alter the
    // result. The numbers are compared within one run and never stored.
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (const TrackBar* tb : {&g.tbVolume, &g.tbPressure, &g.tbTemperature, &g.tbGas1, &g.tbGas2})
        mix(static_cast<std::uint64_t>(tb->Position() + 1000));
    for (const RadioButton* rb : g.Laws.Buttons()) mix(rb->Checked());
    // With nothing picked the index is -1, which becomes 0 here.
    mix(static_cast<std::uint64_t>(g.cbResult.ItemIndex() + 1));
    mix(g.btCalc.Enabled);
    mix(fHelp->Visible);
    mix(g.popAbout.Visible);
    // The count is mixed in beside Visible so that showing a notice already on screen can be told
    // from doing nothing.
    mix(g.popAbout.ShowCount);
    mix(fHelp->ShowCount);
    for (const Edit* e : {&g.edVolume, &g.edPressure, &g.edTemperature, &g.edGas})
        mix(std::hash<std::string>{}(e->Text));
    // Both coordinates go into one number, so a move in either direction alone shows.
    for (const auto* list : {&g.Molecules1(), &g.Molecules2()})
        for (const auto& circle : *list) mix(static_cast<std::uint64_t>(circle->Left * 7919 + circle->Top));
    mix(measurements().Table.Version());
    // The list's type is written out because the two pointers have different types, from which the
    // loop could not deduce a common one.
    for (const Form* window : std::initializer_list<const Form*>{&diagramForm(), &measurements()}) {
        mix(window->Visible);
        mix(window->ShowCount);
    }
    return h;
}

Kind GuiEventsTest::act(bool& tookEffect) {
    TfGases& g = *fGases;
    TrackBar* bars[] = {&g.tbVolume, &g.tbPressure, &g.tbTemperature, &g.tbGas1, &g.tbGas2};
    // Taken before any input is sent; comparing it with a second snapshot at the end tells whether
    // the action changed the logic.
    const std::uint64_t before = logicSnapshot();
    Kind kind;
    // The number of case labels sets how often a kind comes: of 19, three are track clicks, three
    // slider keys, two drags and two radio clicks. A new kind needs a new number here, or it is
    // never drawn.
    switch (pick(19)) {
    case 0: case 1: case 2: {  // a click on the track beside the handle, or on the handle
        kind = TrackClick;
        auto* s = w<QSlider>(*bars[pick(5)]);
        const QRect handle = SliderHandle(*s);
        const int y = handle.center().y();
        // One click in four hits the handle, the others fall evenly right or left of it. With a
        // slider 200 wide and a handle from 90 to 100, the right side gives 101 + pick(99), so 101
        // to 199, and the left gives 0 to 89. The std::max keeps pick's argument at 1 or more when
        // the handle stands at an end.
        const int x = pick(4) == 0 ? handle.center().x()
                                   : (pick(2) ? handle.right() + 1 + pick(std::max(1, s->width() - handle.right() - 1))
                                              : pick(std::max(1, handle.left())));
        clickAt(s, QPoint(x, y));
        break;
    }
    case 3: case 4: {  // the handle dragged along the groove and let go
        kind = HandleDrag;
        auto* s = w<QSlider>(*bars[pick(5)]);
        const QPoint grab = SliderHandle(*s).center();
        // The events go straight to the slider, not through clickAt, so that press, moves and
        // release all reach the same widget.
        QTest::mousePress(s, Qt::LeftButton, {}, grab);
        for (int steps = 1 + pick(3); steps > 0; --steps) {
            QTest::mouseMove(s, QPoint(pick(s->width()), grab.y()));
        }
        // The release place is drawn anew and may differ from the last move, so the value can
        // still change on letting go.
        QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(pick(s->width()), grab.y()));
        break;
    }
    case 5: case 6: case 7: {  // a key on a focused slider
        kind = Key;
        static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                       Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        auto* s = w<QSlider>(*bars[pick(5)]);
        s->setFocus(Qt::TabFocusReason);
        // The key is drawn only for an enabled slider. That keeps runs repeatable, since whether
        // it is enabled follows from the seed too.
        if (s->isEnabled()) QTest::keyClick(s, keys[pick(8)]);
        break;
    }
    case 8: case 9: {
        kind = Radio;
        auto* rb = w<QRadioButton>(*g.Laws.Buttons()[pick(5)]);
        // The middle of the whole widget would not do: a button laid out wider than its caption
        // may not take a click there.
        clickAt(rb, RadioTarget(*rb));
        break;
    }
    case 10: {  // a pick in cbResult, through its popup or by keys
        auto* list = w<QComboBox>(g.cbResult);
        if (pick(2)) {
            kind = ListPopup;
            // An empty list is left before pick(list->count()), which would divide by zero. The
            // kind is set already, so the action counts as one without effect.
            if (!list->isEnabled() || list->count() == 0) break;
            list->showPopup();
            QAbstractItemView* view = list->view();
            const QRect item = view->visualRect(list->model()->index(pick(list->count()), 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
            // A popup left open would take the clicks meant for the widgets of the next action.
            if (view->isVisible()) list->hidePopup();
        } else {
            kind = ListKey;
            static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
            list->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(list, keys[pick(4)]);
        }
        break;
    }
    case 11: {
        kind = Calculate;
        auto* calc = w<QPushButton>(g.btCalc);
        clickAt(calc, calc->rect().center());
        break;
    }
    case 12: {  // a menu opened on the menu bar and an item clicked in it
        kind = MenuBar;
        auto* bar = main().findChild<QMenuBar*>(QString::fromStdString(g.mMain.Name));
        const char* items[] = {"mHelpHelp", "mHelpAbout", "mHelpHelp", "mFileReset"};
        // Reset needs a 0 from pick(8) and then the last of four items, so 1 in 32; otherwise it
        // would keep throwing away the state that the sequence has built up. Help stands twice in
        // the list and is the likelier choice.
        auto* item = main().findChild<QAction*>(items[pick(pick(8) == 0 ? 4 : 3)]);
        QMenu* menu = nullptr;
        // The menu is found through the item it holds. The item must therefore stand directly in a
        // menu of the bar, not in a submenu, or menu stays null and the next step fails.
        for (QAction* top : bar->actions())
            if (top->menu() && top->menu()->actions().contains(item)) menu = top->menu();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        if (menu->isVisible()) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        }
        // If the click did not close the menu, it is hidden here so that it does not catch later
        // input.
        if (menu->isVisible()) menu->hide();
        break;
    }
    case 13: {
        kind = MenuAction;
        const char* items[] = {"mHelpHelp", "mHelpAbout", "mFileReset"};
        // trigger() goes past the menus and does nothing for a disabled action. Reset comes up
        // once in 18: one in six, then one in three.
        main().findChild<QAction*>(items[pick(pick(6) == 0 ? 3 : 2)])->trigger();
        break;
    }
    case 14: {
        kind = HelpClose;
        QWidget& help = p_->view->HelpWindow();
        // Help is a window of its own, so its button is clicked directly; clickAt would look for
        // it inside the main window.
        if (help.isVisible()) QTest::mouseClick(help.findChild<QPushButton*>("btClose"), Qt::LeftButton);
        break;
    }
    case 15:
        kind = Record;
        record();
        break;
    case 16:
        kind = TableAction;
        tableAction(tookEffect);
        break;
    case 17:
        kind = ViewWindow;
        viewWindow();
        break;
    default: {
        kind = NoticeClick;
        QWidget& notice = p_->view->Notice();
        if (notice.isVisible()) {
            QTest::mouseClick(&notice, Qt::LeftButton, {},
                              QPoint(pick(notice.width()), pick(notice.height())));
        }
        break;
    }
    }
    // What tableAction reported is kept, because a copy changes the clipboard and nothing that the
    // snapshot covers.
    tookEffect = tookEffect || logicSnapshot() != before;
    return kind;
}

void GuiEventsTest::record() {
    // The main window is always in the list, so the draw from its size further down never gets
    // zero.
    std::vector<QWidget*> shown{&main()};
    for (QWidget* w : std::initializer_list<QWidget*>{&p_->view->HelpWindow(), &diagram(), &table()})
        if (w->isVisible()) shown.push_back(w);
    if (table().isVisible() && pick(3) == 0) {
        QTest::mouseClick(table().findChild<QPushButton*>("btRecord"), Qt::LeftButton);
        return;
    }
    QWidget* w = shown[static_cast<std::size_t>(pick(static_cast<int>(shown.size())))];
    // Qt matches a window's shortcuts against the active window, so the chosen one is made active
    // before the key is sent.
    QApplication::setActiveWindow(w);
    QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier);
}

void GuiEventsTest::tableAction(bool& tookEffect) {
    QTableView* view = table().Table();
    if (!table().isVisible()) {
        // With the table hidden this action merely opens it, and later ones find it there. Whether
        // it took effect is then for the snapshot to say.
        main().findChild<QAction*>("mViewMeasurements")->trigger();
        return;
    }
    QApplication::setActiveWindow(&table());
    const int rows = view->model()->rowCount();
    if (rows > 0) {
        const int row = pick(rows);
        // A row scrolled out of sight has its rectangle outside the viewport, where a click would
        // miss it.
        view->scrollTo(view->model()->index(row, 0));
        const QRect cell = view->visualRect(view->model()->index(row, pick(kColumnCount)));
        const Qt::KeyboardModifiers with = pick(3) == 0 ? Qt::ControlModifier : Qt::NoModifier;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, with, cell.center());
    }
    // Of eight numbers three delete, four copy and one may clear. The clear needs a further draw
    // of one in three, so it is 1 in 24 and rows have time to gather.
    switch (pick(8)) {
    case 0: case 1: case 2: {
        // Deleting rows not yet saved asks first (its box is the measurements window's
        // test's); here the answer is Delete, given without the box.
        const auto ask = measurements().OnAskDelete;
        // The handler is replaced for this one deletion and put back right after it, so the
        // program's own question stays in place for the rest of the run.
        measurements().OnAskDelete = [](std::size_t) { return true; };
        if (pick(2)) {
            QTest::mouseClick(table().findChild<QPushButton*>("btDelete"), Qt::LeftButton);
        } else {
            QTest::keyClick(view, Qt::Key_Delete);
        }
        measurements().OnAskDelete = ask;
        break;
    }
    case 7:
        if (pick(3) == 0) {
            // With rows not yet saved Clear all asks first, and either answer may come.
            const bool clear = pick(2) == 0;
            const std::size_t before = measurements().Table.Rows().size();
            const bool asks = measurements().Table.Unsaved() > 0;
            // The answer is arranged before the click, since the box runs its loop inside the
            // click and mouseClick returns only once it is closed.
            if (asks && clear) AnswerNextBox("clearAll", [](QMessageBox*) {});
            if (asks && !clear) AnswerNextBox(QMessageBox::Cancel, [](QMessageBox*) {});
            QTest::mouseClick(table().findChild<QPushButton*>("btClear"), Qt::LeftButton);
            // A refused question keeps all the rows; an agreed one, or none asked, leaves zero.
            // When this check fails it returns from this method alone, but Qt Test has marked the
            // test as failed.
            QCOMPARE(measurements().Table.Rows().size(), asks && !clear ? before : 0);
        }
        break;
    default: {
        std::vector<std::size_t> chosen;
        for (const QModelIndex& i : view->selectionModel()->selectedRows())
            chosen.push_back(static_cast<std::size_t>(i.row()));
        // Emptied first, so that text left by an earlier copy cannot pass for this one's. With no
        // rows the expected text is empty as well.
        QGuiApplication::clipboard()->clear();
        if (pick(2)) {
            QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        } else {
            QTest::mouseClick(table().findChild<QPushButton*>("btCopy"), Qt::LeftButton);
        }
        const QString copied = QGuiApplication::clipboard()->text();
        const QString expected = rows == 0 ? QString() : QString::fromStdString(measurements().CopyText(chosen));
        QVERIFY2(copied == expected, qPrintable("the clipboard holds " + copied.left(200)));
        // With an empty table there was nothing to copy, and the action does not count as one that
        // reached the logic.
        tookEffect = rows > 0;
        break;
    }
    }
}

void GuiEventsTest::viewWindow() {
    QWidget* windows[] = {&diagram(), &table()};
    QWidget* w = windows[pick(2)];
    // A visible window is closed half the time; otherwise its key is sent although it is open,
    // which tries showing it a second time.
    if (w->isVisible() && pick(2)) {
        w->close();
        return;
    }
    // The keys go to the main window even when another was active last, so it is activated first
    // for its shortcuts to match.
    QApplication::setActiveWindow(&main());
    QTest::keyClick(&main(), w == &diagram() ? Qt::Key_D : Qt::Key_M, Qt::ControlModifier);
}

// Stops at the first difference and names it. It goes through the main window's controls first,
// then the other windows, the recorded rows, the diagram and the molecules.
QString GuiEventsTest::mismatch() const {
    const TfGases& g = *fGases;
    auto q = [](const std::string& s) { return QString::fromStdString(s); };
    auto name = [&q](const Control& c) { return q(c.Name) + ": "; };
    int checkedWidgets = 0;
    for (const Control* c : g.Controls()) {
        QWidget* widget = main().findChild<QWidget*>(q(c->Name));
        // Shapes and images are passed over before the test for a missing widget, so they need
        // none of their own.
        if (c->Kind() == ControlKind::Shape || c->Kind() == ControlKind::Image) continue;
        if (!widget) return name(*c) + "no widget";
        if (widget->isEnabled() != c->Enabled) return name(*c) + "enabled differs";
        // isHidden() and Visible are opposites, so equal values mean a difference. isHidden()
        // tells whether the widget itself was hidden, whereas isVisible() would also be false
        // under a parent not on screen.
        if (widget->isHidden() == c->Visible) return name(*c) + "visibility differs";
        switch (c->Kind()) {
        case ControlKind::TrackBar: {
            const auto& tb = static_cast<const TrackBar&>(*c);
            // The cast is unchecked and rests on Kind(): a control kind given another widget class
            // has to be changed here too.
            const auto* s = static_cast<QSlider*>(widget);
            if (s->value() != tb.Position() || s->minimum() != tb.Min() || s->maximum() != tb.Max()) {
                return name(*c) + QStringLiteral("shows %1 in %2 … %3, holds %4 in %5 … %6")
                                      .arg(s->value()).arg(s->minimum()).arg(s->maximum())
                                      .arg(tb.Position()).arg(tb.Min()).arg(tb.Max());
            }
            if (s->singleStep() != tb.LineSize || s->pageStep() != tb.PageSize) return name(*c) + "steps differ";
            break;
        }
        case ControlKind::RadioButton: {
            const bool shown = static_cast<QRadioButton*>(widget)->isChecked();
            // Counted over all the controls so that, after the loop, exactly one law can be
            // required. Comparing button by button would let none or two pass if the logic had the
            // same fault.
            checkedWidgets += shown;
            if (shown != static_cast<const RadioButton&>(*c).Checked()) return name(*c) + "checked differs";
            break;
        }
        case ControlKind::Edit:
            if (static_cast<QLineEdit*>(widget)->text() != q(static_cast<const Edit&>(*c).Text))
                return name(*c) + "text differs";
            break;
        case ControlKind::Memo:
            if (static_cast<QPlainTextEdit*>(widget)->toPlainText() != q(static_cast<const Memo&>(*c).Text()))
                return name(*c) + "text differs";
            break;
        case ControlKind::Label: {
            const auto& label = static_cast<const Label&>(*c);
            const auto* shown = static_cast<QLabel*>(widget);
            if (shown->text() != q(label.Caption)) return name(*c) + "caption differs";
            // A colour of its own is shown as dark or light as reading on the window needs.
            const QColor want =
                label.FontColor.role == Color::Role::Rgb
                    ? ReadableOn(QColor(label.FontColor.r, label.FontColor.g, label.FontColor.b),
                                 QApplication::palette().color(QPalette::Window), 4.5)
                    : QApplication::palette(shown).color(QPalette::WindowText);
            if (ShownTextColour(*shown) != want) {
                return name(*c) + "colour " + ShownTextColour(*shown).name() + ", holds " + want.name();
            }
            break;
        }
        case ControlKind::PickList: {
            const auto& list = static_cast<const PickList&>(*c);
            const auto* combo = static_cast<QComboBox*>(widget);
            // The counts are compared first, so the index used on Items() below stays in range.
            if (combo->count() != static_cast<int>(list.Items().size())) return name(*c) + "item count differs";
            for (int i = 0; i < combo->count(); ++i)
                if (combo->itemText(i) != q(list.Items()[i])) return name(*c) + "items differ";
            if (combo->currentIndex() != list.ItemIndex()) {
                return name(*c) + QStringLiteral("shows item %1, holds %2")
                                      .arg(combo->currentIndex()).arg(list.ItemIndex());
            }
            break;
        }
        // Buttons have had their enabled and visible states compared above; their captions are not
        // compared.
        case ControlKind::Button:
        case ControlKind::Shape:
        case ControlKind::Image:
            break;
        }
    }
    if (checkedWidgets != 1) return QStringLiteral("%1 law buttons checked").arg(checkedWidgets);
    if (p_->view->HelpWindow().isVisible() != fHelp->Visible) return QStringLiteral("fHelp: visibility differs");
    if (p_->view->Notice().isVisible() != g.popAbout.Visible) return QStringLiteral("popAbout: visibility differs");
    if (diagram().isVisible() != diagramForm().Visible) return QStringLiteral("fDiagram: visibility differs");
    if (table().isVisible() != measurements().Visible) return QStringLiteral("fMeasurements: visibility differs");
    const auto& rows = measurements().Table.Rows();
    if (table().Model()->rowCount() != static_cast<int>(rows.size())) return QStringLiteral("the table's rows differ");
    // An empty table is left out because back() needs an element. Otherwise the equal count and
    // the last row's number stand for the whole table.
    if (!rows.empty() &&
        table().Model()->index(int(rows.size()) - 1, int(Column::Number)).data().toInt() != rows.back().Number)
        return QStringLiteral("the table's last row differs");
    if (diagramForm().Visible) {
        // The diagram is computed anew from the present state and set against what the window
        // holds, so a drawing that missed an update shows up. A hidden diagram is not compared.
        const LawDiagram d = DiagramOf(g, measurements().Texts);
        if (diagram().Canvas()->Present().Value() != d.Present)
            return QStringLiteral("the diagram's present point differs");
        const QList<QPointF> curve = diagram().Curve()->points();
        // Size and last point stand for the curve. An empty curve ends the test at the size,
        // before back() is called on it.
        if (curve.size() != static_cast<qsizetype>(d.Curve.size()) ||
            (!curve.isEmpty() && curve.back() != QPointF(d.Curve.back().X, d.Curve.back().Y)))
            return QStringLiteral("the diagram's curve differs");
        if (diagram().Chart()->title() != QString::fromStdString(d.Title))
            return QStringLiteral("the diagram's title differs");
    }
    // The last index is one below the count: with no molecules it is -1, and -1 + 1 matches a size
    // of 0.
    if (g.Molecules1().size() != std::size_t(g.LastMolecule1() + 1) ||
        g.Molecules2().size() != std::size_t(g.LastMolecule2() + 1)) {
        return QStringLiteral("molecule lists and their last indices differ");
    }
    return {};
}

int main(int argc, char** argv) {
    // The numbers must be taken before Qt sees the arguments. For "test 5000 7 -v2" skip is 2 and
    // argv + 2 reads "test -v2", so qtArgc is 4 - 2 = 2.
    const int skip = TakeActionArguments(argc, argv, g_actions, g_seed);
    int qtArgc = argc - skip;
    // QApplication keeps a reference to qtArgc, so it has to be a variable that lives as long as
    // the application. The test object is made after the application and is therefore destroyed
    // before it.
    QApplication toolkit(qtArgc, argv + skip);
    GuiEventsTest test;
    return QTest::qExec(&test, qtArgc, argv + skip);
}

#include "gui_events_test.moc"
