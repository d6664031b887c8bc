// Any sequence of a pupil's actions, each checked as a whole as the dispatch point checks it,
// keeps the window consistent, never shows a state that cannot exist or, unmarked, one off
// the gas law, records none of those, leaves no trace when refused or failed, and raises no
// error but the floating-point one; with Undo and Redo among them, each brings back exactly
// the window of its step.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "action_arguments.h"
#include "action_guard.h"
#include "diagram.h"
#include "drift.h"
#include "float_error.h"
#include "gases.h"
#include "help.h"
#include "law_diagram.h"
#include "measurements.h"
#include "random_source.h"
#include "undo_history.h"
#include "window_observer.h"

using namespace kinetra;
using kinetra::testing::WindowHash;

namespace {

// The number of actions: the first command-line argument, else a quick default.
long long g_actions = 20000;
unsigned long long g_seed = 20261222;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One pupil, acting through the controls the way the view forwards Qt's events.
class Pupil {
public:
    explicit Pupil(std::uint64_t seed) : rng_(seed) {}

    void Act(TfGases& g, TfHelp& h, TfDiagram& d, TfMeasurements& m) {
        switch (Pick(15)) {
        case 0: case 1: case 2: case 3: {  // drag a slider anywhere on its range
            TrackBar& tb = Slider(g);
            if (tb.Enabled) tb.SetPosition(tb.Min() + Pick(tb.Max() - tb.Min() + 1));
            break;
        }
        case 4: case 5: {  // a click on the track or a Page key: a page step either way
            TrackBar& tb = Slider(g);
            if (tb.Enabled) tb.SetPosition(tb.Position() + (Pick(2) ? tb.PageSize : -tb.PageSize));
            break;
        }
        case 6: {  // an arrow key
            TrackBar& tb = Slider(g);
            if (tb.Enabled) tb.SetPosition(tb.Position() + (Pick(2) ? tb.LineSize : -tb.LineSize));
            break;
        }
        case 7: case 8:
            g.Laws.Buttons()[Pick(5)]->SetChecked(true);
            break;
        case 9:
            if (!g.cbResult.Items().empty())
                g.cbResult.UserPick(Pick(static_cast<int>(g.cbResult.Items().size())));
            break;
        case 10:
            g.btCalc.Click();
            break;
        case 11:
            if (Pick(8) == 0) g.mFileReset.Click();
            break;
        case 12:
            switch (Pick(3)) {
            case 0: g.mHelpHelp.Click(); break;
            case 1: g.mHelpAbout.Click(); break;
            default: h.btClose.Click(); break;
            }
            break;
        case 13:
            Measure(d, m);
            break;
        default:
            if (Pick(50) == 0) Drift(g);
            break;
        }
    }

    // The rows last copied, as text; empty when the last action copied nothing.
    std::string Copied;

private:
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

    TrackBar& Slider(TfGases& g) {
        TrackBar* all[] = {&g.tbVolume, &g.tbPressure, &g.tbTemperature, &g.tbGas1, &g.tbGas2};
        return *all[Pick(5)];
    }

    // Record, Delete, Clear, Copy and the two windows of the View menu. Clear comes rarely
    // enough that the table holds some rows, often enough that copying stays quick.
    void Measure(TfDiagram& d, TfMeasurements& m) {
        const int rows = static_cast<int>(m.Table.Rows().size());
        switch (Pick(8)) {
        case 0: case 1: case 2: m.btRecordClick(); break;
        case 3:
            if (rows > 0) m.DeleteRows({static_cast<std::size_t>(Pick(rows))});
            break;
        case 4: {
            std::vector<std::size_t> chosen;
            for (int i = 0, n = Pick(4); i < n && rows > 0; ++i) {
                chosen.push_back(static_cast<std::size_t>(Pick(rows)));
            }
            Copied = m.CopyText(chosen);
            break;
        }
        case 5:
            if (Pick(4) == 0) m.btClearClick();
            break;
        case 6: (Pick(2) ? d.mViewDiagram : m.mViewMeasurements).Click(); break;
        default: (Pick(2) ? static_cast<Form&>(d) : m).Close(); break;
        }
    }

