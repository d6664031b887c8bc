// The dispatch point through the real widgets: the loop's end, the error box, sliders,
// radio buttons and the list forwarding the user's actions, Help › Help and Help › About.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>

#include <stdexcept>

#include "about_notice.h"
#include "canvas.h"
#include "error_box.h"
#include "float_error.h"
#include "help_window.h"
#include "measurements.h"
#include "loop_and_boxes.h"
#include "pupil_actions.h"
#include "view_test.h"

Q_DECLARE_METATYPE(kinetra::Guarded)

class AppViewTest : public ViewTest {
    Q_OBJECT

private slots:
    void endingTheLoop_data();
    void endingTheLoop();
    void errorBoxOkKeepsTheWindowUsable();
    void errorBoxAbortEndsTheLoop();
    void sliderActions_data();
    void sliderActions();
    void radioClickChangesTheLaw();
    void listPickEnablesCalculate();
    void helpToggles();
    void aboutToggles();
    void builtAtItsFirstShowing_data();
    void builtAtItsFirstShowing();
    void rowsRecordedUnseenAreAskedAbout();
    void failingTrackPressShowsOneBox();
    void noticeClosedByTheSystemIsHidden();
    void registeredViewFollowsEachAction();
    void failingSyncShowsTheBox_data();
    void failingSyncShowsTheBox();
    void guardedWorkShowsTheBox_data();
    void guardedWorkShowsTheBox();
    void failingZoomShowsTheBox_data();
    void failingZoomShowsTheBox();

private:
    QAction* action(const char* name) const { return f->mainWindow()->findChild<QAction*>(name); }
    // Guards a throwing handler behind btCalc, which writes a read-out before it fails.
    void armFailingCalculate() { ArmFailingCalculate(*f->view, f->gases()); }
};

void AppViewTest::endingTheLoop_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("withHelpAndNotice");
    QTest::newRow("File › Exit") << true << false;
    QTest::newRow("title-bar close") << false << false;
    QTest::newRow("File › Exit, help and notice showing") << true << true;
    QTest::newRow("title-bar close, help and notice showing") << false << true;
}

void AppViewTest::endingTheLoop() {
    QFETCH(bool, byMenu);
    QFETCH(bool, withHelpAndNotice);
    const LoopRun run = RunLoop(*f->view, [&] {
        QVERIFY(f->mainWindow()->isVisible());
        if (withHelpAndNotice) {
            action("mHelpHelp")->trigger();
            action("mHelpAbout")->trigger();
            QVERIFY(f->view->HelpWindow().isVisible() && f->view->Notice().isVisible());
        }
        if (byMenu) {
            action("mFileExit")->trigger();
        } else {
            f->mainWindow()->close();
        }
    });
    QVERIFY(!run.timedOut);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(f->app.Terminated());
}

void AppViewTest::errorBoxOkKeepsTheWindowUsable() {
    QVERIFY(f->showMain());
    armFailingCalculate();
    bool seen = false;
    AnswerNextBox(QMessageBox::Ok, [&seen](QMessageBox* box) {
        seen = true;
        QCOMPARE(box->icon(), QMessageBox::Critical);
        // What went wrong for the pupil, then the reason for whoever looks into it.
        QCOMPARE(box->text(), QStringLiteral("The new values of the gas could not be worked "
                                             "out: a value became too large to work with. Your "
                                             "last change was undone, so the window shows the "
                                             "values from before it.\nTechnical reason: "
                                             "Floating point overflow"));
        QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Abort);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
    });
    QTest::mouseClick(f->widget("btCalc"), Qt::LeftButton);
    QVERIFY(seen);
    // What the handler set before the error is undone, and the loop goes on serving.
    QCOMPARE(f->widget<QLineEdit>("edVolume")->text(), QStringLiteral("22.4"));
    action("mHelpHelp")->trigger();
    QVERIFY(f->view->HelpWindow().isVisible());
    QVERIFY(!f->app.Terminated());
}

