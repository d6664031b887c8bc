// The read-outs' texts from the rounded state; under the ideal gas law the read-outs of the
// property to be calculated keep their value while the pupil sets the other three: they are
// marked as awaiting Calculate meanwhile, since P·V = n·R·T no longer holds on screen.
#include "readout_display.h"

#include <array>
#include <initializer_list>

#include "gases.h"
#include "readouts.h"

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

void ReadoutDisplay::DisplayValues(double volume, double pressure, double temperature,
                                   double quantity, double quantity1, double quantity2) {
    // Everything is computed before the first edit is written, so an error leaves the
    // read-outs as they were.
    const ReadoutValues values =
        ComputeReadouts(volume, pressure, temperature, quantity, quantity1, quantity2);
    TfGases& f = f_;
    const ReadoutTexts t = FormatReadouts(values, f.DecimalSeparator);
    f.ShownReadouts = values;
    f.edPressure.Text = t.Pressure;
    f.edPressureATM.Text = t.PressureATM;
    f.edPressure1.Text = t.Pressure1;
    f.edPressure2.Text = t.Pressure2;
    f.edTemperature.Text = t.Temperature;
    f.edTemperatureC.Text = t.TemperatureC;
    f.edVolume.Text = t.Volume;
    f.edGas.Text = t.Gas;
    f.edGas1.Text = t.Gas1;
    f.edGas2.Text = t.Gas2;
}

void ReadoutDisplay::WatchCalculation() {
    TfGases& f = f_;
    // Slider handlers run nested when Calculate, File › Reset or a law change places a slider;
    // those handlers' own marks are then cleared at their end.
    for (TrackBar* tb : {&f.tbVolume, &f.tbPressure, &f.tbTemperature, &f.tbGas1, &f.tbGas2}) {
        Then(tb->OnChange, [this] {
            if (f_.rbIdeal.Checked()) MarkAwaitingCalculation(true);
        });
    }
    // A new pick leaves the gas as it was: what awaited a calculation still does.
    f.cbResult.OnChange = [this, inner = f.cbResult.OnChange] {
        const bool awaiting = AwaitingCalculation();
        inner();
        MarkAwaitingCalculation(awaiting);
    };
    Then(f.btCalc.OnClick, [this] { MarkAwaitingCalculation(false); });
    Then(f.mFileReset.OnClick, [this] { MarkAwaitingCalculation(false); });
    for (RadioButton* rb : f.Laws.Buttons()) {
        Then(rb->OnChange, [this] { MarkAwaitingCalculation(false); });
    }
}

void ReadoutDisplay::MarkAwaitingCalculation(bool awaiting) {
    TfGases& f = f_;
    const int chosen = f.rbIdeal.Checked() ? f.cbResult.ItemIndex() : -1;
    for (int p = 0; p < static_cast<int>(kReadOuts.size()); ++p) {
        for (ReadOut r : kReadOuts[p]) (f.*r).Stale = awaiting && p == chosen;
    }
}

bool ReadoutDisplay::AwaitingCalculation() const {
    const TfGases& f = f_;
    for (const auto& readOuts : kReadOuts) {
        for (ReadOut r : readOuts) {
            if ((f.*r).Stale) return true;
        }
    }
    return false;
}

}  // namespace kinetra
