// Any sequence of a pupil's actions, each checked as a whole as the dispatch point checks it,
// keeps the window consistent, never shows a state that cannot exist, leaves no trace when
// refused or failed, and raises no error but the floating-point one.
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "action_arguments.h"
#include "action_guard.h"
#include "drift.h"
#include "float_error.h"
#include "gases.h"
#include "help.h"
#include "random_source.h"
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

    void Act(TfGases& g, TfHelp& h) {
        switch (Pick(14)) {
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
        default:
            if (Pick(50) == 0) Drift(g);
            break;
        }
    }

private:
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

    TrackBar& Slider(TfGases& g) {
        TrackBar* all[] = {&g.tbVolume, &g.tbPressure, &g.tbTemperature, &g.tbGas1, &g.tbGas2};
        return *all[Pick(5)];
    }

    void Drift(TfGases& g) {
        GasState s = g.State();
        if (DriftState(s, rng_)) g.SetState(s);
    }

    std::mt19937_64 rng_;
};

}  // namespace

class RandomActionsTest : public QObject {
    Q_OBJECT

private slots:
    void windowStaysConsistent();
};

void RandomActionsTest::windowStaysConsistent() {
    Application app;
    app.CreateForm(fGases);
    app.CreateForm(fHelp);
    TfGases& g = *fGases;
    Pupil pupil(g_seed);
    const QByteArray where = "seed " + QByteArray::number(qulonglong(g_seed)) + ", action ";
    long long floatErrors = 0;

    ActionGuard guard(g);
    long long refused = 0;
    RandomState randomBefore;
    for (long long i = 0; i < g_actions; ++i) {
        const QByteArray at = where + QByteArray::number(i);
        const std::uint64_t before = WindowHash(g);
        SaveRandom(randomBefore);
        bool failed = false;
        guard.Begin();
        try {
            pupil.Act(g, *fHelp);
        } catch (const FloatError&) {
            ++floatErrors;  // the error box would show it; the window must go on working
            failed = true;
            guard.Undo();
        } catch (const std::exception& e) {
            QFAIL((at + ": unexpected error: " + e.what()).constData());
        }
        const StateFault fault = guard.Finish();
        refused += fault != StateFault::None;

        const GasState& shown = g.State();
        QVERIFY2(CheckState(shown) == StateFault::None,
                 (at + QString::asprintf(": shows V %.17g, P %.17g, T %.17g, Q %.17g of %.17g "
                                            "and %.17g", shown.Volume, shown.Pressure,
                                            shown.Temperature, shown.Quantity, shown.Quantity1,
                                            shown.Quantity2).toUtf8()).constData());
        if (failed || fault != StateFault::None) {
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
        for (const Edit* e : {&g.edVolume, &g.edPressure, &g.edPressureATM, &g.edTemperature,
                              &g.edTemperatureC, &g.edGas, &g.edGas1, &g.edGas2, &g.edPressure1,
                              &g.edPressure2}) {
            const std::string t = Lower(e->Text);
            QVERIFY2(!t.empty() && t.find("inf") == std::string::npos &&
                         t.find("nan") == std::string::npos,
                     (at + ": " + e->Name.c_str() + " shows \"" + e->Text.c_str() + "\"").constData());
        }
    }
    qInfo("%lld actions from seed %llu: %lld refused, %lld floating-point errors", g_actions,
          static_cast<unsigned long long>(g_seed), refused, floatErrors);
}

int main(int argc, char** argv) {
    const int skip = TakeActionArguments(argc, argv, g_actions, g_seed);
    RandomActionsTest test;
    return QTest::qExec(&test, argc - skip, argv + skip);
}

#include "random_actions_test.moc"