void AppViewTest::errorBoxAbortEndsTheLoop() {
    armFailingCalculate();
    const LoopRun run = RunLoop(*f->view, [&] {
        AnswerNextBox(QMessageBox::Abort, [](QMessageBox*) {});
        QTest::mouseClick(f->widget("btCalc"), Qt::LeftButton);
    });
    QVERIFY(!run.timedOut);
    QCOMPARE(run.exitCode, 0);
}

void AppViewTest::sliderActions_data() {
    QTest::addColumn<int>("key");  // 0: a click on the track right of the handle
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("volume");
    QTest::newRow("track click: a page up") << 0 << 274 << "27.4";
    QTest::newRow("Right arrow: a line up") << int(Qt::Key_Right) << 234 << "23.4";
    QTest::newRow("Page Down: a page down") << int(Qt::Key_PageDown) << 174 << "17.4";
    QTest::newRow("Home: the minimum") << int(Qt::Key_Home) << 100 << "10";
}

// Under the ideal gas law a slider sets its own property and the read-outs follow; the
// pressure awaits Calculate meanwhile.
void AppViewTest::sliderActions() {
    QFETCH(int, key);
    QFETCH(int, position);
    QFETCH(QString, volume);
    kinetra::TfGases& g = f->gases();
    f->dispatch([&g] { g.cbResult.UserPick(1); });  // "Pressure": the volume slider is free
    QVERIFY(f->showMain());
    auto* slider = f->widget<QSlider>("tbVolume");
    QVERIFY(slider->isEnabled());
    if (key == 0) {
        pupil::ClickTrack(slider, true);
    } else {
        QTest::keyClick(slider, Qt::Key(key));
    }
    QCOMPARE(g.tbVolume.Position(), position);
    QCOMPARE(slider->value(), position);
    QCOMPARE(f->widget<QLineEdit>("edVolume")->text(), volume);
}

void AppViewTest::radioClickChangesTheLaw() {
    QVERIFY(f->showMain());
    auto* boyle = f->widget<QRadioButton>("rbBoyle");
    auto* ideal = f->widget<QRadioButton>("rbIdeal");
    QTest::mouseClick(boyle, Qt::LeftButton);
    QVERIFY(f->gases().rbBoyle.Checked());
    QVERIFY(boyle->isChecked());
    QVERIFY(!ideal->isChecked());
    // Boyle's law frees the volume and pressure sliders and hides Calculate.
    QVERIFY(f->widget("tbVolume")->isEnabled());
    QVERIFY(f->widget("tbPressure")->isEnabled());
    QVERIFY(f->widget("btCalc")->isHidden());
    const std::string law = f->gases().memoLaw.Text();

    // A click on the checked button changes nothing.
    QTest::mouseClick(boyle, Qt::LeftButton);
    QVERIFY(boyle->isChecked());
    QVERIFY(f->gases().rbBoyle.Checked());
    QCOMPARE(f->gases().memoLaw.Text(), law);
}

// Picking a property to compute enables Calculate (keyboard pick: Down from no selection).
void AppViewTest::listPickEnablesCalculate() {
    QVERIFY(f->showMain());
    auto* list = f->widget<QComboBox>("cbResult");
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(f->gases().cbResult.ItemIndex(), 0);
    QCOMPARE(list->currentText(), QStringLiteral("Volume"));
    QVERIFY(f->widget("btCalc")->isEnabled());
    QVERIFY(!f->widget("tbVolume")->isEnabled());
    QVERIFY(f->widget("tbPressure")->isEnabled());
}

