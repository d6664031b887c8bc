// A user action checked as a whole: refused when it would leave a state that cannot exist,
// undone when it fails, and in both cases the window is left exactly as it was.
#include <QTest>

#include <functional>
#include <optional>
#include <stdexcept>
#include <random>

#include "action_guard.h"
#include "float_error.h"
#include "gases_fixture.h"
#include "random_source.h"
#include "window_observer.h"

using namespace kinetra;
using namespace kinetra::testing;

Q_DECLARE_METATYPE(StateFault)

namespace {

struct Outcome {
    StateFault fault = StateFault::None;
    std::string note;      // what the pupil is told of a refusal
    bool failed = false;   // a FloatError ended the action
    std::string left;      // the window as the action left it, before the guard's check
    QString unexpected;    // how the window as left differs from what the caller expected
};

// Runs one step of a script the way the dispatch point runs a user action. inspect looks at
// the window as the action left it, before the guard undoes anything.
Outcome Guarded(Window& w, ActionGuard& guard, const QString& step,
                const std::function<QString(const TfGases&)>& inspect = {}) {
    Outcome o;
    auto look = [&] {
        o.left = WindowText(*w.f);
        if (inspect) o.unexpected = inspect(*w.f);
    };
    guard.Begin();
    try {
        const QString problem = w.Act(step);
        if (!problem.isEmpty()) qFatal("%s", qPrintable(problem));
    } catch (const FloatError&) {
        o.failed = true;
        look();
        guard.Undo();
    }
    if (!o.failed) look();
    const Refusal refused = guard.Finish();
    o.fault = refused.fault;
    o.note = refused.note;
    return o;
}

// Every step of the script is kept; empty when so, else what went wrong.
QString RunKept(Window& w, ActionGuard& guard, const QString& script) {
    for (const QString& step : script.split(',', Qt::SkipEmptyParts)) {
        const Outcome o = Guarded(w, guard, step.trimmed());
        if (o.failed || !o.note.empty()) return "step " + step + " was undone";
    }
    return {};
}

// The next two draws of Random(n) after seeding with seed, worked out from the generator's
// definition: two outputs make a 63-bit number, the first one its low half.
std::pair<std::int64_t, std::int64_t> DrawsAfterSeed(std::uint32_t seed, std::int64_t n) {
    std::mt19937 g(seed);
    auto next = [&g, n] {
        const std::uint64_t low = g();
        const std::uint64_t high = g() & 0x7FFFFFFFu;
        return static_cast<std::int64_t>((high << 32 | low) % static_cast<std::uint64_t>(n));
    };
    const std::int64_t first = next();
    return {first, next()};
}

// The lines of after that differ from before, for a failure message.
QString Differences(const std::string& before, const std::string& after) {
    const QStringList a = QString::fromStdString(before).split('\n');
    const QStringList b = QString::fromStdString(after).split('\n');
    QString out;
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i)) out += "\n  was " + a.value(i) + "\n  now " + b.value(i);
    }
    return out;
}

}  // namespace

class ActionGuardTest : public QObject {
    Q_OBJECT

private slots:
    void refusedActionLeavesNoTrace_data();
    void refusedActionLeavesNoTrace();
    void failedActionIsUndone_data();
    void failedActionIsUndone();
    void possibleActionsAreKept_data();
    void possibleActionsAreKept();
    void undoneActionTellsWhatAndWhy_data();
    void undoneActionTellsWhatAndWhy();
    void refusalTellsEachFaultApart();
};

