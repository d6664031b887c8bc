// The ten rounded read-out values of a gas state and their texts.
#pragma once

#include <string>
#include <string_view>

namespace kinetra {

// Each value is rounded to the decimals of its read-out; the atm and °C values come from the
// rounded kPa and kelvin values, the partial pressures from the rounded amounts.
struct ReadoutValues {
    double Volume;        // L, 1 decimal
    double Pressure;      // kPa, 3 decimals
    double PressureATM;   // atm, 2 decimals
    double Temperature;   // K, 3 decimals
    double TemperatureC;  // °C, 2 decimals
    double Gas;           // mol, 2 decimals
    double Gas1;          // mol, 2 decimals
    double Gas2;          // mol, 2 decimals
    double Pressure1;     // kPa, 3 decimals
    double Pressure2;     // kPa, 3 decimals
};

struct ReadoutTexts {
    std::string Volume, Pressure, PressureATM, Temperature, TemperatureC;
    std::string Gas, Gas1, Gas2, Pressure1, Pressure2;
};

// Computes the ten values in the order and grouping above, each a rounding of rounded values.
// Throws FloatError when a scaled value leaves the int64 range or an intermediate result
// overflows.
ReadoutValues ComputeReadouts(double volume, double pressure, double temperature,
                              double quantity, double quantity1, double quantity2);

// The ten values as texts with the given decimal separator.
ReadoutTexts FormatReadouts(const ReadoutValues& values, std::string_view decimalSeparator);

}  // namespace kinetra
