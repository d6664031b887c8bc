// Under the ideal gas law the read-outs of the property to be calculated keep their value
// while the pupil sets the other three: they are marked as awaiting Calculate meanwhile,
// since P·V = n·R·T no longer holds on screen.
#include <array>
#include <initializer_list>

#include "gases.h"

namespace kinetra {

namespace {

using ReadOut = Edit TfGases::*;

// The read-outs that show each property of ResultNames, in its order; the partial pressures
// are pressures.
const std::array<std::initializer_list<ReadOut>, 4> kReadOuts{{
    {&TfGases::edVolume},
    {&TfGases::edPressure, &TfGases::edPressureATM, &TfGases::edPressure1, &TfGases::edPressure2},
    {&TfGases::edTemperature, &TfGases::edTemperatureC},
    {&TfGases::edGas, &TfGases::edGas1, &TfGases::edGas2},
}};

// Runs after handler once handler has returned.
template <class After>
void Then(Handler& handler, After after) {
    handler = [inner = handler, after] {
        inner();
        after();
    };
}

}  // namespace

void TfGases::WatchCalculation() {
    // Slider handlers run nested when Calculate, File › Reset or a law change places a slider;
    // those handlers' own marks are then cleared at their end.
    for (TrackBar* tb : {&tbVolume, &tbPressure, &tbTemperature, &tbGas1, &tbGas2}) {
        Then(tb->OnChange, [this] {
            if (rbIdeal.Checked()) MarkAwaitingCalculation(true);
        });
    }
    // A new pick leaves the gas as it was: what awaited a calculation still does.
    cbResult.OnChange = [this, inner = cbResult.OnChange] {
        const bool awaiting = AwaitingCalculation();
        inner();
        MarkAwaitingCalculation(awaiting);
    };
    Then(btCalc.OnClick, [this] { MarkAwaitingCalculation(false); });
    Then(mFileReset.OnClick, [this] { MarkAwaitingCalculation(false); });
    for (RadioButton* rb : Laws.Buttons()) {
        Then(rb->OnChange, [this] { MarkAwaitingCalculation(false); });
    }
}

void TfGases::MarkAwaitingCalculation(bool awaiting) {
    const int chosen = rbIdeal.Checked() ? cbResult.ItemIndex() : -1;
    for (int p = 0; p < static_cast<int>(kReadOuts.size()); ++p) {
        for (ReadOut r : kReadOuts[p]) (this->*r).Stale = awaiting && p == chosen;
    }
}

bool TfGases::AwaitingCalculation() const {
    for (const auto& readOuts : kReadOuts) {
        for (ReadOut r : readOuts) {
            if ((this->*r).Stale) return true;
        }
    }
    return false;
}

}  // namespace kinetra