void ActionGuardTest::refusedActionLeavesNoTrace_data() {
    QTest::addColumn<QString>("setup");   // steps that are all kept
    QTest::addColumn<QString>("action");  // the step that is refused
    QTest::addColumn<StateFault>("fault");
    QTest::addColumn<QString>("left");    // read-outs as the action would have left them
    QTest::addColumn<QString>("note");    // the first line of what the pupil is told

    // 80 L at 1 atm and 76.15 K hold 12.80 mol.
    QTest::newRow("Avogadro's volume at its end after 76 K: 3.57 mol of 6.8 and 6")
        << "cbResult=Gas quantity, tbTemperature=-197, rbAvogadro" << "tbVolume=800"
        << StateFault::AmountsDisagree
        << "edVolume=50 edGas=3.57 edGas1=6.8 edGas2=6 edPressure2=-91.675"
        << "In 80 L at 1 atm and -197 \u00b0C there would be 12.8 mol of gas, more than the "
           "3.57 mol the two gas sliders hold.";
    // 80 L at 111.322 kPa and 273.15 K hold 3.92 mol.
    QTest::newRow("Avogadro's volume at its end after a raised pressure")
        << "rbBoyle, tbPressure=110, rbAvogadro" << "tbVolume=800" << StateFault::AmountsDisagree
        << ""
        << "In 80 L at 1.1 atm and 0 \u00b0C there would be 3.92 mol of gas, more than the "
           "3.57 mol the two gas sliders hold.";
    QTest::newRow("Avogadro's volume at its lower end after Charles's warming")
        << "rbCharles, tbVolume=800, rbAvogadro" << "tbVolume=100" << StateFault::AmountsDisagree
        << "edGas=0.45 edGas2=0"
        << "In 10 L at 1 atm and 701.83 \u00b0C there would be only 0.12 mol of gas, less than "
           "the 0.45 mol the gas sliders hold at least.";
    // 2.47 mol at 2.24 atm and 975.15 K take 88.2 L.
    QTest::newRow("Avogadro's gas 2 at its end")
        << "cbResult=Gas quantity, tbTemperature=702, tbPressure=224, cbResult=Pressure, "
           "rbAvogadro"
        << "tbGas2=157" << StateFault::AmountsDisagree << ""
        << "At 2.24 atm and 702 \u00b0C, 2.47 mol would need 88.2 L, more than the 80 L the box "
           "holds.";
    QTest::newRow("Calculate of an amount beyond the gas sliders")
        << "cbResult=Gas quantity, tbTemperature=-197, tbVolume=274" << "btCalc"
        << StateFault::AmountsDisagree << "edGas1=2.59 edGas2=1.79 edGas=4.16"
        << "In 27.4 L at 1 atm and -197 \u00b0C there would be 4.39 mol of gas, more than the "
           "3.57 mol the two gas sliders hold.";
    // The volume's end reads 80 L back, whose pressure moves the pressure slider back: the
    // read-outs would show 285.8 L with a pressure of 1 atm.
    QTest::newRow("Boyle at 702 degrees, tbPressure to 28: 285.76 L beyond the slider")
        << "cbResult=Volume, tbTemperature=702, rbBoyle" << "tbPressure=28"
        << StateFault::OffGasLaw << "edVolume=285.8 edPressure=101.342"
        << "At 0.28 atm and 702 \u00b0C, 1 mol would need 285.8 L, more than the 80 L the box "
           "holds.";
    // 2.1 mol at 68.012 kPa and 610.035 K take 156.6 L; the read-outs would show 1.07 mol.
    QTest::newRow("Avogadro's gas 1 at its end, warmed: 156.6 L beyond the slider")
        << "rbBoyle, tbVolume=100, tbPressure=28, tbVolume=750, rbAmontons, tbTemperature=338, "
           "rbAvogadro"
        << "tbGas1=200" << StateFault::OffGasLaw << "edVolume=156.6 edGas=1.07"
        << "At 0.67 atm and 336.88 \u00b0C, 2.1 mol would need 156.6 L, more than the 80 L the "
           "box holds.";
}

// The whole window, every control, the circles and the random source, is as before.
void ActionGuardTest::refusedActionLeavesNoTrace() {
    QFETCH(QString, setup);
    QFETCH(QString, action);
    QFETCH(StateFault, fault);
    QFETCH(QString, left);
    QFETCH(QString, note);

    Window w;
    ActionGuard guard(*w.f);
    QCOMPARE(RunKept(w, guard, setup), QString());
    RandSeed(4711);
    const std::string before = WindowText(*w.f);

    const Outcome o = Guarded(w, guard, action, [&left](const TfGases& f) {
        return ReadoutMismatch(f, left);
    });
    QCOMPARE(static_cast<int>(o.fault), static_cast<int>(fault));
    QCOMPARE(QString::fromStdString(o.note).section('\n', 0, 0), note);
    QVERIFY(!o.failed);
    QVERIFY2(o.unexpected.isEmpty(), qPrintable(o.unexpected));
    QVERIFY2(o.left != before, "the action changed nothing, so the test shows nothing");
    const std::string after = WindowText(*w.f);
    QVERIFY2(after == before, qPrintable("the window changed:" + Differences(before, after)));
    // The draws go on as if the action had never been.
    const std::int64_t first = Random(1 << 30);
    const std::int64_t second = Random(1 << 30);
    QCOMPARE(std::make_pair(first, second), DrawsAfterSeed(4711, 1 << 30));
}

void ActionGuardTest::failedActionIsUndone_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("field");   // the one value set beyond what the read-outs round
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("action");  // the step that raises the error
    QTest::addColumn<QString>("left");    // law | enabled sliders | tbVolume, as left

    // The new law's button is checked while the old law's sliders are still free.
    QTest::newRow("a law switch that cannot place the temperature slider")
        << "rbBoyle" << "Temperature" << 1e19 << "rbCharles"
        << "rbCharles | tbVolume tbPressure | 224";
    QTest::newRow("a slider move whose pressure cannot be rounded")
        << "cbResult=Pressure" << "Pressure" << 1e300 << "tbVolume=274"
        << "rbIdeal | tbVolume tbTemperature tbGas1 tbGas2 | 274";
}

