// The window logic alone: the longest slider chain and a Calculate, without any painting.
#include <QtTest>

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

QTEST_GUILESS_MAIN(LogicBench)
#include "logic_bench.moc"
