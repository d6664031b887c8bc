// Any sequence of a pupil's actions keeps the window consistent and raises no error but the
// floating-point one.
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "action_arguments.h"
#include "float_error.h"
#include "gases.h"
#include "help.h"

using namespace kinetra;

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

    // A value far from anything a slider gives: zero, negative, tiny, huge, or ordinary.
    double Wild() {
        static const double kinds[] = {0.0, -1.0, 1e-300, 5e-324, 1e300, 1e18, -250.0, 0.004};
        if (Pick(2)) return kinds[Pick(8)];
        return std::uniform_real_distribution<double>(-100.0, 1000.0)(rng_);
    }

    // Leave the state where a long lesson could have driven it, away from the sliders.
    void Drift(TfGases& g) {
        GasState s = g.State();
        double* field[] = {&s.Volume, &s.Pressure, &s.Temperature, &s.Quantity1, &s.Quantity2,
                           &s.Quantity};
        for (int i = 0, n = 1 + Pick(3); i < n; ++i) *field[Pick(6)] = Wild();
        g.SetState(s);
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

    for (long long i = 0; i < g_actions; ++i) {
        const QByteArray at = where + QByteArray::number(i);
        try {
            pupil.Act(g, *fHelp);
        } catch (const FloatError&) {
            ++floatErrors;  // the error box would show it; the window must go on working
        } catch (const std::exception& e) {
            QFAIL((at + ": unexpected error: " + e.what()).constData());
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
    qInfo("%lld actions from seed %llu, %lld floating-point errors", g_actions,
          static_cast<unsigned long long>(g_seed), floatErrors);
}

int main(int argc, char** argv) {
    const int skip = TakeActionArguments(argc, argv, g_actions, g_seed);
    RandomActionsTest test;
    return QTest::qExec(&test, argc - skip, argv + skip);
}

#include "random_actions_test.moc"