    void Drift(TfGases& g) {
        GasState s = g.State();
        if (DriftState(s, rng_)) g.SetState(s);
    }

    std::mt19937_64 rng_;
};

// Empty when the table is consistent: numbers rising, values finite (every row's texts read
// when all is set), a row just recorded showing what the read-outs show, and copied text
// with a line for a row.
QByteArray MeasurementsMismatch(const TfGases& g, const TfMeasurements& m, std::size_t rowsBefore,
                                const std::string& copied, bool all) {
    const auto& rows = m.Table.Rows();
    if (m.Table.Unsaved() > rows.size()) return "more unsaved rows than rows";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0 && rows[i].Number <= rows[i - 1].Number) return "row numbers out of order";
        for (int c = int(Column::Volume); all && c < kColumnCount; ++c) {
            const std::string t = Lower(CellText(rows[i], Column(c), ".", m.Texts));
            if (t.find("inf") != std::string::npos || t.find("nan") != std::string::npos)
                return QByteArray("a row shows ") + t.c_str();
        }
    }
    if (rows.size() == rowsBefore + 1) {
        const Measurement& last = rows.back();
        if (CellText(last, Column::Volume, g.DecimalSeparator, m.Texts) != g.edVolume.Text ||
            CellText(last, Column::Pressure2, g.DecimalSeparator, m.Texts) != g.edPressure2.Text)
            return "the recorded row differs from the read-outs";
    }
    if (!copied.empty() && std::count(copied.begin(), copied.end(), '\n') < 2 && !rows.empty())
        return "copied text without rows";
    return {};
}

// Empty when the diagram of the present state has a finite curve and its point on the axes.
QByteArray DiagramMismatch(const TfGases& g, const TfMeasurements& m) {
    const LawDiagram d = DiagramOf(g, m.Texts);
    for (const PlotPoint& p : d.Curve)
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return "the curve is not finite";
    if (!(d.X.Min < d.X.Max && d.Y.Min < d.Y.Max)) return "an axis has no extent";
    if (d.Present.X < d.X.Min || d.Present.X > d.X.Max || d.Present.Y < d.Y.Min ||
        d.Present.Y > d.Y.Max)
        return "the present point lies off the axes";
    if (d.X.Ticks.empty() || d.Y.Ticks.size() < 2) return "an axis without labels";
    return {};
}

// What the undo history is checked against: the window without the About notice, which comes
// and goes by itself and is no step, and the random source behind the next circles.
struct StepSeen {
    std::uint64_t window = 0;
    RandomState random;
    friend bool operator==(const StepSeen&, const StepSeen&) = default;
};

struct NoNoticeHash : kinetra::testing::HashSink {
    bool skipping = false;
    void Item(std::string_view name) {
        skipping = name == "popAbout";
        if (!skipping) HashSink::Item(name);
    }
    void Number(std::int64_t n) {
        if (!skipping) HashSink::Number(n);
    }
    void Text(std::string_view t) {
        if (!skipping) HashSink::Text(t);
    }
};

StepSeen SeenNow(const TfGases& g) {
    NoNoticeHash sink;
    kinetra::testing::ObserveWindow(g, sink);
    StepSeen s{sink.h, {}};
    SaveRandom(s.random);
    return s;
}

// The program's forms, created as the program creates them.
struct Forms {
    Forms() {
        app.CreateForm(fGases);
        app.CreateForm(fHelp);
        app.CreateForm(diagram);
        app.CreateForm(measurements);
    }
    Application app;
    TfDiagram* diagram = nullptr;
    TfMeasurements* measurements = nullptr;
};

}  // namespace

class RandomActionsTest : public QObject {
    Q_OBJECT

private slots:
    void windowStaysConsistent();
    void undoAndRedoRetraceTheRun();
};

