// Placing the sliders for computed values, with the red caption two steps beyond an end.
#include "sliders.h"

#include "checked.h"
#include "constants.h"
#include "gases.h"

namespace kinetra {

namespace {

enum class Order { ColourFirst, PositionFirst };

// One step beyond either end still counts as in range: the slider's own limiting puts it
// on the end. Out of range the slider goes to the nearer end before its label turns red,
// so the red stays even though the slider's handler resets the colour.
void Place(TrackBar& slider, Label& label, std::int64_t r, Order order) {
    const std::int64_t min = slider.Min();
    const std::int64_t max = slider.Max();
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
    Place(f_.tbVolume, f_.laVolume, Round(Mul(10.0, volume)), Order::ColourFirst);
}

void GasSliders::SetPressureTrackBar(double pressure) {
    // Hundredths of an atmosphere: convert to atmospheres first, then multiply by 100.
    Place(f_.tbPressure, f_.laPressure,
          Round(Mul(100.0, Div(pressure, KilopascalsPerAtmosphere))), Order::ColourFirst);
}

void GasSliders::SetTemperatureTrackBar(double temperature, int lowerCelsius,
                                        int upperCelsius) {
    TrackBar& slider = f_.tbTemperature;
    slider.SetMin(lowerCelsius);
    slider.SetMax(upperCelsius);
    Place(slider, f_.laTemperature, Round(Sub(temperature, ZeroCelsius)), Order::PositionFirst);
}

void GasSliders::SetGasTrackBar(double quantity, int gas) {
    TfGases& f = f_;
    Place(gas == 1 ? f.tbGas1 : f.tbGas2, gas == 1 ? f.laGas1 : f.laGas2,
          Round(Mul(100.0, quantity)), Order::ColourFirst);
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
