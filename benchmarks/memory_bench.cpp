// Resident memory of the running program once every window has been shown, a value too long
// for its read-out shown, the molecule box drawn at its largest and the undo history filled,
// after the first 10,000 random user actions through the dispatch point and after all of
// them; it prints one CSV line per figure, in KiB.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <malloc.h>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "constants.h"
#include "diagram.h"
#include "measurements.h"
#include "view_fixture.h"

using namespace kinetra;

namespace {

// VmHWM (the peak) or VmRSS (the present) of this process, in KiB; -1 when unreadable.
long StatusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void Report(const char* when) {
    std::printf("\"memory\",\"%s\",\"VmHWM\",%ld\n", when, StatusKiB("VmHWM"));
    std::printf("\"memory\",\"%s\",\"VmRSS\",%ld\n", when, StatusKiB("VmRSS"));
    // What the program holds on the heap, apart from what the allocator keeps in reserve: a
    // leak grows this, a heap that spreads into fresh pages grows only the two above.
    const struct mallinfo2 heap = mallinfo2();
    std::printf("\"memory\",\"%s\",\"heap in use\",%zu\n", when,
                (heap.uordblks + heap.hblkhd) / 1024);
    std::fflush(stdout);
}

// An error box of the run is answered OK as soon as its own loop runs.
class ErrorBoxAnswerer : public QObject {
public:
    ErrorBoxAnswerer() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) {
            QTimer::singleShot(0, this, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Ok)->click();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

// What a pupil can do, as the widgets hand it to the logic, with now and then a state that
// a long lesson could have drifted to.
class Pupil {
public:
    explicit Pupil(std::uint64_t seed) : rng_(seed) {}

    std::function<void()> Next(TfGases& g, TfHelp& h) {
        TrackBar* bars[] = {&g.tbVolume, &g.tbPressure, &g.tbTemperature, &g.tbGas1, &g.tbGas2};
        TrackBar& tb = *bars[Pick(5)];
        switch (Pick(12)) {
        case 0: case 1: case 2: {
            const int p = tb.Min() + Pick(tb.Max() - tb.Min() + 1);
            return [&tb, p] { if (tb.Enabled) tb.SetPosition(p); };
        }
        case 3: case 4: {
            const int step = Pick(2) ? tb.PageSize : -tb.LineSize;
            return [&tb, step] { if (tb.Enabled) tb.SetPosition(tb.Position() + step); };
        }
        case 5: case 6: {
            RadioButton* rb = g.Laws.Buttons()[Pick(5)];
            return [rb] { rb->SetChecked(true); };
        }
        case 7: {
            const int i = Pick(4);
            return [&g, i] { g.cbResult.UserPick(i); };
        }
        case 8: return [&g] { g.btCalc.Click(); };
        case 9: return [&g, reset = Pick(8) == 0] { if (reset) g.mFileReset.Click(); };
        case 10:
            switch (Pick(4)) {
            case 0: return [&g] { g.mHelpHelp.Click(); };
            case 1: return [&g] { g.mHelpAbout.Click(); };
            case 2: return [&g] { g.popAbout.Click(); };
            default: return [&h] { h.btClose.Click(); };
            }
        default: {
            GasState s = g.State();
            double* field[] = {&s.Volume, &s.Pressure, &s.Temperature, &s.Quantity1, &s.Quantity2};
            static const double wild[] = {0.0, -1.0, 1e-300, 1e300, 5.0, 0.004};
            *field[Pick(5)] = Pick(2) ? wild[Pick(6)]
                                      : std::uniform_real_distribution<double>(-10.0, 500.0)(rng_);
            return [&g, s] { g.SetState(s); };
        }
        }
    }

private:
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    std::mt19937_64 rng_;
};

}  // namespace

// Actions after which every cache the actions fill has reached its size.
constexpr long kSettled = 10000;

int main(int argc, char** argv) {
    const long actions = argc > 1 ? std::atol(argv[1]) : 100000;
    int toolkitArgc = 1;
    QApplication toolkit(toolkitArgc, argv);
    QuietOffscreenWarnings();
    PrepareToolkit();
    RunningProgram program;
    if (!program.exposed()) return 1;
    QCoreApplication::processEvents();
    Report("after start-up");

    ErrorBoxAnswerer answerer;
    // Each window's first showing gives it a backing store of its own size; what is left
    // after that is what the actions themselves keep.
    TfGases& g = program.gases();
    program.dispatch([&g] { g.mHelpHelp.Click(); });
    QCoreApplication::processEvents();
    program.dispatch([&g] { g.mHelpHelp.Click(); });
    Report("after the help window's first showing");
    program.dispatch([&g] { g.mHelpAbout.Click(); });
    QCoreApplication::processEvents();
    program.dispatch([&g] { g.mHelpAbout.Click(); });
    program.dispatch([] { throw std::runtime_error("Floating point overflow"); });
    QCoreApplication::processEvents();
    Report("after the first notice and error box");
    // The diagram and the measurements windows, each shown once and closed again: a hidden
    // diagram follows no action, so what stays is what their first showing built.
    program.dispatch([&program] { program.diagram().mViewDiagram.Click(); });
    QCoreApplication::processEvents();
    program.dispatch([&program] { program.diagram().Close(); });
    program.dispatch([&program] { program.measurements().mViewMeasurements.Click(); });
    QCoreApplication::processEvents();
    program.dispatch([&program] { program.measurements().Close(); });
    QCoreApplication::processEvents();
    Report("after the diagram's and the measurements' first showing");
    // A value too long for its read-out: the first one makes every narrower and smaller font
    // the read-outs can fall back to, with the glyphs of a value, once for the rest of the run
    // (some 350 KiB of font engines and glyphs). The random actions reach one only where a
    // state on the gas law gets there, which may be late (after the 10,000th action with this
    // seed), so one is shown here: Calculate works out 1160.469 K (887.32 °C, beyond the
    // temperature slider) from a pressure that puts the gas there.
    GasState hot = g.State();
    hot.Pressure = hot.Quantity * GasConstant * 1160.469 / hot.Volume;
    program.dispatch([&g, &hot] {
        g.rbIdeal.SetChecked(true);
        g.cbResult.UserPick(2);
        g.SetState(hot);
        g.btCalc.Click();
    });
    QCoreApplication::processEvents();
    if (g.edTemperature.Text != "1160.469") return 1;
    Report("after the first value too long for its read-out");
    // The largest box, 630 × 315 pixels, with the most circles, 1000: under the combined law,
    // Calculate the volume of 10 mol at 0 °C and the pressure that makes it 100 L.
    GasState largest = g.State();
    largest.Quantity1 = largest.Quantity2 = 5.0;
    largest.Quantity = 10.0;
    largest.Temperature = ZeroCelsius;
    largest.Pressure = 227.09691;
    program.dispatch([&g, &largest] {
        g.rbIdeal.SetChecked(true);
        g.cbResult.UserPick(0);
        g.SetState(largest);
        g.btCalc.Click();
    });
    QCoreApplication::processEvents();
    if (g.imVOverflow.Visible || g.Molecules1().size() + g.Molecules2().size() != 1000) return 1;
    // The undo history, full: each page step of the largest box moves its 1000 circles, a
    // step of some 5 KiB, so that about 1,300 of them fill the history's bytes, and it drops
    // its oldest steps from then on, as in a long lesson. The random actions' smaller steps
    // alone would fill it only after some 20,000 actions. Ends on a step up, back at 100 L.
    const UndoHistory& history = program.view->History();
    bool full = false;
    for (int step = 0; !full || step % 2; ++step) {
        if (step == 10000) return 1;
        const std::size_t held = history.Held();
        const double volume = g.State().Volume;
        const int by = step % 2 ? g.tbVolume.PageSize : -g.tbVolume.PageSize;
        program.dispatch([&g, by] { g.tbVolume.SetPosition(g.tbVolume.Position() + by); });
        if (g.State().Volume == volume) return 1;
        full = full || history.Held() <= held;
    }
    QCoreApplication::processEvents();
    Report("with the undo history full");

    Pupil pupil(20261222);
    for (long i = 1; i <= actions; ++i) {
        program.dispatch(pupil.Next(program.gases(), *fHelp));
        // Painting is what a pupil sees; one frame every ten actions keeps the run short.
        if (i % 10 == 0) QCoreApplication::processEvents();
        if (program.app.Terminated()) return 1;
        // What the rest adds after the first 10,000 is what the actions would keep adding.
        if (i == kSettled) {
            QCoreApplication::processEvents();
            Report("after 10000 actions");
        }
    }
    QCoreApplication::processEvents();
    const QByteArray when = "after " + QByteArray::number(qlonglong(actions)) + " actions";
    Report(when.constData());
    return 0;
}