void RandomActionsTest::windowStaysConsistent() {
    Forms forms;
    TfDiagram* diagram = forms.diagram;
    TfMeasurements* measurements = forms.measurements;
    // The start seeds the circles' places from the clock; from a fixed seed every run passes
    // through the same states, so that their hash below can be compared between builds.
    RandSeed(static_cast<std::uint32_t>(g_seed));
    TfGases& g = *fGases;
    TfMeasurements& m = *measurements;
    Pupil pupil(g_seed);
    const QByteArray where = "seed " + QByteArray::number(qulonglong(g_seed)) + ", action ";
    long long floatErrors = 0;

    ActionGuard guard(g);
    long long refused = 0, offLaw = 0, recordRefused = 0;
    std::size_t recorded = 0;
    RandomState randomBefore;
    // Every state the run passes through, folded into one number: a change that keeps the
    // window's behaviour keeps it.
    std::uint64_t states = 1469598103934665603ull;
    for (long long i = 0; i < g_actions; ++i) {
        const QByteArray at = where + QByteArray::number(i);
        const std::uint64_t before = WindowHash(g);
        states = (states ^ before) * 1099511628211ull;
        SaveRandom(randomBefore);
        const std::size_t rowsBefore = m.Table.Rows().size();
        pupil.Copied.clear();
        bool failed = false;
        guard.Begin();
        try {
            pupil.Act(g, *fHelp, *diagram, m);
        } catch (const FloatError&) {
            ++floatErrors;  // the error box would show it; the window must go on working
            failed = true;
            guard.Undo();
        } catch (const std::exception& e) {
            QFAIL((at + ": unexpected error: " + e.what()).constData());
        }
        const Refusal refusal = guard.Finish();
        const bool undone = static_cast<bool>(refusal);
        refused += undone;
        offLaw += refusal.fault == StateFault::OffGasLaw;
        recordRefused += undone && refusal.fault == StateFault::None;

        const GasState& shown = g.State();
        QVERIFY2(CheckState(shown) == StateFault::None,
                 (at + QString::asprintf(": shows V %.17g, P %.17g, T %.17g, Q %.17g of %.17g "
                                            "and %.17g", shown.Volume, shown.Pressure,
                                            shown.Temperature, shown.Quantity, shown.Quantity1,
                                            shown.Quantity2).toUtf8()).constData());
        const bool awaiting = g.AwaitingCalculation();
        QVERIFY2(awaiting || ObeysGasLaw(shown),
                 (at + QString::asprintf(": shows, unmarked, P·V %.17g against n·R·T %.17g",
                                            shown.Pressure * shown.Volume,
                                            (shown.Quantity * 8.314) * shown.Temperature)
                           .toUtf8())
                     .constData());
        if (m.Table.Rows().size() == rowsBefore + 1) {
            QVERIFY2(!awaiting && ObeysGasLaw(shown), (at + ": a row off the gas law").constData());
        }
        if (failed || undone) {
            QVERIFY2(WindowHash(g) == before, (at + ": an undone action left a trace").constData());
            RandomState randomAfter;
            SaveRandom(randomAfter);
            QVERIFY2(randomAfter == randomBefore, (at + ": the draws moved on").constData());
        }

        QVERIFY2(g.Molecules1().size() == std::size_t(g.LastMolecule1() + 1), at);
        QVERIFY2(g.Molecules2().size() == std::size_t(g.LastMolecule2() + 1), at);
        int checked = 0;
        for (const RadioButton* rb : g.Laws.Buttons()) checked += rb->Checked();
        QVERIFY2(checked == 1, at);
        for (const TrackBar* tb :
             {&g.tbVolume, &g.tbPressure, &g.tbTemperature, &g.tbGas1, &g.tbGas2}) {
            QVERIFY2(tb->Min() <= tb->Position() && tb->Position() <= tb->Max(),
                     (at + ": " + tb->Name.c_str()).constData());
        }
        const GasState& s = g.State();
        for (double v : {s.Volume, s.Pressure, s.Temperature, s.Quantity1, s.Quantity2, s.Quantity})
            QVERIFY2(std::isfinite(v), at);
        for (const ShownQuantity& q : Quantities) {
            const Edit* e = &(g.*q.edit);
            const std::string t = Lower(e->Text);
            QVERIFY2(!t.empty() && t.find("inf") == std::string::npos &&
                         t.find("nan") == std::string::npos,
                     (at + ": " + e->Name.c_str() + " shows \"" + e->Text.c_str() + "\"").constData());
        }
        const QByteArray table = MeasurementsMismatch(g, m, rowsBefore, pupil.Copied, i % 64 == 0);
        QVERIFY2(table.isEmpty(), (at + ": " + table).constData());
        if (i % 16 == 0) {
            const QByteArray diagram = DiagramMismatch(g, m);
            QVERIFY2(diagram.isEmpty(), (at + ": " + diagram).constData());
        }
        recorded = std::max(recorded, m.Table.Rows().size());
    }
    qInfo("%lld actions from seed %llu: %lld refused (%lld off the gas law, %lld records awaiting "
          "Calculate), %lld floating-point errors, at most %zu rows recorded; states hash %016llx",
          g_actions, static_cast<unsigned long long>(g_seed), refused, offLaw, recordRefused,
          floatErrors, recorded, static_cast<unsigned long long>(states));
}

