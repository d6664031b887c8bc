// Placing the sliders for computed values, with the red caption two steps beyond an end.
#include "sliders.h"

#include "gases.h"
#include "quantities.h"

namespace kinetra {

namespace {

enum class Order { ColourFirst, PositionFirst };

// One step beyond either end still counts as in range: the slider's own limiting puts it
// on the end. Out of range the slider goes to the nearer end before its label turns red,
// so the red stays even though the slider's handler resets the colour. Either way a
// position beyond the range is told to the action's trace before the slider's handler runs,
// with the state that the wanted value was computed from.
void PlaceFor(TfGases& f, Readout readout, double wanted, Order order) {
    const ShownQuantity& q = QuantityOf(readout);
    const SliderScale& scale = *q.slider;
    TrackBar& slider = f.*scale.slider;
    Label& label = f.*scale.caption;
    const std::int64_t r = SliderPosition(scale, wanted);
    const std::int64_t min = slider.Min();
    const std::int64_t max = slider.Max();
    if (r < min || r > max) {
        const bool above = r > max;
        const int gas = readout == Readout::Gas1 ? 1 : readout == Readout::Gas2 ? 2 : 0;
        f.Trace.SliderClamped(q.property, gas, wanted,
                              SliderReading(scale, static_cast<int>(above ? max : min)), above,
                              f.State());
    }
    if (r < min - 1 || r > max + 1) {
        slider.SetPosition(static_cast<int>(r < min - 1 ? min : max));
        label.FontColor = clRed;
    } else if (order == Order::ColourFirst) {
        label.FontColor = clDefault;
        slider.SetPosition(static_cast<int>(r));
    } else {
        slider.SetPosition(static_cast<int>(r));
        label.FontColor = clDefault;
    }
}

}  // namespace

void GasSliders::SetVolumeTrackBar(double volume) {
    PlaceFor(f_, Readout::Volume, volume, Order::ColourFirst);
}

void GasSliders::SetPressureTrackBar(double pressure) {
    PlaceFor(f_, Readout::PressureATM, pressure, Order::ColourFirst);
}

void GasSliders::SetTemperatureTrackBar(double temperature, int lowerCelsius,
                                        int upperCelsius) {
    f_.tbTemperature.SetMin(lowerCelsius);
    f_.tbTemperature.SetMax(upperCelsius);
    PlaceFor(f_, Readout::TemperatureC, temperature, Order::PositionFirst);
}

void GasSliders::SetGasTrackBar(double quantity, int gas) {
    PlaceFor(f_, gas == 1 ? Readout::Gas1 : Readout::Gas2, quantity, Order::ColourFirst);
}

double GasSliders::Reading(Readout r) const {
    const SliderScale& s = ScaleOf(r);
    return SliderReading(s, (f_.*s.slider).Position());
}

void GasSliders::EnableTrackBars(bool volume, bool pressure, bool temperature, bool gas1,
                                 bool gas2) {
    f_.tbVolume.Enabled = volume;
    f_.tbPressure.Enabled = pressure;
    f_.tbTemperature.Enabled = temperature;
    f_.tbGas1.Enabled = gas1;
    f_.tbGas2.Enabled = gas2;
}

}  // namespace kinetra