void AppViewTest::helpToggles() {
    QVERIFY(f->showMain());
    QWidget& help = f->view->HelpWindow();
    QWidget* helpWidget = &help;
    QAction* toggle = action("mHelpHelp");
    toggle->trigger();
    QVERIFY(help.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    toggle->trigger();
    QVERIFY(help.isHidden());
    toggle->trigger();
    QVERIFY(help.isVisible());
    // Its Close button and its title-bar close both hide it and keep it.
    QTest::mouseClick(help.findChild<QPushButton*>("btClose"), Qt::LeftButton);
    QVERIFY(help.isHidden());
    toggle->trigger();
    help.close();
    QVERIFY(help.isHidden());
    QCOMPARE(&f->view->HelpWindow(), helpWidget);
    QVERIFY(!f->app.Terminated());
    // The main window stays usable while the help shows.
    toggle->trigger();
    action("mFileReset")->trigger();
    QVERIFY(help.isVisible());
}

void AppViewTest::aboutToggles() {
    QVERIFY(f->showMain());
    QWidget& notice = f->view->Notice();
    QAction* toggle = action("mHelpAbout");
    toggle->trigger();
    QVERIFY(notice.isVisible());
    toggle->trigger();
    QVERIFY(notice.isHidden());
    toggle->trigger();
    QVERIFY(notice.isVisible());
    // A click into the main window leaves it showing; a click on it hides it.
    QTest::mouseClick(f->widget("Label1"), Qt::LeftButton);
    QVERIFY(notice.isVisible());
    QTest::mouseClick(&notice, Qt::LeftButton, {}, QPoint(100, 80));
    QVERIFY(notice.isHidden());
    QVERIFY(!f->gases().popAbout.Visible);
    toggle->trigger();
    QVERIFY(notice.isVisible());
}

void AppViewTest::builtAtItsFirstShowing_data() {
    QTest::addColumn<QString>("window");  // the window's layout name
    QTest::addColumn<QString>("command");  // the menu command that shows it
    QTest::newRow("help") << "fHelp" << "mHelpHelp";
    QTest::newRow("measurements") << "fMeasurements" << "mViewMeasurements";
    QTest::newRow("diagram") << "fDiagram" << "mViewDiagram";
}

// A window that a lesson may never open is not built at start; once opened it is the one
// window from then on, with the main window's keys.
void AppViewTest::builtAtItsFirstShowing() {
    QFETCH(QString, window);
    QFETCH(QString, command);
    QVERIFY(f->showMain());
    const auto built = [&window]() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == window) return w;
        }
        return nullptr;
    };
    QCOMPARE(built(), nullptr);
    action("mFileReset")->trigger();
    QCOMPARE(built(), nullptr);

    QAction* open = action(qPrintable(command));
    open->trigger();
    QWidget* shown = built();
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QVERIFY(shown->actions().contains(action("mHelpHelp")));
    shown->close();
    QVERIFY(shown->isHidden());
    open->trigger();
    QCOMPARE(built(), shown);
    QVERIFY(shown->isVisible());
}

// Record's key works before the measurements window was ever opened, and the rows it records
// are asked about before the program ends, as rows recorded in the window are.
void AppViewTest::rowsRecordedUnseenAreAskedAbout() {
    QVERIFY(f->showMain());
    QTest::keyClick(f->widget("tbVolume"), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(f->measurements().Table.Rows().size(), std::size_t(1));
    QVERIFY(!f->measurements().Visible);
    QString asked;
    AnswerNextBox(QMessageBox::Cancel, [&asked](QMessageBox* box) { asked = box->objectName(); });
    action("mFileExit")->trigger();
    QCOMPARE(asked, QStringLiteral("saveQuestion"));
    QVERIFY(!f->app.Terminated());
    QCOMPARE(f->measurements().Table.Rows().size(), std::size_t(1));
}

// A press on the track whose handler fails: the error box takes the release, and after OK the
// slider must not go on paging by itself, failing at every step.
void AppViewTest::failingTrackPressShowsOneBox() {
    kinetra::TfGases& g = f->gases();
    f->dispatch([&g] { g.cbResult.UserPick(1); });  // "Pressure": tbVolume is free
    QVERIFY(f->showMain());
    kinetra::GasState drifted = g.State();
    drifted.Pressure = 1e300;  // the read-outs can no longer round it
    g.SetState(drifted);
    auto* slider = f->widget<QSlider>("tbVolume");
    const QPoint at = pupil::TrackPoint(slider, true);

    int boxes = 0;
    auto* poll = new QTimer(slider);
    QObject::connect(poll, &QTimer::timeout, [&boxes, slider, at] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        ++boxes;
        // The pupil lets go of the mouse while the box shows, then presses OK.
        QTest::mouseRelease(slider->window()->windowHandle(), Qt::LeftButton, {},
                            slider->mapTo(slider->window(), at));
        box->button(QMessageBox::Ok)->click();
    });
    poll->start(10);
    QTest::mousePress(slider, Qt::LeftButton, {}, at);
    // Longer than the press's repeat delay and several of its steps.
    QTest::qWait(1000);
    poll->stop();

    // The failed step is undone: the slider is back where the press found it.
    QCOMPARE(boxes, 1);
    QCOMPARE(g.tbVolume.Position(), 224);
    QCOMPARE(slider->value(), 224);
    QVERIFY(slider->isEnabled());
}