// The same pupil with Undo and Redo among the actions, each through the guard as the dispatch
// point runs it: after every action the window, its circles and its random source are as
// the steps so far say, an undo shows the window after the step before, and a redo the one
// after the step again.
void RandomActionsTest::undoAndRedoRetraceTheRun() {
    Forms forms;
    TfDiagram* diagram = forms.diagram;
    TfMeasurements* measurements = forms.measurements;
    RandSeed(static_cast<std::uint32_t>(g_seed));
    TfGases& g = *fGases;
    Pupil pupil(g_seed + 1);
    std::mt19937_64 choose(g_seed);
    const QByteArray where = "seed " + QByteArray::number(qulonglong(g_seed)) + ", action ";
    ActionGuard guard(g);
    UndoHistory history;
    history.Start(g);
    // The window after each step on the present path, the first the start; at is the
    // window's place on it, and the history's Done() is at less the steps it dropped.
    std::vector<StepSeen> path{SeenNow(g)};
    std::size_t at = 0;
    std::size_t dropped = 0;
    long long undos = 0, redos = 0, steps = 0;
    for (long long i = 0; i < g_actions; ++i) {
        const QByteArray when = where + QByteArray::number(i);
        const int what = static_cast<int>(choose() % 8);  // 0, 1 undo; 2 redo; else the pupil
        const std::size_t done = history.Done();
        guard.Begin();
        try {
            if (what < 2) {
                history.Undo(g);
            } else if (what == 2) {
                history.Redo(g);
            } else {
                pupil.Act(g, *fHelp, *diagram, *measurements);
            }
        } catch (const FloatError&) {
            guard.Undo();
            QVERIFY2(what > 2, (when + ": an undo or redo failed").constData());
            continue;
        }
        if (guard.Finish()) {
            QVERIFY2(what > 2, (when + ": an undo or redo was refused").constData());
            QVERIFY2(SeenNow(g) == path[at], (when + ": a refused action left a trace").constData());
            continue;
        }
        if (what > 2 && history.Kept(g)) {
            path.resize(at + 1);
            path.push_back(SeenNow(g));
            ++at;
            ++steps;
            QVERIFY2(!history.CanRedo(), when);
            continue;
        }
        if (what < 2 && done > 0) {
            --at;
            ++undos;
        } else if (what == 2 && done < history.Held()) {
            ++at;
            ++redos;
        }
        // The steps the history dropped, oldest first, are the difference; it only grows.
        QVERIFY2(at >= history.Done() && at - history.Done() >= dropped, when);
        dropped = at - history.Done();
        QVERIFY2(SeenNow(g) == path[at],
                 (when + (what < 2 ? ": undone" : what == 2 ? ": redone" : ": no step") +
                  ", the window is not the one of its step").constData());
    }
    qInfo("%lld actions from seed %llu with undos and redos: %lld steps made, %lld undone, "
          "%lld redone, %zu held at the end", g_actions, static_cast<unsigned long long>(g_seed),
          steps, undos, redos, history.Held());
}

int main(int argc, char** argv) {
    const int skip = TakeActionArguments(argc, argv, g_actions, g_seed);
    RandomActionsTest test;
    return QTest::qExec(&test, argc - skip, argv + skip);
}

#include "random_actions_test.moc"
