// The thermometer and barometer bars: height and top rounded separately.
#include "gauges.h"

#include "checked.h"
#include "constants.h"
#include "shape.h"

namespace kinetra {

namespace {
constexpr std::int64_t kScaleHeight = 250;  // pixels from -250 °C to 1000 °C, 0 to 5 atm
constexpr int kScaleTop = 20;               // y of the frames' top edge
}  // namespace

void DrawThermometer(Shape& bar, double temperature) {
    const double celsius = Sub(temperature, ZeroCelsius);
    const double x = Div(Add(celsius, 250.0), 1250.0);
    const std::int64_t h = Round(Mul(x, 250.0));
    if (h > kScaleHeight) {
        bar.SetHeight(kScaleHeight);
        bar.Top = kScaleTop;
        bar.Brush = clRed;
    } else {
        bar.SetHeight(h);
        bar.SetTop(Round(Add(Mul(Sub(1.0, x), 250.0), 20.0)));
        bar.Brush = clSilver;
    }
}

void DrawBarometer(Shape& bar, double pressure) {
    const double atm = Div(pressure, KilopascalsPerAtmosphere);
    const std::int64_t h = Round(Mul(Div(atm, 5.0), 250.0));
    if (h > kScaleHeight) {
        bar.Brush = clRed;
        bar.SetHeight(kScaleHeight);
        bar.Top = kScaleTop;
    } else {
        bar.Brush = clSilver;
        bar.SetHeight(h);
        bar.SetTop(Round(Add(Mul(Sub(1.0, Div(atm, 5.0)), 250.0), 20.0)));
    }
}

}  // namespace kinetra