// Alt+F4 or any close that the window system asks of the notice hides it through the logic,
// so that the next Help › About shows it again.
void AppViewTest::noticeClosedByTheSystemIsHidden() {
    QVERIFY(f->showMain());
    QWidget& notice = f->view->Notice();
    action("mHelpAbout")->trigger();
    QVERIFY(notice.isVisible());
    notice.close();
    QVERIFY(notice.isHidden());
    QVERIFY(!f->gases().popAbout.Visible);
    action("mHelpAbout")->trigger();
    QVERIFY(notice.isVisible());
}

namespace {

// A window added later: it notes, at each update, what the main window's widget shows, which
// the main window's view must already have brought up to date.
class ReadoutWatcher final : public kinetra::View {
public:
    explicit ReadoutWatcher(const QLineEdit* readout) : readout_(readout) {}
    void Sync() override { seen.push_back(readout_->text()); }
    QStringList seen;

private:
    const QLineEdit* readout_;
};

}  // namespace

// A view registered after the built-in ones is updated once at registration, then once per
// outermost action (a nested one waits for the outer), after the views before it.
void AppViewTest::registeredViewFollowsEachAction() {
    auto* readout = f->widget<QLineEdit>("edVolume");
    const QString start = readout->text();
    QVERIFY(!start.isEmpty());
    ReadoutWatcher& watcher = f->view->AddView(std::make_unique<ReadoutWatcher>(readout));
    QCOMPARE(watcher.seen, QStringList{start});
    kinetra::TfGases& g = f->gases();
    kinetra::AppView& view = *f->view;
    f->dispatch([&g, &view] {
        g.edVolume.Text = "outer";
        view.Dispatch([&g] { g.edVolume.Text = "nested"; });
    });
    QCOMPARE(watcher.seen, (QStringList{start, QStringLiteral("nested")}));
    QCOMPARE(&f->view->ViewOf<ReadoutWatcher>(), &watcher);
}

namespace {

// A window added later whose update fails while fail is set.
class FailingView final : public kinetra::View {
public:
    void Sync() override {
        if (fail) throw std::runtime_error("The window could not be updated");
    }
    bool fail = false;
};

}  // namespace

void AppViewTest::failingSyncShowsTheBox_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("OK: the loop goes on") << int(QMessageBox::Ok);
    QTest::newRow("Abort: the loop ends") << int(QMessageBox::Abort);
}

