// The window logic alone: the longest slider chain, a Calculate, and the guard that checks
// each action as a whole, without any painting.
#include <QtTest>

#include "action_guard.h"
#include "gases.h"
#include "help.h"

using namespace kinetra;

namespace {

// Puts a slider at a position without running its handler, to rebuild a starting state.
void Place(TrackBar& tb, int position) {
    Handler handler = std::move(tb.OnChange);
    tb.OnChange = nullptr;
    tb.SetPosition(position);
    tb.OnChange = std::move(handler);
}

}  // namespace

class LogicBench : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { app_.reset(); }
    void longestChain();
    void calculateVolume();
    void guard_data();
    void guard();
    void undo_data() { guard_data(); }
    void undo();

private:
    std::unique_ptr<Application> app_;
};

void LogicBench::init() {
    app_ = std::make_unique<Application>();
    app_->CreateForm(fGases);
    app_->CreateForm(fHelp);
}

// Boyle's law at 702 °C, tbPressure 100 → 28: the chain pushes tbVolume to its end and
// brings tbPressure back, three handler runs deep.
void LogicBench::longestChain() {
    TfGases& g = *fGases;
    g.cbResult.UserPick(0);
    g.tbTemperature.SetPosition(702);
    g.rbBoyle.SetChecked(true);
    const GasState start = g.State();
    QBENCHMARK {
        g.SetState(start);
        Place(g.tbVolume, 224);
        Place(g.tbPressure, 100);
        g.tbPressure.SetPosition(28);
    }
    QCOMPARE(g.tbVolume.Position(), 800);
    QCOMPARE(g.tbPressure.Position(), 100);
}

// Under the ideal gas law, "Volume" picked, 100 °C and 150 % of an atmosphere: one Calculate.
void LogicBench::calculateVolume() {
    TfGases& g = *fGases;
    g.cbResult.UserPick(0);
    g.tbTemperature.SetPosition(100);
    g.tbPressure.SetPosition(150);
    const GasState start = g.State();
    QBENCHMARK {
        g.SetState(start);
        Place(g.tbVolume, 224);
        g.btCalc.Click();
    }
    QCOMPARE(g.tbVolume.Position(), 204);
    QCOMPARE(g.State().Volume, 20.41200164487211);
}

void LogicBench::guard_data() {
    QTest::addColumn<double>("total");  // mol, one circle per 0.01 mol
    QTest::newRow("100 circles") << 1.0;
    QTest::newRow("1000 circles") << 10.0;
}

namespace {

// The window redrawn with half of total in each gas, at 50 L.
void Fill(TfGases& g, double total) {
    g.SetState(GasState{50.0, 101.325, 273.15, total / 2, total / 2, total});
    g.cbResult.UserPick(1);  // "Pressure": the volume slider is free
    g.tbVolume.SetPosition(500);
}

}  // namespace

// What the dispatch point adds to every action that is kept: the snapshot and the check.
void LogicBench::guard() {
    QFETCH(double, total);
    TfGases& g = *fGases;
    Fill(g, total);
    ActionGuard guard(g);
    guard.Begin();  // the buffers grow once
    QBENCHMARK {
        guard.Begin();
        guard.Finish();
    }
    QCOMPARE(g.Molecules1().size() + g.Molecules2().size(), std::size_t(total * 100));
}

// Putting the window back after a refused or failed action.
void LogicBench::undo() {
    QFETCH(double, total);
    TfGases& g = *fGases;
    Fill(g, total);
    ActionGuard guard(g);
    guard.Begin();
    QBENCHMARK { guard.Undo(); }
    QCOMPARE(g.tbVolume.Position(), 500);
}

QTEST_GUILESS_MAIN(LogicBench)
#include "logic_bench.moc"
