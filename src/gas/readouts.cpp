// The read-out values: rounded in a fixed order, each from the rounded values before it.
#include "readouts.h"

#include "checked.h"
#include "constants.h"
#include "number_text.h"

namespace kinetra {

ReadoutValues ComputeReadouts(double volume, double pressure, double temperature,
                              double quantity, double quantity1, double quantity2) {
    ReadoutValues r{};
    r.Volume = RoundTo(volume, 1);
    r.Pressure = RoundTo(pressure, 3);
    r.PressureATM = RoundTo(Div(r.Pressure, KilopascalsPerAtmosphere), 2);
    r.Temperature = RoundTo(temperature, 3);
    r.TemperatureC = RoundTo(Sub(r.Temperature, ZeroCelsius), 2);
    r.Gas = RoundTo(quantity, 2);
    r.Gas1 = RoundTo(quantity1, 2);
    r.Gas2 = RoundTo(quantity2, 2);
    // A rounded total of zero leaves gas 1's share undefined. Gas 1 is then given no
    // partial pressure and gas 2 keeps what the total leaves, as always: the two shown
    // partial pressures still add up to the shown total, and no division by zero reaches
    // the pupil as an error box just because a computed amount became tiny.
    r.Pressure1 = r.Gas == 0.0 ? 0.0 : RoundTo(Mul(Div(r.Gas1, r.Gas), r.Pressure), 3);
    r.Pressure2 = RoundTo(Sub(r.Pressure, r.Pressure1), 3);
    return r;
}

ReadoutTexts FormatReadouts(const ReadoutValues& v, std::string_view separator) {
    return ReadoutTexts{FloatToText(v.Volume, separator),      FloatToText(v.Pressure, separator),
                        FloatToText(v.PressureATM, separator), FloatToText(v.Temperature, separator),
                        FloatToText(v.TemperatureC, separator), FloatToText(v.Gas, separator),
                        FloatToText(v.Gas1, separator),        FloatToText(v.Gas2, separator),
                        FloatToText(v.Pressure1, separator),   FloatToText(v.Pressure2, separator)};
}

}  // namespace kinetra
