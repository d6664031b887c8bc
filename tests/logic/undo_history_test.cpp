// Undo and Redo of the main window's actions: after n actions and k undos the whole window,
// its circles and its random source are as after n - k actions, and a redo brings back the
// window after the action; actions that changed nothing or were refused leave no step.
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "action_guard.h"
#include "float_error.h"
#include "gases_fixture.h"
#include "random_source.h"
#include "undo_history.h"
#include "window_observer.h"

using namespace kinetra;
using namespace kinetra::testing;

namespace {

// All that can be seen of the window, with the state of the random source behind the next
// circles' places.
struct Seen {
    std::string window;
    RandomState random;
};

// The main window with its guard and history, each action run as the dispatch point runs it.
struct Lesson {
    Window w;
    ActionGuard guard{*w.f};
    UndoHistory history;

    explicit Lesson(std::size_t bytes = UndoHistory::kBytes,
                    std::size_t steps = UndoHistory::kMaxSteps)
        : history(bytes, steps) {
        RandSeed(7);
        history.Start(*w.f);
    }

    // True when the action was kept: not refused by the guard, not ended by an error.
    bool Do(const std::function<void()>& action) {
        guard.Begin();
        try {
            action();
        } catch (const FloatError&) {
            guard.Undo();
            return false;
        }
        if (guard.Finish()) return false;
        history.Kept(*w.f);
        return true;
    }
    bool Act(const QString& step) {
        return Do([this, &step] {
            const QString problem = w.Act(step);
            if (!problem.isEmpty()) qFatal("%s", qPrintable(problem));
        });
    }
    bool Undo() { return Do([this] { history.Undo(*w.f); }); }
    bool Redo() { return Do([this] { history.Redo(*w.f); }); }

    Seen Now() const {
        Seen s{WindowText(*w.f), {}};
        SaveRandom(s.random);
        return s;
    }
};

#define COMPARE_SEEN(actual, expected, what)                                             \
    do {                                                                                 \
        const Seen& a_ = (actual);                                                       \
        const Seen& e_ = (expected);                                                     \
        QVERIFY2(a_.window == e_.window, qPrintable(QString("%1: the window differs:\n%2\n" \
                                                            "instead of\n%3")            \
                                                        .arg(what, a_.window.c_str(),    \
                                                             e_.window.c_str())));       \
        QVERIFY2(a_.random == e_.random, qPrintable(QString("%1: the draws differ").arg(what))); \
    } while (false)

}  // namespace

class UndoHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void undoRedoRetraceTheActions_data();
    void undoRedoRetraceTheActions();
    void noStepForNothingOrRefused();
    void newActionDropsTheUndone();
    void thousandOfTheLargestSteps();
};

void UndoHistoryTest::undoRedoRetraceTheActions_data() {
    QTest::addColumn<QString>("script");  // every step is kept and changes the window
    QTest::addColumn<int>("bytes");       // the history's bytes; 0 for the program's
    QTest::addColumn<int>("steps");       // the most steps it holds; 0 for the program's

    const QString everyKind =
        "rbBoyle, tbVolume=274, tbPressure=150, rbCharles, tbTemperature=300, tbVolume=500, "
        "rbAmontons, tbPressure=60, rbAvogadro, tbGas1=150, tbGas2=157, tbVolume=350, "
        "rbIdeal, cbResult=Volume, tbGas1=60, tbTemperature=-100, btCalc, cbResult=Pressure, "
        "tbVolume=700, btCalc, mFileReset, tbGas2=0, rbAvogadro, tbVolume=100";
    QTest::newRow("every kind of action") << everyKind << 0 << 0;
    QTest::newRow("circles come and go with the amounts")
        << "cbResult=Pressure, tbGas1=200, tbGas2=157, tbGas1=45, tbGas2=0, tbGas2=120, btCalc, "
           "tbGas1=46"
        << 0 << 0;
    QTest::newRow("a reset after moves under the ideal gas law, awaiting Calculate")
        << "cbResult=Volume, tbPressure=120, tbGas2=80, mFileReset, cbResult=Temperature, "
           "tbVolume=300, btCalc"
        << 0 << 0;
    // Fewer bytes than the steps take: the oldest go first and the history wraps round its
    // bytes many times, each step holding 100 to 357 circles.
    QTest::newRow("every kind of action in 8 KiB")
        << everyKind + ", mFileReset, " + everyKind << 8 * 1024 << 0;
    QTest::newRow("every kind of action, five steps at most") << everyKind << 0 << 5;
}

