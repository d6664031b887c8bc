// Placing the sliders for computed values, with the red caption two steps beyond an end.
#include "sliders.h"

#include "checked.h"
#include "constants.h"
#include "gases.h"

namespace kinetra {

namespace {

enum class Order { ColourFirst, PositionFirst };

// What a slider stands for: its property (and gas), and the value of a position in the
// property's unit.
struct Scale {
    Property property;
    int gas;
    double (*value)(std::int64_t position);
};

constexpr Scale kVolume{Property::Volume, 0, [](std::int64_t p) { return p / 10.0; }};
constexpr Scale kPressure{Property::Pressure, 0, [](std::int64_t p) {
                              return (p / 100.0) * KilopascalsPerAtmosphere;
                          }};
constexpr Scale kTemperature{Property::Temperature, 0,
                             [](std::int64_t p) { return p + ZeroCelsius; }};
constexpr Scale kGas1{Property::Quantity, 1, [](std::int64_t p) { return p / 100.0; }};
constexpr Scale kGas2{Property::Quantity, 2, [](std::int64_t p) { return p / 100.0; }};

// One step beyond either end still counts as in range: the slider's own limiting puts it
// on the end. Out of range the slider goes to the nearer end before its label turns red,
// so the red stays even though the slider's handler resets the colour. Either way a
// position beyond the range is told to the action's trace before the slider's handler runs,
// with the state that the wanted value was computed from.
void Place(TfGases& f, TrackBar& slider, Label& label, std::int64_t r, Order order,
           const Scale& scale, double wanted) {
    const std::int64_t min = slider.Min();
    const std::int64_t max = slider.Max();
    if (r < min || r > max) {
        const bool above = r > max;
        f.Trace.SliderClamped(scale.property, scale.gas, wanted, scale.value(above ? max : min),
                              above, f.State());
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
    Place(f_, f_.tbVolume, f_.laVolume, Round(Mul(10.0, volume)), Order::ColourFirst, kVolume,
          volume);
}

void GasSliders::SetPressureTrackBar(double pressure) {
    // Hundredths of an atmosphere: convert to atmospheres first, then multiply by 100.
    Place(f_, f_.tbPressure, f_.laPressure,
          Round(Mul(100.0, Div(pressure, KilopascalsPerAtmosphere))), Order::ColourFirst,
          kPressure, pressure);
}

void GasSliders::SetTemperatureTrackBar(double temperature, int lowerCelsius,
                                        int upperCelsius) {
    TrackBar& slider = f_.tbTemperature;
    slider.SetMin(lowerCelsius);
    slider.SetMax(upperCelsius);
    Place(f_, slider, f_.laTemperature, Round(Sub(temperature, ZeroCelsius)),
          Order::PositionFirst, kTemperature, temperature);
}

void GasSliders::SetGasTrackBar(double quantity, int gas) {
    TfGases& f = f_;
    Place(f, gas == 1 ? f.tbGas1 : f.tbGas2, gas == 1 ? f.laGas1 : f.laGas2,
          Round(Mul(100.0, quantity)), Order::ColourFirst, gas == 1 ? kGas1 : kGas2, quantity);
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