// An error in the update after an action is shown in the error box like a handler's, and the
// views before the failing one have been brought up to date.
void AppViewTest::failingSyncShowsTheBox() {
    QFETCH(int, answer);
    FailingView& failing = f->view->AddView(std::make_unique<FailingView>());
    kinetra::TfGases& g = f->gases();
    kinetra::AppView& view = *f->view;
    QString shown;
    bool reported = false;
    const LoopRun run = RunLoop(view, [&] {
        failing.fail = true;
        AnswerNextBox(QMessageBox::StandardButton(answer),
                      [&shown](QMessageBox* box) { shown = box->text(); });
        reported = !view.Dispatch([&g] { g.edVolume.Text = "set by the action"; });
        if (answer != QMessageBox::Ok) return;
        QCOMPARE(f->widget<QLineEdit>("edVolume")->text(), QStringLiteral("set by the action"));
        failing.fail = false;
        QVERIFY(view.Dispatch([&g] { g.edVolume.Text = "the next action"; }));
        QCOMPARE(f->widget<QLineEdit>("edVolume")->text(), QStringLiteral("the next action"));
        action("mFileExit")->trigger();
    });
    QVERIFY(!run.timedOut);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(shown, QStringLiteral("The window could not be updated"));
    QVERIFY(reported);
    // Abort ends the loop without the logic's termination.
    QCOMPARE(f->app.Terminated(), answer == QMessageBox::Ok);
}

void AppViewTest::guardedWorkShowsTheBox_data() {
    QTest::addColumn<bool>("standardError");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<kinetra::Guarded>("outcome");
    QTest::newRow("a standard error, OK")
        << true << int(QMessageBox::Ok) << "The window could not be built"
        << kinetra::Guarded::Failed;
    QTest::newRow("anything else thrown, Abort")
        << false << int(QMessageBox::Abort) << "An unexpected error occurred."
        << kinetra::Guarded::Aborted;
}

// The protection that start-up runs in: the box stands on its own, before any window exists.
void AppViewTest::guardedWorkShowsTheBox() {
    QFETCH(bool, standardError);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(kinetra::Guarded, outcome);
    QString shown;
    QWidget* parent = f->mainWindow();  // replaced by the box's own parent
    AnswerNextBox(QMessageBox::StandardButton(answer), [&shown, &parent](QMessageBox* box) {
        shown = box->text();
        parent = box->parentWidget();
    });
    const kinetra::Guarded result = kinetra::RunGuarded(nullptr, [standardError] {
        if (standardError) throw std::runtime_error("The window could not be built");
        throw 42;
    });
    QCOMPARE(result, outcome);
    QCOMPARE(shown, message);
    QCOMPARE(parent, nullptr);
}

namespace {

// A window added later whose zoom fails while fail is set.
class FailingZoomWindow final : public QWidget, public kinetra::View {
public:
    void Sync() override {}
    void ApplyZoom(const kinetra::Zoom&) override {
        if (fail) throw std::runtime_error("The window could not be zoomed");
    }
    bool fail = false;
};

}  // namespace

void AppViewTest::failingZoomShowsTheBox_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("View › Zoom In") << "mViewZoomIn";
    QTest::newRow("View › Full Screen") << "mViewFullScreen";
    QTest::newRow("Ctrl with the wheel") << "";
}

// A zoom command and the wheel are user actions like any other: an error in them is shown in
// the error box instead of crossing the toolkit, and the program goes on.
void AppViewTest::failingZoomShowsTheBox() {
    QFETCH(QString, command);
    QVERIFY(f->showMain());
    auto& failing = f->view->AddView(std::make_unique<FailingZoomWindow>());
    QCOMPARE(failing.Window(), &failing);
    failing.fail = true;
    QString shown;
    AnswerNextBox(QMessageBox::Ok, [&shown](QMessageBox* box) { shown = box->text(); });
    if (!command.isEmpty()) {
        action(command.toLatin1().constData())->trigger();
    } else {
        QWidget* canvas = f->view->MainWindow().PaintArea();
        const QPoint centre = canvas->rect().center();
        QWheelEvent up(centre, canvas->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &up);
    }
    QVERIFY2(shown.endsWith(QStringLiteral("The window could not be zoomed")), qPrintable(shown));
    failing.fail = false;
    action("mHelpHelp")->trigger();
    QVERIFY(f->view->HelpWindow().isVisible());
    QVERIFY(!f->app.Terminated());
}

QTEST_MAIN(AppViewTest)
#include "app_view_test.moc"