// The error leaves a half-done window; the undo puts back every control and the state.
void ActionGuardTest::failedActionIsUndone() {
    QFETCH(QString, setup);
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, action);
    QFETCH(QString, left);

    Window w;
    ActionGuard guard(*w.f);
    QCOMPARE(RunKept(w, guard, setup), QString());
    GasState s = w.f->State();
    (field == "Temperature" ? s.Temperature : s.Pressure) = value;
    w.f->SetState(s);
    const std::string before = WindowText(*w.f);

    const Outcome o = Guarded(w, guard, action, [&left](const TfGases& f) {
        const QString shown = QString::fromStdString(f.Laws.Checked()->Name) + " | " +
                              EnabledSliders(f) + " | " +
                              QString::number(f.tbVolume.Position());
        return shown == left ? QString() : "left " + shown;
    });
    QVERIFY(o.failed);
    QVERIFY2(o.unexpected.isEmpty(), qPrintable(o.unexpected));
    QCOMPARE(static_cast<int>(o.fault), static_cast<int>(StateFault::None));
    const std::string after = WindowText(*w.f);
    QVERIFY2(after == before, qPrintable("the window changed:" + Differences(before, after)));
}

void ActionGuardTest::possibleActionsAreKept_data() {
    QTest::addColumn<QString>("script");
    QTest::newRow("Boyle, tbVolume 224 to 274") << "rbBoyle, tbVolume=274";
    QTest::newRow("Calculate at 702 degrees and 0.28 atm: 285.76 L beyond the slider")
        << "cbResult=Volume, tbTemperature=702, tbPressure=28, btCalc";
    QTest::newRow("a temperature held for Boyle's law, then a volume step")
        << "cbResult=Volume, tbTemperature=100, rbBoyle, tbVolume=274";
    QTest::newRow("Avogadro, tbVolume 224 to 274") << "rbAvogadro, tbVolume=274";
    QTest::newRow("Avogadro, then File, Reset") << "rbAvogadro, tbVolume=300, mFileReset";
    QTest::newRow("Calculate of the gas quantity at 50 L")
        << "cbResult=Gas quantity, tbVolume=500, btCalc";
}

// An action that ends in a state that can exist is kept exactly as the handlers left it.
void ActionGuardTest::possibleActionsAreKept() {
    QFETCH(QString, script);
    std::string unguarded;
    {
        Window w;
        RandSeed(99);
        QCOMPARE(w.Act(script), QString());
        unguarded = WindowText(*w.f);
    }
    Window w;
    RandSeed(99);
    ActionGuard guard(*w.f);
    QCOMPARE(RunKept(w, guard, script), QString());
    const std::string guarded = WindowText(*w.f);
    QVERIFY2(guarded == unguarded, qPrintable("differs:" + Differences(unguarded, guarded)));
}

void ActionGuardTest::undoneActionTellsWhatAndWhy_data() {
    QTest::addColumn<int>("cause");  // a FloatError kind, or -1 for another error, -2 for none
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("why");
    QTest::newRow("division by zero") << int(FloatError::Kind::DivisionByZero)
                                      << "a value would have had to be divided by zero"
                                      << "Division by zero";
    QTest::newRow("invalid operation") << int(FloatError::Kind::InvalidOperation)
                                       << "a value became too large to show, or had no valid "
                                          "result"
                                       << "Invalid floating point operation";
    QTest::newRow("overflow") << int(FloatError::Kind::Overflow)
                              << "a value became too large to work with"
                              << "Floating point overflow";
    QTest::newRow("another error") << -1 << "something unexpected went wrong" << "out of memory";
    QTest::newRow("an error of unknown kind") << -2 << "something unexpected went wrong"
                                              << "unknown error";
}

// The first line tells the pupil what could not be done and that the change was undone;
// the second gives the technical reason.
void ActionGuardTest::undoneActionTellsWhatAndWhy() {
    QFETCH(int, cause);
    QFETCH(QString, what);
    QFETCH(QString, why);
    const std::runtime_error other("out of memory");
    std::optional<FloatError> floatError;
    if (cause >= 0) floatError.emplace(static_cast<FloatError::Kind>(cause));
    const std::exception* e = floatError ? &*floatError : cause == -1 ? &other : nullptr;

    const QStringList lines = QString::fromStdString(UndoneActionText(e)).split('\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], "The new values of the gas could not be worked out: " + what +
                           ". Your last change was undone, so the window shows the values "
                           "from before it.");
    QCOMPARE(lines[1], "Technical reason: " + why);
}

// Each reason has its own words, and the pupil learns that nothing changed.
void ActionGuardTest::refusalTellsEachFaultApart() {
    QCOMPARE(QString::fromStdString(RefusalText(StateFault::None)), QString());
    QStringList seen;
    for (StateFault f : {StateFault::VolumeNotPositive, StateFault::PressureNotPositive,
                         StateFault::TemperatureNotPositive, StateFault::QuantityNotPositive,
                         StateFault::Gas1Negative, StateFault::Gas2Negative,
                         StateFault::AmountsDisagree, StateFault::OffGasLaw}) {
        const QStringList lines = QString::fromStdString(RefusalText(f)).split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith("This change was not made: "), qPrintable(lines[0]));
        QCOMPARE(lines[1], QStringLiteral("Everything stays as it was."));
        QVERIFY2(!seen.contains(lines[0]), qPrintable(lines[0]));
        seen << lines[0];
    }
}

QTEST_APPLESS_MAIN(ActionGuardTest)
#include "action_guard_test.moc"