// After each of n actions and k undos the window is as after n - k actions, back to the
// oldest step held; redoing them all comes back to the window after the last action.
void UndoHistoryTest::undoRedoRetraceTheActions() {
    QFETCH(QString, script);
    QFETCH(int, bytes);
    QFETCH(int, steps);
    Lesson l(bytes ? std::size_t(bytes) : UndoHistory::kBytes,
             steps ? std::size_t(steps) : UndoHistory::kMaxSteps);
    std::vector<Seen> after{l.Now()};
    for (const QString& step : script.split(',')) {
        QVERIFY2(l.Act(step), qPrintable(step + " was refused"));
        after.push_back(l.Now());
    }
    const std::size_t n = after.size() - 1;
    QCOMPARE(l.history.Done(), l.history.Held());
    if (!bytes && !steps) QCOMPARE(l.history.Held(), n);
    if (steps) QCOMPARE(l.history.Held(), std::size_t(steps));
    const std::size_t held = l.history.Held();
    QVERIFY(held >= 2);

    for (std::size_t k = 1; k <= held; ++k) {
        QVERIFY(l.history.CanUndo());
        QVERIFY(l.Undo());
        COMPARE_SEEN(l.Now(), after[n - k], QString("after %1 undos").arg(k));
    }
    QVERIFY(!l.history.CanUndo());
    const Seen oldest = l.Now();
    QVERIFY(l.Undo());  // nothing left to undo: it changes nothing
    COMPARE_SEEN(l.Now(), oldest, QString("an undo too many"));
    for (std::size_t k = held; k-- > 0;) {
        QVERIFY(l.history.CanRedo());
        QVERIFY(l.Redo());
        COMPARE_SEEN(l.Now(), after[n - k], QString("redone to %1 undos").arg(k));
    }
    QVERIFY(!l.history.CanRedo());
    // Half way back and forth again, over steps already redone.
    for (std::size_t k = 1; k <= held / 2; ++k) QVERIFY(l.Undo());
    COMPARE_SEEN(l.Now(), after[n - held / 2], QString("undone again"));
    for (std::size_t k = 1; k <= held / 2; ++k) QVERIFY(l.Redo());
    COMPARE_SEEN(l.Now(), after[n], QString("redone again"));
    // The circles drawn after a redo are the ones the action's own draws would have led to.
    QVERIFY(l.Act("tbVolume=" + QString::number(l.w.f->tbVolume.Position() == 300 ? 310 : 300)));
    Lesson again(bytes ? std::size_t(bytes) : UndoHistory::kBytes);
    for (const QString& step : script.split(',')) QVERIFY(again.Act(step));
    QVERIFY(again.Act("tbVolume=" + QString::number(l.w.f->tbVolume.Position())));
    COMPARE_SEEN(l.Now(), again.Now(), QString("the next action"));
}

// Neither an action that changed nothing nor one the guard refused, nor one an error
// ended, makes a step; the About notice is no step and an undo leaves it as it is.
void UndoHistoryTest::noStepForNothingOrRefused() {
    Lesson l;
    TfGases& g = *l.w.f;
    QVERIFY(l.Act("rbBoyle, tbPressure=110, rbAvogadro"));
    const std::size_t held = l.history.Held();
    QVERIFY(l.Do([&g] { g.mHelpAbout.Click(); }));
    QVERIFY(g.popAbout.Visible);
    const Seen before = l.Now();
    QVERIFY(l.Act("rbAvogadro"));     // already checked
    QVERIFY(!l.Act("tbVolume=800"));  // more gas than the sliders hold: refused
    QVERIFY(!l.Do([&g] {
        g.tbVolume.SetPosition(500);
        throw FloatError(FloatError::Kind::Overflow);
    }));
    QCOMPARE(l.history.Held(), held);
    QVERIFY(l.Undo());
    QVERIFY(g.popAbout.Visible);
    QVERIFY(l.Redo());
    COMPARE_SEEN(l.Now(), before, QString("redone"));
}

// A new action after undos ends the undone steps: Redo has nothing to bring back.
void UndoHistoryTest::newActionDropsTheUndone() {
    Lesson l;
    QVERIFY(l.Act("rbBoyle"));
    const Seen start = l.Now();
    for (const char* step : {"tbVolume=300", "tbVolume=400", "tbVolume=500"}) QVERIFY(l.Act(step));
    QVERIFY(l.Undo());
    QVERIFY(l.Undo());
    QVERIFY(l.Act("rbCharles"));
    const Seen charles = l.Now();
    QVERIFY(!l.history.CanRedo());
    QCOMPARE(l.history.Held(), std::size_t(3));
    QVERIFY(l.Redo());
    COMPARE_SEEN(l.Now(), charles, QString("a redo with nothing undone"));
    for (int i = 0; i < 2; ++i) QVERIFY(l.Undo());
    COMPARE_SEEN(l.Now(), start, QString("undone to the start"));
}

// The largest step: 1000 circles drawn anew in a box that changes size, with the read-outs
// awaiting Calculate. The program's history holds well over 1000 of them.
void UndoHistoryTest::thousandOfTheLargestSteps() {
    Lesson l;
    GasState largest = l.w.f->State();
    largest.Quantity1 = largest.Quantity2 = 5.0;
    largest.Quantity = 10.0;
    largest.Temperature = 273.15;
    largest.Pressure = 227.09691;
    TfGases& g = *l.w.f;
    QVERIFY(l.Do([&g, &largest] {
        g.rbIdeal.SetChecked(true);
        g.cbResult.UserPick(0);
        g.SetState(largest);
        g.btCalc.Click();
    }));
    QCOMPARE(g.Molecules1().size() + g.Molecules2().size(), std::size_t(1000));
    constexpr int kSteps = 1010;
    std::vector<std::uint64_t> after;
    std::vector<RandomPosition> drawn;
    for (int i = 0; i < kSteps; ++i) {
        QVERIFY(l.Act(QString("tbVolume=%1").arg(i % 2 ? 760 : 800)));
        after.push_back(WindowHash(g));
        RandomState r;
        SaveRandom(r);
        drawn.push_back(r.at);
    }
    QVERIFY2(l.history.Held() >= 1000, qPrintable(QString::number(l.history.Held())));
    for (int k = 1; k <= 1000; ++k) {
        QVERIFY(l.Undo());
        QCOMPARE(WindowHash(g), after[std::size_t(kSteps - 1 - k)]);
    }
    RandomState r;
    SaveRandom(r);
    QVERIFY(r.at == drawn[kSteps - 1001]);
    QCOMPARE(g.Molecules1().size() + g.Molecules2().size(), std::size_t(1000));
}

QTEST_APPLESS_MAIN(UndoHistoryTest)
#include "undo_history_test.moc"
