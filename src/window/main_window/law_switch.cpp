// Switching the window to a law, computing the coupled property by it, and the calculation's
// choice of property under the ideal gas law.
#include "law_switch.h"

#include "checked.h"
#include "gas_laws.h"
#include "gases.h"
#include "sliders.h"

namespace kinetra {

using P = Property;

// The seven steps every law handler runs, whether its button gained or lost the check.
void LawSwitch::ApplyLaw(const LawMode& m) {
    TfGases& f = f_;
    f.Trace.HandlerRan(std::nullopt);
    f.memoLaw.Clear();
    f.memoLaw.Append(m.statement);
    f.memoDescription.Clear();
    f.memoDescription.Append(m.description);
    if (m.temperatureRange && (f.*m.button).Checked()) {
        // Placing the slider may run tbTemperatureChange under the new law; the temperature
        // itself leaves the law change as it was.
        PlaceKeeping(gas_.Temperature, [&f, &m](double t) {
            f.Sliders.SetTemperatureTrackBar(t, m.temperatureRange->lower,
                                             m.temperatureRange->upper);
        });
    }
    const bool v = IsFree(m, P::Volume), p = IsFree(m, P::Pressure),
               t = IsFree(m, P::Temperature), n = IsFree(m, P::Quantity);
    f.Sliders.EnableTrackBars(v, p, t, n, n);
    if (!m.related) {
        f.cbResult.Enabled = true;
        SetResultChoices(true, true, true, true, true);
        f.btCalc.Visible = true;
        f.btCalc.Enabled = false;
    } else {
        SetResultChoices(v, p, t, n, n);
        f.btCalc.Visible = false;
    }
}

void LawSwitch::ComputeAndPlace(Property p, const CelsiusRange& range) {
    GasState& g = gas_;
    GasSliders& s = f_.Sliders;
    switch (p) {
    case P::Volume:
        g.Volume = CalcVolume(g.Pressure, g.Temperature, g.Quantity);
        PlaceKeeping(g.Volume, [&s](double v) { s.SetVolumeTrackBar(v); });
        break;
    case P::Pressure:
        g.Pressure = CalcPressure(g.Volume, g.Temperature, g.Quantity);
        PlaceKeeping(g.Pressure, [&s](double p) { s.SetPressureTrackBar(p); });
        break;
    case P::Temperature:
        g.Temperature = CalcTemperature(g.Volume, g.Pressure, g.Quantity);
        PlaceKeeping(g.Temperature, [&s, &range](double t) {
            s.SetTemperatureTrackBar(t, range.lower, range.upper);
        });
        break;
    case P::Quantity: {
        const double oldTotal = g.Quantity;
        g.Quantity = CalcQuantity(g.Volume, g.Pressure, g.Temperature);
        SplitGasQuantity(oldTotal, g.Quantity, g.Quantity1, g.Quantity2);
        // The total is neither saved nor restored: the gas handlers store into it.
        PlaceKeeping(g.Quantity1, [&s](double n) { s.SetGasTrackBar(n, 1); });
        PlaceKeeping(g.Quantity2, [&s](double n) { s.SetGasTrackBar(n, 2); });
        break;
    }
    }
}

void LawSwitch::ResultPicked() {
    TfGases& f = f_;
    if (!f.rbIdeal.Checked()) return;
    const int i = f.cbResult.ItemIndex();
    f.Sliders.EnableTrackBars(true, true, true, true, true);
    SetResultChoices(true, true, true, true, true);
    switch (i) {
        case 0: f.tbVolume.Enabled = false; break;
        case 1: f.tbPressure.Enabled = false; break;
        case 2: f.tbTemperature.Enabled = false; break;
        case 3:
            f.tbGas1.Enabled = false;
            f.tbGas2.Enabled = false;
            break;
        default: return;  // a pick always selects an item; nothing to show otherwise
    }
    f.cbResult.SetText(ResultNames[i]);
    f.btCalc.Enabled = true;
}

void LawSwitch::SetResultChoices(bool volume, bool pressure, bool temperature, bool gas1,
                                 bool gas2) {
    PickList& list = f_.cbResult;
    list.Clear();
    if (volume) list.Append(ResultNames[0]);
    if (pressure) list.Append(ResultNames[1]);
    if (temperature) list.Append(ResultNames[2]);
    if (gas1 || gas2) list.Append(ResultNames[3]);
}

}  // namespace kinetra
